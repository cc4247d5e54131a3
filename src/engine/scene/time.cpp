/*
 * Keeps one set of game and real clocks in a function-local static that all the methods share.
 * BeginFrame advances them and banks the scaled time; TakeFixedStep then pays the bank out in
 * fixed slices, and the flag set by SetInFixedStep switches what Delta reports.
 */
#include "engine/scene/time.h"

#include "engine/core/log.h"

namespace mortwake {

/// The clocks, as the last step left them.
struct Time::State {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    float fixedDelta = kDefaultFixedDelta;
    int64_t frame = 0;
    int targetFrameRate = kDefaultFrameRate;
    bool inFixedStep = false;
    double fixedBacklog = 0;  ///< Game seconds not yet covered by fixed steps.
};

Time::State& Time::Current() {
    static State state;
    return state;
}

float Time::Delta() {
    return Current().inFixedStep ? Current().fixedDelta : Current().delta;
}
float Time::UnscaledDelta() {
    return Current().unscaledDelta;
}
float Time::Scale() {
    return Current().scale;
}
void Time::SetScale(float scale) {
    // Written as a negated test so that NaN, which fails every ordered comparison, is refused
    // along with negative values.
    if (!(scale >= 0)) {
        log::Warning("time scale {} refused: it must be 0 or more", scale);
        return;
    }
    Current().scale = scale;
}
double Time::Now() {
    return Current().now;
}
double Time::RealNow() {
    return Current().realNow;
}
float Time::FixedDelta() {
    return Current().fixedDelta;
}
int64_t Time::Frame() {
    return Current().frame;
}
int Time::TargetFrameRate() {
    return Current().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        log::Warning("target frame rate {} refused: it must be more than 0", framesPerSecond);
        return;
    }
    Current().targetFrameRate = framesPerSecond;
}
void Time::Reset() {
    Current() = State{};
}

void Time::BeginFrame(float realSeconds) {
    State& state = Current();
    ++state.frame;
    state.unscaledDelta = realSeconds;
    state.delta = realSeconds * state.scale;
    state.now += state.delta;
    state.realNow += realSeconds;
    // A real step of 0.1 s at scale 0.5 banks 0.05 s: two fixed steps of 0.02 s fall due and 0.01
    // s waits for a later frame.
    state.fixedBacklog += state.delta;
}

bool Time::TakeFixedStep(int taken) {
    State& state = Current();
    if (state.fixedBacklog < state.fixedDelta) return false;
    // The whole backlog goes, not just one step, so the time dropped here is not caught up in
    // later frames.
    if (taken >= kMaxFixedStepsPerFrame) {
        state.fixedBacklog = 0;
        return false;
    }
    state.fixedBacklog -= state.fixedDelta;
    return true;
}

void Time::SetInFixedStep(bool inside) {
    Current().inFixedStep = inside;
}

}  // namespace mortwake
