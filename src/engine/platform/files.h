#pragma once
// Where the game's files live, and the few ways it reads and writes them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

/// The save folder, the program's folder and its resource roots, whole-file reads and atomic replaces, and a join
/// that keeps outside names inside their root.
class Files {
public:
    /// $XDG_DATA_HOME/mortwake, or ~/.local/share/mortwake when that is unset or not absolute.
    static std::filesystem::path DefaultSaveFolder();
    /// Where saves go: the default until SetSaveFolder (the --save-dir flag) says otherwise.
    static std::filesystem::path SaveFolder();
    static void SetSaveFolder(const std::filesystem::path& folder);

    /// The folder that holds the running program.
    static std::filesystem::path ProgramFolder();
    /// `Resources/` and then `Generated/`, beside the program or one folder up (the build puts programs in
    /// `bin/` and the two folders beside it), or below the base that SetResourceBase named.
    static std::vector<std::filesystem::path> ResourceRoots();
    static void SetResourceBase(const std::filesystem::path& base);
    /// Forgets SetResourceBase: the roots are found beside the program again.
    static void ResetResourceBase();

    /// The whole file, or nothing with the reason in `error` (and the log).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string* error = nullptr);
    /// Replaces the whole file so that a crash leaves either the old contents or the new, never a mix: the data
    /// goes to a temporary file beside it, reaches the disk, and is renamed over the old one.
    static bool Replace(const std::filesystem::path& file, std::string_view data, std::string* error = nullptr);
    /// `root / relative`, or nothing when `relative` is absolute, climbs out of `root` with "..", or leads out of
    /// it through a symbolic link.
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root, std::string_view relative);
};

}  // namespace mortwake
