#pragma once
// The monkey: random input across the whole game, looking for faults, debts and dead ends.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace mortwake {

class Driver;
class SceneObject;

/// Plays the game by chance, as a child with a phone would: taps, mostly on what can be pressed, drags, keys,
/// Back, and jumps of the calendar of minutes to days. After its frames it answers whether the game held up: no
/// fault, no currency or item below zero, and no screen that stays the same with nothing left to press. One seed
/// gives one run, frame for frame.
class Monkey {
public:
    struct Options {
        std::int64_t frames = 4500;
        std::uint64_t seed = 1;
        /// Of the run with the screen unchanged and nothing to press before it counts as stuck.
        double stuckSeconds = 60;
    };

    /// What a run came to.
    struct Outcome {
        bool ok = true;
        std::string problem;  ///< The first fault, debt or dead end, empty when there was none.
        std::int64_t frames = 0;
        int steps = 0;
        int battles = 0;
        int clockJumps = 0;
        int targets = 0;    ///< Distinct widgets pressed: how far the run got around the game.
        bool quit = false;  ///< The game was told to end (the exit dialog) before the frames were played.
        std::vector<std::string> lastSteps;
        std::string screen;  ///< Every shown widget when the run failed.

        Json Line() const;
    };

    Monkey(Driver& driver, Options options);

    Outcome Run();

    /// A currency, consumable, shard or prop count below zero, named, or nothing while every total holds.
    static std::optional<std::string> FindDebt();
    /// On a crash, writes the seed and the last steps of the run in progress to the error stream before dying.
    static void ReportCrashes();

private:
    /// A place on the screen where a press reaches something that listens.
    struct Target {
        SceneObject* object = nullptr;
        Vec2 at{0};
    };

    /// Picks and plays one step of input, some frames long.
    void Step();
    void TapLive();
    void TapAnywhere();
    void Drag(bool battle);
    void Hold();
    void PressKey();
    void Back();
    void JumpClock();
    void Rest();

    /// Runs frames, checking the game after each; false once the run is over.
    bool Frames(int count);
    void Check();
    void Note(std::string step);
    std::vector<Target> LiveTargets() const;
    Vec2 AnyPoint();

    Driver& driver_;
    Options options_;
    Random random_;
    Outcome outcome_;
    std::deque<std::string> recent_;
    std::map<std::string, int> tapped_;  ///< Taps on each target so far, so that the untried come first.
    std::string lastPicture_;
    double unchangedSince_ = 0;
    double lastLive_ = 0;  ///< Seconds of the run when something could last be pressed.
    bool inBattle_ = false;
    static constexpr int kFinger = 30;  ///< Finger numbers of its own, above those of the bots.
    static constexpr int kSecondFinger = 31;
    static constexpr size_t kRecentSteps = 40;
};

}  // namespace mortwake
