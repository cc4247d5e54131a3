#pragma once
// Plays the real game without a window, for the playtest and the game's tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/input.h"

namespace mortwake {

class GameLoop;
class SceneObject;
class Preferences;
class Timers;
class Window;
class World;

/// How the driver runs the game.
struct DriverOptions {
    std::filesystem::path saveDir;  ///< Empty: a fresh temporary folder, removed at the end.
    Vec2i size{1280, 720};          ///< The screen the game believes it has, in pixels.
    std::optional<std::uint64_t> seed;
    std::filesystem::path shots;  ///< Where shots are written; empty: shots are not drawn.
    bool startGame = false;       ///< Loads the game's first scene, as the program does.
    /// Whose publisher services a started game meets: "local" (our stand-ins), "editor" or "none".
    std::string publisher = "local";
    /// The calendar at the first frame, in date-time ticks; nothing: kStartTime. A restarted game takes the
    /// calendar where the last one stopped.
    std::optional<std::int64_t> startTicks;
};

/// Runs the real game with a fixed step and no window, acting on it only through input. The random numbers are
/// seeded (with the default seed unless one is given) and the calendar starts at kStartTime and moves with the
/// step, so a run repeats exactly. It draws only the frames it photographs, so a run is the same with shots or
/// without.
class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();

    /// Opens the save folder and makes the world. Returns false with the reason in `error`.
    bool Start(std::string* error);

    /// Seconds of one frame: 1 / the target frame rate.
    float StepSeconds() const;
    /// Runs one frame, in which the input queued since the last one arrives.
    void Step();
    /// Runs frames until `seconds` more have passed (at least one frame for any positive time).
    void Wait(double seconds);

    /// Moves the calendar forward without running frames, as if the player had left the game for a while.
    void AdvanceClock(double seconds);
    /// Seconds the calendar was moved on by AdvanceClock, all told.
    double ClockMoved() const { return clockMoved_; }

    void Touch(int id, Input::TouchAction action, Vec2 position);
    void Key(Key key, bool down);
    /// The shown object at `path`, or nullptr with the reason. A step of the path may pick one of several shown
    /// siblings of one name by its place among them, counted from 1: "List/Entry#2/Hit".
    SceneObject* FindShown(const std::string& path, std::string* error);
    /// Presses the shown widget at `path` in its centre, as a finger would, and lifts again: two frames. Fails,
    /// without a frame, when the widget is missing, hidden, off the screen or covered.
    bool Tap(const std::string& path, std::string* error);
    /// The same for a widget already found, such as one of several siblings of one name.
    bool Tap(SceneObject& widget, std::string* error);
    /// Presses the widget at `path` twice at one point, a frame apart, as an impatient finger does: four frames.
    /// Only the first press is checked; the second lands wherever the first left the screen.
    bool DoubleTap(const std::string& path, std::string* error);
    /// Fails unless a shown object is at `path`.
    bool Expect(const std::string& path, std::string* error);
    /// The text of the shown label at `path`, or nothing with the reason.
    std::optional<std::string> Text(const std::string& path, std::string* error);
    /// Every shown widget with its place on the screen and its text, one a line.
    std::string Dump();

    /// Runs one frame and, when a shot folder was given, draws it and writes it to `<shots>/<name>.png`.
    bool Shot(const std::string& name, std::string* error);
    /// Runs one frame, draws it into the offscreen surface and waits until the drawing is done, as a frame that
    /// is shown would; nothing is written. Fails, without a frame, when no drawing surface can be opened.
    bool DrawnStep(std::string* error);

    std::int64_t Frames() const { return frames_; }
    /// Local time at the first frame of every run.
    static constexpr const char* kStartTime = "2026-06-01 12:00:00";
    World& GetWorld() { return *world_; }
    const DriverOptions& Options() const { return options_; }
    /// Leaves the save folder in place at the end even when the driver made it, for a game started again on it.
    /// Returns whether the driver made it, and would have removed it.
    bool KeepSaveDir() { return std::exchange(ownsSaveDir_, false); }

private:
    bool OpenDrawing(std::string* error);

    DriverOptions options_;
    bool ownsSaveDir_ = false;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<World> world_;
    std::unique_ptr<GameLoop> loop_;
    std::unique_ptr<Window> drawing_;  // an offscreen surface, opened at the first shot
    std::vector<std::function<void()>> queued_;
    std::int64_t frames_ = 0;
    double clockMoved_ = 0;
    /// The finger that taps: above the ids a script is likely to use, so a held touch of its own is not lifted.
    static constexpr int kTapFinger = 9;
};

}  // namespace mortwake
