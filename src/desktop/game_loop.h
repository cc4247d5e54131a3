#pragma once
// The program's frame loop.

namespace mortwake {

class DesktopHands;
class Preferences;
class Timers;
class Window;
class World;

/// Runs frames: input from the window and the keys' hands, one queued timer callback, the native side's messages, the
/// world's step, one commit of the preference store, and the swap of the window's buffers. The renderer draws during
/// the step and never swaps.
class GameLoop {
public:
    /// Any of `window`, `preferences` and `timers` may be null (the playtest has no window).
    GameLoop(World& world, Window* window, Preferences* preferences, Timers* timers);

    /// Keys and mouse turned into touches each frame, after the window's events; null for none.
    void SetHands(DesktopHands* hands) { hands_ = hands; }
    /// Frames at the target frame rate, measured in real time, until the window closes or the game quits; then
    /// the exit hook and a last save. Returns the program's exit code.
    int Run();
    /// One frame that took `realSeconds`. The caller has begun the frame's input (Input::BeginFrame) and injected
    /// what it wants the frame to see; the window's events join it here.
    void Frame(float realSeconds);
    /// True once the window was closed or Application::Quit was called.
    bool Ending() const;
    /// Runs the exit hook and saves what is pending.
    void End();

    /// A stall (a debugger, a long load) counts as this long, so game time never leaps.
    static constexpr float kLongestFrameSeconds = 0.25f;

private:
    World& world_;
    Window* window_;
    Preferences* preferences_;
    Timers* timers_;
    DesktopHands* hands_ = nullptr;
};

}  // namespace mortwake
