#pragma once
// The clocks of the frame loop. All of them advance only inside World::Step, so a run with a fixed step repeats.

#include <cstdint>

namespace mortwake {

/// Game time and real time as the frame loop counts them, in seconds.
class Time {
public:
    /// Seconds of game time this frame: the real step times Scale(). Inside a fixed step, FixedDelta().
    static float Delta();
    /// Seconds of real time this frame, unaffected by the scale.
    static float UnscaledDelta();
    /// Game speed; 0 pauses the game while frames, the interface and real-time waits go on.
    static float Scale();
    static void SetScale(float scale);
    /// Game seconds since the world began.
    static double Now();
    /// Real seconds since the world began, summed from the steps the loop reported.
    static double RealNow();
    /// Game seconds per fixed step. Default 1/50 s.
    static float FixedDelta();
    /// Frames stepped since the world began; the first frame is 1.
    static int64_t Frame();
    /// Frames per second that the program's loop aims at. Default 45.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static constexpr float kDefaultFixedDelta = 1.0f / 50;
    static constexpr int kDefaultFrameRate = 45;
    /// Fixed steps one frame may run at most; beyond it game time falls behind rather than stall the loop.
    static constexpr int kMaxFixedStepsPerFrame = 8;

private:
    friend class World;
    struct State;
    static State& Current();
    static void Reset();
    static void BeginFrame(float realSeconds);
    /// Consumes one fixed step of the accumulated game time if one is due; `taken` counts those of this frame.
    static bool TakeFixedStep(int taken);
    static void SetInFixedStep(bool inside);
};

}  // namespace mortwake
