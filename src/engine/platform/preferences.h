#pragma once
// The preference store: small typed values that survive the game, written a frame at a time.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mortwake {

/// Settings and small saved values in one SQLite file of the save folder. Writes wait in memory, where reads
/// already see them, and all writes of a frame commit as one transaction at its end (or at Save), so a kill never
/// leaves half a frame on disk: never a price paid and the goods missing.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.db";
    static constexpr const char* kLockName = "game.lock";

    /// Opens the store in `folder`, creating both if need be. A damaged file is set aside beside it, never deleted,
    /// and a fresh one started. Returns nullptr and says why in `error` (and the log) when another game holds the
    /// folder or the file cannot be opened at all.
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& folder, std::string* error = nullptr);
    /// The store opened last and still open, or nullptr.
    static Preferences* Current();

    /// Commits what is pending.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool Has(std::string_view key) const;
    /// The value, or `fallback` when the key is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetText(std::string_view key, std::string_view value);
    void Delete(std::string_view key);

    /// Commits the pending writes in one transaction. A failure (full disk, read-only folder, a busy file) is
    /// logged and the writes stay pending, to be tried again at the next Save; returns whether all are on disk.
    bool Save();
    size_t PendingCount() const { return pending_.size(); }
    /// The reason the last Save failed, or empty once a Save has succeeded.
    const std::string& LastError() const { return lastError_; }
    /// Where a damaged file was moved when this store was opened, or empty.
    const std::filesystem::path& SetAside() const { return setAside_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Native;

    Preferences(std::unique_ptr<Native> native, int lockFile);
    template <typename T>
    std::optional<T> Get(std::string_view key) const;
    void Set(std::string_view key, std::optional<Value> value);

    std::unique_ptr<Native> native_;
    int lockFile_ = -1;
    std::map<std::string, Value, std::less<>> values_;                  // as the game sees them: on disk plus pending
    std::map<std::string, std::optional<Value>, std::less<>> pending_;  // empty means deleted
    std::string lastError_;
    std::filesystem::path setAside_;
};

}  // namespace mortwake
