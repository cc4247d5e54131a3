/*
 * Keeps named ints, floats and texts in memory and writes their changes to a SQLite file. Open
 * locks the save folder, reads the whole table into `values_`, and starts with an empty database
 * when the old one is damaged and could be moved aside. The getters then read only `values_`; Set
 * changes it at once and notes the change in `pending_`, which Save writes in one transaction. A
 * failed Save leaves `pending_` as it is, so the next call tries again. The destructor saves once
 * more before it lets go of the database and the lock.
 */
#include "engine/platform/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace mortwake {
namespace {

// Points to the store constructed last, without owning it.
Preferences* current = nullptr;

bool Fail(std::string* error, std::string text) {
    log::Error("{}", text);
    if (error) *error = std::move(text);
    return false;
}

/// A database that could not be opened, and whether the file itself is to blame.
struct OpenFailure {
    std::string reason;
    bool damaged = false;
};

// SQLite's extended codes carry the primary code in their low byte: 267 & 0xff is 11, which is
// SQLITE_CORRUPT.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Runs `sql`, handing each row's first column to `row` when given.
int Run(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW && firstValue && firstValue->empty()) {
            // The text belongs to the statement and is gone after the next step, so it is copied.
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

/// The first free name beside `file` for a damaged copy: preferences.damaged-1.db, -2...
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        auto name =
            file.parent_path() / fmt::format("{}.damaged-{}{}", file.stem().string(), n, file.extension().string());
        std::error_code ignored;
        if (!std::filesystem::exists(name, ignored)) return name;
    }
}

}  // namespace

struct Preferences::Native {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;

    // The statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalized ones. All three calls accept null, so a half-finished Open can be cleaned up
    // here too.
    ~Native() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_close(db);
    }

    /// Opens the file and reads every value into `values`; nothing is kept on failure.
    std::optional<OpenFailure> Open(const std::filesystem::path& file,
                                    std::map<std::string, Value, std::less<>>& values) {
        // Reads the connection's latest error, so it has to run before another SQLite call
        // replaces that.
        auto failure = [&](std::string what, int code) {
            std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
            // SQLite's own words ("disk I/O error") do not tell a full disk from a read-only folder; the system's do.
            if (int cause = db ? sqlite3_system_errno(db) : 0; cause != 0)
                detail += ": " + std::string(std::strerror(cause));
            return OpenFailure{fmt::format("{} ({})", what, detail), IsDamage(code)};
        };
        // Even a failed open can leave a handle in `db`; the destructor closes it.
        int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) return failure("cannot open", code);
        // A file of another kind is only noticed at the first statement.
        if ((code = Run(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return failure("cannot read", code);
        // Together with the WAL journal this spares a disk sync at each commit: a power cut may
        // lose the latest saves but leaves the database consistent.
        if ((code = Run(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return failure("cannot set up", code);
        std::string check;
        if ((code = Run(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return failure("cannot check", code);
        // quick_check reports its findings as rows, not as an error code, so a successful run
        // still has to be read; "ok" means that nothing was found.
        if (check != "ok") return OpenFailure{"its check found: " + check, true};
        // No declared type on `value`, so each value keeps the type it was written with.
        code = Run(db, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        if (code != SQLITE_OK) return failure("cannot make its table", code);

        sqlite3_stmt* select = nullptr;
        code = sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &select, nullptr);
        // A `preferences` table without a `value` column fails here, for example. It counts as
        // damage, so Preferences::Open moves the file aside.
        if (code != SQLITE_OK) return OpenFailure{fmt::format("its table is not ours ({})", sqlite3_errmsg(db)), true};
        while ((code = sqlite3_step(select)) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            switch (sqlite3_column_type(select, 1)) {
                case SQLITE_INTEGER: values[key] = sqlite3_column_int(select, 1); break;
                // SQLite stores reals as doubles; a float widened by Write comes back here as the
                // same float.
                case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(select, 1)); break;
                case SQLITE_TEXT:
                    values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
                    break;
                default: log::Warning("preference \"{}\" holds no int, float or text; it is ignored", key);
            }
        }
        sqlite3_finalize(select);
        if (code != SQLITE_DONE) {
            // A partly read table must not pass for the whole set.
            values.clear();
            return failure("cannot read its values", code);
        }

        // Both write statements are prepared once and reused by each call of Write.
        code = sqlite3_prepare_v2(db,
                                  "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                  -1, &upsert, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_prepare_v2(db, "DELETE FROM preferences WHERE key = ?1", -1, &erase, nullptr);
        }
        if (code != SQLITE_OK) return failure("cannot prepare its writes", code);
        return std::nullopt;
    }

    /// Writes one change inside the open transaction.
    int Write(const std::string& key, const std::optional<Value>& value) {
        sqlite3_stmt* statement = value ? upsert : erase;
        // SQLite refuses to bind to a statement that has been stepped and not reset.
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            if (auto* number = std::get_if<int>(&*value)) {
                sqlite3_bind_int(statement, 2, *number);
            } else if (auto* real = std::get_if<float>(&*value)) {
                sqlite3_bind_double(statement, 2, *real);
            } else {
                const auto& text = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        int code = sqlite3_step(statement);
        // Ends the statement even after a failure, so that it is not left active when Save rolls
        // back; the result of the step is what counts.
        sqlite3_reset(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }
};

std::unique_ptr<Preferences> Preferences::Open(const std::filesystem::path& folder, std::string* error) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        Fail(error, fmt::format("cannot make the save folder {}: {}", folder.string(), made.message()));
        return nullptr;
    }

    // Two games writing one store would undo each other's frames, so the second is turned away.
    auto lockPath = folder / kLockName;
    int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access, so a lock file that can only be read will do.
    if (lock < 0) lock = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0) {
        Fail(error, fmt::format("cannot open {}: {}", lockPath.string(), std::strerror(errno)));
        return nullptr;
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other game to end. The
    // lock lasts as long as the descriptor stays open, so the store keeps it, and the failure
    // paths below close it.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        int cause = errno;
        ::close(lock);
        Fail(error, cause == EWOULDBLOCK
                        ? fmt::format("another game is already running on the save folder {}", folder.string())
                        : fmt::format("cannot lock {}: {}", lockPath.string(), std::strerror(cause)));
        return nullptr;
    }

    auto file = folder / kFileName;
    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path setAside;
    auto native = std::make_unique<Native>();
    auto failure = native->Open(file, values);
    if (failure && failure->damaged) {
        // Closes the database before its files are renamed.
        native.reset();
        setAside = SetAsideName(file);
        std::error_code moved;
        std::filesystem::rename(file, setAside, moved);
        // SQLite finds the -wal and -shm files by the database's name. They follow the damaged
        // file, so that none of them lies beside the fresh database.
        for (const char* companion : {"-wal", "-shm"}) {
            std::error_code ignored;
            auto from = file.string() + companion;
            if (std::filesystem::exists(from, ignored))
                std::filesystem::rename(from, setAside.string() + companion, ignored);
        }
        if (moved) {
            ::close(lock);
            Fail(error, fmt::format("the preferences {} are damaged ({}) and cannot be moved aside: {}", file.string(),
                                    failure->reason, moved.message()));
            return nullptr;
        }
        log::Error("the preferences {} were damaged ({}); they were moved to {} and the game starts afresh",
                   file.string(), failure->reason, setAside.string());
        // There is one fresh start only: if the new database fails too, for whatever reason, the
        // check below gives up.
        native = std::make_unique<Native>();
        failure = native->Open(file, values);
    }
    if (failure) {
        ::close(lock);
        Fail(error, fmt::format("cannot open the preferences {}: {}", file.string(), failure->reason));
        return nullptr;
    }

    std::unique_ptr<Preferences> store(new Preferences(std::move(native), lock));
    store->values_ = std::move(values);
    // Stays empty unless a damaged file was moved aside.
    store->setAside_ = std::move(setAside);
    return store;
}

Preferences* Preferences::Current() {
    return current;
}

Preferences::Preferences(std::unique_ptr<Native> native, int lockFile)
    : native_(std::move(native)), lockFile_(lockFile) {
    current = this;
}

Preferences::~Preferences() {
    Save();
    // The database closes before the lock is released, so another game cannot get in while it is
    // still open.
    native_.reset();
    ::close(lockFile_);
    // A store made later may have taken over the pointer, which must then stay.
    if (current == this) current = nullptr;
}

// Types are not converted: a key set with SetInt gives GetFloat nothing, and the caller gets its
// fallback.
template <typename T>
std::optional<T> Preferences::Get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
}

// True for a value of any type, so a getter may still return its fallback for a key that is here.
bool Preferences::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get<int>(key).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get<float>(key).value_or(fallback);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    auto value = Get<std::string>(key);
    return value ? *value : std::string(fallback);
}

// Getters see the change right away; the file sees it at the next Save. `pending_` holds one entry
// per key, so setting "volume" to 3 and then to 4 between two saves writes only the 4. An entry
// without a value stands for a deletion.
void Preferences::Set(std::string_view key, std::optional<Value> value) {
    if (key.empty()) {
        log::Warning("a preference needs a name");
        return;
    }
    std::string name(key);
    if (value) {
        values_[name] = *value;
    } else {
        values_.erase(name);
    }
    pending_[std::move(name)] = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, Value(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, Value(value));
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    Set(key, Value(std::string(value)));
}

void Preferences::Delete(std::string_view key) {
    Set(key, std::nullopt);
}

bool Preferences::Save() {
    if (pending_.empty()) return true;
    sqlite3* db = native_->db;
    // IMMEDIATE takes the write lock up front, so a busy database shows here and not halfway
    // through the changes.
    int code = Run(db, "BEGIN IMMEDIATE");
    for (auto it = pending_.begin(); code == SQLITE_OK && it != pending_.end(); ++it) {
        code = native_->Write(it->first, it->second);
    }
    if (code == SQLITE_OK) code = Run(db, "COMMIT");
    if (code != SQLITE_OK) {
        // Copied before the ROLLBACK, which would replace the message.
        std::string reason = sqlite3_errmsg(db);
        // Autocommit is on when no transaction is open: either BEGIN failed, or SQLite has already
        // rolled back by itself, as it may on a full disk.
        if (!sqlite3_get_autocommit(db)) Run(db, "ROLLBACK");
        // Logged once for each new reason: a full disk would otherwise fill the log at the frame rate.
        if (reason != lastError_) {
            log::Error("cannot save {} preference(s), trying again next frame: {}", pending_.size(), reason);
        }
        // An empty `lastError_` means that the last attempt went through, so a failure must leave
        // some text in it.
        lastError_ = reason.empty() ? "unknown error" : reason;
        return false;
    }
    if (!lastError_.empty()) log::Info("preferences are saved again");
    lastError_.clear();
    // Cleared only after the COMMIT, since until then these entries are the sole record of what
    // the file lacks.
    pending_.clear();
    return true;
}

}  // namespace mortwake
