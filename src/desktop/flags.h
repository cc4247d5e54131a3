#pragma once
// The program's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace mortwake {

/// What the command line asked of the game; every switch is off unless given.
struct Flags {
    std::filesystem::path saveDir;  ///< Empty: the XDG data folder.
    std::optional<Vec2i> window;    ///< A window of this size in pixels instead of the full screen.
    std::optional<std::uint64_t> seed;
    std::string publisher = "local";  ///< local, editor or none: where the publisher's services come from
    bool test = false;                ///< A test build: adverts and sharing succeed at once.
    bool skipIntro = false;           ///< Never play the intro video.
    bool unlockAll = false;           ///< Pass every story stage at start.
    bool noTutorial = false;          ///< Switch the tutorial off.
    bool showScore = false;           ///< Show the user-rating panel.
    std::string page;                 ///< Show this page straight away and nothing else; empty for the normal start.

    /// Reads the command line. Returns nothing when the program should end at once with `exitCode`: 0 after
    /// --help (the usage is printed), 2 after a bad flag (one line says which).
    static std::optional<Flags> Parse(int argc, const char* const* argv, int& exitCode);
    /// "1280x720" as a size; nothing unless both numbers are positive.
    static std::optional<Vec2i> ParseSize(std::string_view text);
};

}  // namespace mortwake
