/*
 * Checks that callbacks queued through `AdHandler`, directly or by a `GHandler` timer, run on the
 * test's own thread, in order and once each. The queue is emptied either by stepping a `World`,
 * one entry a frame, or by calling `RunOne` until it returns false. Tests with timers install a
 * local `Timers` as the current one and clear it before that object is destroyed.
 */
#include "sdk/adverts/ad_handler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/platform/timers.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

TEST(AdHandlerTest, RunsOneQueuedCallbackAFrameInOrderAndLaterFramesForWhatCallbacksQueue) {
    World world;
    AdHandler::Instance();
    std::vector<int> ran;
    // `i` is captured by value, as the loop is over before a callback runs.
    for (int i = 0; i < 5; ++i) AdHandler::ExecuteOnMainThread([&ran, i] { ran.push_back(i); });
    AdHandler::ExecuteOnMainThread(nullptr);  // costs its frame, runs nothing
    AdHandler::ExecuteOnMainThread([&] { AdHandler::ExecuteOnMainThread([&] { ran.push_back(99); }); });
    for (int frame = 1; frame <= 5; ++frame) {
        world.Step(0.02f);
        EXPECT_EQ(static_cast<size_t>(frame), ran.size());
    }
    // Frame 6 takes the null entry and frame 7 the outer callback, which queues 99 behind it, so
    // the count stays 5 until frame 8.
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(5u, ran.size());  // the nested one waits for the next frame
    world.Step(0.02f);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 99}), ran);
}

TEST(AdHandlerTest, AStoppedTimerNeverQueuesItsCallback) {
    World world;
    Timers timers(Timers::Mode::Manual);
    Timers::SetCurrent(&timers);
    int fired = 0;
    AdTimer stopped = GHandler::WaitForMillSeconds(1000, [&] { ++fired; });
    // Adding 10 rather than 1 lets the total tell which callback ran: 11 would mean the stopped
    // one fired too.
    GHandler::WaitForMillSeconds(1000, [&] { fired += 10; });
    EXPECT_EQ(0u, GHandler::WaitForMillSeconds(1000, nullptr));
    GHandler::Stop(stopped);
    timers.Advance(1000);
    // Due timers are run first, since they are what fills the queue drained next.
    while (timers.RunOne()) {
    }
    while (AdHandler::RunOne()) {
    }
    EXPECT_EQ(10, fired);
    Timers::SetCurrent(nullptr);
}

// Real timers fire on their own thread while other threads queue too; every callback runs once, on this thread.
TEST(AdHandlerTest, HandsOffFromTimerAndOtherThreadsWithoutLosingOrRepeatingACallback) {
    World world;
    Timers timers(Timers::Mode::Real);
    Timers::SetCurrent(&timers);
    AdHandler::Instance();
    constexpr int kTimers = 40;
    constexpr int kPerThread = 200;
    constexpr int kThreads = 3;
    const std::thread::id main = std::this_thread::get_id();
    int ran = 0;  // touched on this thread only
    bool offThread = false;
    auto count = [&] {
        ++ran;
        offThread = offThread || std::this_thread::get_id() != main;
    };
    for (int i = 0; i < kTimers; ++i) GHandler::WaitForMillSeconds(1 + i % 5, count);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i) AdHandler::ExecuteOnMainThread(count);
        });
    }
    const int expected = kTimers + kThreads * kPerThread;
    // The time limit turns a lost callback into a failed count instead of an endless loop.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ran < expected && std::chrono::steady_clock::now() < deadline) {
        timers.RunOne();
        AdHandler::RunOne();
    }
    for (std::thread& thread : threads) thread.join();
    // With every thread joined nothing more is queued by them, so draining the rest lets a
    // repeated callback push `ran` past 40 + 3 * 200 = 640.
    while (AdHandler::RunOne()) {
    }
    EXPECT_EQ(expected, ran);
    EXPECT_FALSE(offThread);
    Timers::SetCurrent(nullptr);
}

}  // namespace
}  // namespace mortwake
