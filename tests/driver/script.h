#pragma once
// Playtest scripts: one step a line.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

class Driver;

/// A list of steps that drive the game through input:
///   wait SECONDS | touch ID down|move|up X Y | key NAME down|up | clock +SECONDS | shot NAME |
///   tap PATH | expect PATH | dump
/// Blank lines and lines starting with # are skipped. Positions are pixels from the bottom left. Input steps take
/// effect in the next frame, so steps between two waits land in one frame. `clock` moves the calendar without
/// running frames. `tap` presses a shown widget by its object path and lifts (two frames), failing when a player
/// could not press it there; `expect` fails unless the object is shown; `dump` lists the shown widgets on
/// standard error.
class Script {
public:
    struct Step {
        int line = 0;
        std::vector<std::string> words;
    };

    /// Reads the whole script, checking every step before any runs. Returns false with "FILE:LINE: why" in `error`.
    bool Parse(std::string_view text, std::string_view fileName, std::string* error);
    bool Load(const std::filesystem::path& file, std::string* error);

    /// Runs every step; stops at the first that fails, with "FILE:LINE: why" in `error`.
    bool Run(Driver& driver, std::string* error) const;

    const std::vector<Step>& Steps() const { return steps_; }

private:
    std::string Check(const Step& step) const;
    std::string Perform(const Step& step, Driver& driver) const;

    std::string fileName_;
    std::vector<Step> steps_;
};

}  // namespace mortwake
