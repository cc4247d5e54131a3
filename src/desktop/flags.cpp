/*
 * Turns the command line into a Flags value by binding each option to a field, so a field whose
 * option is not given keeps its default. Parse takes the window size as plain text and hands it to
 * ParseSize afterwards. A run that must end early returns nothing, with the exit code set and the
 * text already printed.
 */
#include "desktop/flags.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>

namespace mortwake {

// Splits at the first "x", so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not wholly digits.
std::optional<Vec2i> Flags::ParseSize(std::string_view text) {
    size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first character it cannot use, so the end must be reached as
        // well. Empty text and numbers too large for int come back as errors, and "-5" parses but
        // is refused by the sign test.
        if (error != std::errc() || end != digits.data() + digits.size() || value <= 0) return std::nullopt;
        return value;
    };
    auto width = number(text.substr(0, cross));
    auto height = number(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Vec2i{*width, *height};
}

// `exitCode` is written only on the paths that return nothing; on success it keeps the caller's
// value.
std::optional<Flags> Flags::Parse(int argc, const char* const* argv, int& exitCode) {
    Flags flags;
    CLI::App app("Mortwake: a third-person shooter played by touch, or here by mouse and keys.", "mortwake");
    std::string saveDir, window;
    app.add_option("--save-dir", saveDir, "Folder for saves and preferences (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--window", window, "Play in a window of this size instead of the full screen")->type_name("WxH");
    app.add_option("--seed", flags.seed, "Seed of the game's random numbers, for a run that repeats")->type_name("N");
    app.add_option("--publisher", flags.publisher,
                   "Publisher services: local (our stand-ins), editor (fixed answers) or none (no native side)")
        ->check(CLI::IsMember({"local", "editor", "none"}));
    app.add_flag("--test", flags.test,
                 "Test build: adverts and sharing succeed at once, and every start adds "
                 "1000 DNA and gun alloy");
    app.add_flag("--skip-intro", flags.skipIntro, "Never play the intro video");
    app.add_flag("--unlock-all", flags.unlockAll, "Pass every story stage at start");
    app.add_flag("--no-tutorial", flags.noTutorial, "Switch the tutorial off");
    app.add_flag("--show-score", flags.showScore, "Show the user-rating panel");
    app.add_option("--page", flags.page, "Show only this page at start (MainPage, StorePage, ...)")->type_name("NAME");
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help would be
    // reported as a bad flag.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        std::fputs(fmt::format("mortwake: {} (try --help)\n", error.what()).c_str(), stderr);
        exitCode = 2;
        return std::nullopt;
    }
    if (!window.empty()) {
        flags.window = ParseSize(window);
        if (!flags.window) {
            std::fputs(fmt::format("mortwake: --window wants a size such as 1280x720, not \"{}\"\n", window).c_str(),
                       stderr);
            exitCode = 2;
            return std::nullopt;
        }
    }
    flags.saveDir = saveDir;
    return flags;
}

}  // namespace mortwake
