/*
 * Drives the game: Run measures real time, opens each frame's input and calls Frame until Ending
 * says stop, then End closes down. The world is required, while window, hands, timers and
 * preferences are optional and tested before each use.
 */
#include "desktop/game_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/desktop_hands.h"
#include "engine/core/fault.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/timers.h"
#include "engine/platform/window.h"
#include "engine/scene/bridge_delivery.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

GameLoop::GameLoop(World& world, Window* window, Preferences* preferences, Timers* timers)
    : world_(world), window_(window), preferences_(preferences), timers_(timers) {}

void GameLoop::Frame(float realSeconds) {
    if (window_) window_->PumpEvents();
    if (hands_) hands_->Frame(world_, realSeconds);
    if (timers_) timers_->RunOne();
    DeliverBridgeMessages(world_);
    world_.Step(realSeconds);
    if (preferences_) preferences_->Save();
    if (window_) window_->SwapBuffers();
}

bool GameLoop::Ending() const {
    return Application::QuitRequested() || (window_ && window_->CloseRequested());
}

void GameLoop::End() {
    // The exit hook runs before the save, so preferences it changes are still written.
    Application::Exiting().Invoke();
    if (preferences_) preferences_->Save();
}

int GameLoop::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    while (!Ending()) {
        auto now = Clock::now();
        float seconds = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrameSeconds);
        last = now;
        Input::BeginFrame();
        Frame(seconds);

        // Aim at the next frame's start, but never try to catch up on frames already missed.
        auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / std::max(1, Time::TargetFrameRate())));
        // At 50 frames a second the period is 20 ms. After a 200 ms stall `next` would lie 180 ms
        // in the past, so it is moved up to 20 ms ago; sleep_until then returns at once.
        next = std::max(next + period, Clock::now() - period);
        std::this_thread::sleep_until(next);
    }
    End();
    return 0;
}

}  // namespace mortwake
