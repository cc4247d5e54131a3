#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mortwake {

/// The utility library's own key=value language table, "Language/" + the device's language code, read once.
class ULanguageManager {
public:
    static constexpr const char* kFolder = "Language/";

    /// The text of `key`, or an empty text.
    static std::string GetString(std::string_view key);
    static bool HasString(std::string_view key);
    /// Adds a key; one already present keeps its first value (logged).
    static void AddString(std::string_view key, std::string_view value);
    static const std::string& GetLang();

private:
    static void Load();
    /// Fills the table from a file's text: one key=value a line, "/n" in a value for a line break.
    static void Parse(std::string_view text);

    static inline std::map<std::string, std::string, std::less<>> lanDic_;
    static inline std::string languageCode_;
    static inline bool loaded_ = false;
};

/// Device languages as the utility library's language codes.
class ULanguageUtil {
public:
    /// "en", "zh_Hans", "zh_Hant"...; an unknown language gives "zh_Hans".
    static std::string SystemLanguageToCode(std::string_view tag);
};

}  // namespace mortwake
