#pragma once
// Playtest scripts: one step a line.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

class Driver;

/// A list of steps that drive the game through input:
///   wait SECONDS | touch ID down|move|up X Y | key NAME down|up | clock +SECONDS | shot NAME |
///   tap PATH | tapif PATH | doubletap PATH | expect PATH | dump | text PATH is|has "TEXT" | value NAME [WORDS] OP
///   NUMBER | note NAME [WORDS] | set NAME [WORDS] NUMBER | restart | back | play won|lost|over|SECONDS | screen |
///   absent PATH | advert
/// Blank lines and lines starting with # are skipped. In a path, NAME#N picks the Nth of several shown siblings
/// called NAME. Positions are pixels from the bottom left. Input steps take
/// effect in the next frame, so steps between two waits land in one frame. `clock` moves the calendar without
/// running frames. `tap` presses a shown widget by its object path and lifts (two frames), failing when a player
/// could not press it there; `expect` fails unless the object is shown; `dump` lists the shown widgets on
/// standard error. `tapif` presses a widget only when it is shown, for what the game shows by chance (an advert
/// between pages); shown but not pressable still fails. `doubletap` presses a widget twice in quick succession (four
/// frames), for what a second press must not do again. `text` compares the text of a shown label, whole (`is`) or in
/// part (`has`). `value` reads a quantity of the player's progress (GameValues names them) and compares it with OP, one
/// of == != < <= > >=, or with `changed`, which compares how much it moved since the last `note` of the same value.
/// `restart` ends the game and starts it again on the same save folder, the calendar kept, and goes on with the next
/// step. `set` writes a balance, an item count, the stage reached or a part's level into the save as the game keeps it,
/// standing for progress made before the script; a `restart` after it lets the game read it back as a saved one. `back`
/// presses and releases the Back key (two frames). `play` hands the battle the last taps started to the stage bot until
/// its settlement or revive page shows, and fails unless it was won, lost or either (`over`); with SECONDS it plays an
/// endless battle at most that long and leaves it on for the next steps to leave. A press on a widget that the
/// publisher's advert card or a pop-up the game shows by chance covers gets it out of the way first, and says so on
/// standard error. `screen` fails on a
/// black or empty screen (ScreenCheck says which). `absent` fails while an object is shown at the path. `advert` skips
/// the publisher's advert when one shows, once its skip button appears, as a player does; with none it does nothing. In
/// place of the number a `value` step may name a label, @PATH, to compare with the one number that label shows ("X1500"
/// reads 1500); a label that is there but hidden, as a reward row of nothing is, reads 0. It may also name another
/// value of no words, =NAME, for what the game drew by chance ("value diamonds changed =wheel.prize").
class Script {
public:
    struct Step {
        int line = 0;
        std::vector<std::string> words;
    };

    /// Reads the whole script, checking every step before any runs. Returns false with "FILE:LINE: why" in `error`.
    bool Parse(std::string_view text, std::string_view fileName, std::string* error);
    bool Load(const std::filesystem::path& file, std::string* error);

    /// Ends the game behind the driver and goes on with the steps after `line` in a new one; returns only when
    /// that cannot be done, with the reason.
    using RestartHandler = std::function<std::string(int line)>;
    void OnRestart(RestartHandler handler) { restart_ = std::move(handler); }
    /// Checks, before every `restart` and after the last step, that the game shows a screen a player can see; for
    /// runs of the whole game, whose every page sequence must end on one.
    void CheckScreens(bool on) { checkScreens_ = on; }

    /// Runs every step after line `afterLine`; stops at the first that fails, with "FILE:LINE: why" in `error`.
    bool Run(Driver& driver, std::string* error, int afterLine = 0);

    const std::vector<Step>& Steps() const { return steps_; }
    /// The values of `note` steps so far, by the value's name and words; a restarted game takes them over.
    const std::map<std::string, double>& Notes() const { return noted_; }
    void SetNote(const std::string& key, double value) { noted_[key] = value; }

private:
    std::string Check(const Step& step) const;
    static std::string CheckValue(const std::vector<std::string>& words);
    std::string Perform(const Step& step, Driver& driver);
    std::string Compare(const Step& step, Driver& driver);
    static std::optional<double> ShownNumber(Driver& driver, const std::string& path, std::string* error);
    static std::string Play(Driver& driver, const std::string& outcome);
    static std::string SkipAdvert(Driver& driver);
    /// Skips the advert card or closes a pop-up shown by chance when it covers `target`, as a player would, and
    /// says so in the log.
    std::string SkipAdvertOver(Driver& driver, const Step& step, const std::string& target);

    std::string fileName_;
    std::vector<Step> steps_;
    RestartHandler restart_;
    std::map<std::string, double> noted_;
    bool checkScreens_ = false;
};

}  // namespace mortwake
