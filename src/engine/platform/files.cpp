/*
 * Settles which folders the game saves to and loads from, and reads and replaces whole files. Two
 * function-local statics hold the optional overrides for the save folder and the resource base;
 * the setters fill them and the lookups consult them on each call, so a change counts from the
 * next lookup on. Read and Replace report failure through the shared Fail helper, while SafeJoin
 * answers with an empty optional and writes no log line.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace mortwake {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& ChosenSaveFolder() {
    static std::optional<fs::path> folder;
    return folder;
}

std::optional<fs::path>& ChosenResourceBase() {
    static std::optional<fs::path> base;
    return base;
}

// Returns false so that a bool method can log, fill `error` and leave in one statement; Read
// ignores the result and returns nullopt itself. `error` may be null.
bool Fail(std::string* error, std::string text) {
    log::Error("{}", text);
    if (error) *error = std::move(text);
    return false;
}

fs::path HomeFolder() {
    // An empty HOME counts as unset; the user database is asked next, and the temporary folder is
    // the last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return fs::temp_directory_path();
}

/// Writes all of `data` to `fd`, riding over short writes and interruptions.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Compares whole path components, not characters: with root /a/save, /a/save/x matches up to the
// root's end, while /a/saves differs at its last component and is refused.
bool Within(const fs::path& root, const fs::path& path) {
    auto [end, _] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return end == root.end();
}

}  // namespace

fs::path Files::DefaultSaveFolder() {
    // The XDG rule: a relative value is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "mortwake";
    }
    return HomeFolder() / ".local" / "share" / "mortwake";
}

fs::path Files::SaveFolder() {
    return ChosenSaveFolder() ? *ChosenSaveFolder() : DefaultSaveFolder();
}

void Files::SetSaveFolder(const fs::path& folder) {
    if (folder.empty()) {
        log::Warning("an empty save folder was given; the default stays");
        return;
    }
    // Made absolute now, so that a later change of the working directory does not move the saves.
    ChosenSaveFolder() = fs::absolute(folder);
}

fs::path Files::ProgramFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : program.parent_path();
}

std::vector<fs::path> Files::ResourceRoots() {
    fs::path base = ProgramFolder();
    if (ChosenResourceBase()) {
        base = *ChosenResourceBase();
    } else {
        auto holdsResources = [](const fs::path& folder) {
            std::error_code ignored;
            // symlink_status looks at the link itself, so even a dangling `Resources` link marks
            // the folder as the base.
            return fs::exists(fs::symlink_status(folder / "Resources", ignored)) ||
                   fs::exists(fs::symlink_status(folder / "Generated", ignored));
        };
        // With the program in /game/bin and Resources in /game, the base becomes /game. If neither
        // folder qualifies, the base stays beside the program, and the returned roots may not
        // exist.
        if (!holdsResources(base) && holdsResources(base.parent_path())) base = base.parent_path();
    }
    return {base / "Resources", base / "Generated"};
}

void Files::SetResourceBase(const fs::path& base) {
    ChosenResourceBase() = fs::absolute(base);
}

void Files::ResetResourceBase() {
    ChosenResourceBase().reset();
}

std::optional<std::string> Files::Read(const fs::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(error, fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
        return std::nullopt;
    }
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators stop at a read error just as they do at the end of the file; bad() tells the
    // two apart.
    if (in.bad()) {
        Fail(error, fmt::format("cannot read {} to its end", file.string()));
        return std::nullopt;
    }
    return data;
}

bool Files::Replace(const fs::path& file, std::string_view data, std::string* error) {
    // The temporary file must share the target's folder, because a rename cannot cross file
    // systems. A bare name such as `a.txt` has no parent, so the template becomes
    // `./.a.txt.XXXXXX`, which mkstemp fills in place.
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(temporary.data());
    if (fd < 0) return Fail(error, fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
    // Without the fsync, the new name could reach the disk ahead of the data.
    bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
    int cause = errno;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        if (written) cause = errno;
        ::unlink(temporary.c_str());
        return Fail(error, fmt::format("cannot write {}: {}", file.string(), std::strerror(cause)));
    }
    // The rename itself reaches the disk only with its folder.
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<fs::path> Files::SafeJoin(const fs::path& root, std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path tail(relative);
    // Joining an absolute path would discard the root: `root / "/x"` is `/x`.
    if (tail.has_root_path()) return std::nullopt;
    // Normalising moves whatever climb is left to the front: `a/../../b` becomes `../b` and is
    // refused, `a/../b` becomes `b` and passes.
    fs::path normal = tail.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;

    fs::path joined = root / normal;
    // A link inside the root may point anywhere; what exists of the path must stay inside once resolved.
    std::error_code error;
    fs::path realRoot = fs::weakly_canonical(root, error);
    if (error) return std::nullopt;
    // A trailing slash leaves an empty last component, which Within could not match against a path
    // below the root.
    if (realRoot.filename().empty()) realRoot = realRoot.parent_path();
    fs::path realJoined = fs::weakly_canonical(joined, error);
    if (error || !Within(realRoot, realJoined)) return std::nullopt;
    // The unresolved path is returned; the resolved ones serve only the test.
    return joined;
}

}  // namespace mortwake
