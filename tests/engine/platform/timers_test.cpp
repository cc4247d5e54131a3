/*
 * Checks that firing and running are two steps: a timer that comes due is only queued, and its
 * callback runs when the caller asks through RunOne. In manual mode Advance moves the clock, so
 * the tests decide the exact order; the last test uses real time and a separate thread. Stop works
 * on both sides of the firing, until the callback has run.
 */
#include "engine/platform/timers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace mortwake {
namespace {

TEST(Timers, ManualTimersQueueInOrderAndRunOneAtATime) {
    Timers timers(Timers::Mode::Manual);
    std::string ran;
    // Each callback keeps its own letter but shares the one string, so the string records the
    // order of running.
    auto note = [&](char c) { return Action<>::Static([&ran, c] { ran += c; }); };
    timers.Start(300, note('c'));
    timers.Start(100, note('a'));
    timers.Start(100, note('b'));  // a tie runs in the order started
    Timers::Id stopped = timers.Start(200, note('x'));
    EXPECT_EQ(timers.WaitingCount(), 4u);

    EXPECT_TRUE(timers.Stop(stopped));
    EXPECT_FALSE(timers.Stop(stopped));
    timers.Advance(99.5);
    EXPECT_FALSE(timers.RunOne());
    // The clock now stands at 599.5, past all three remaining timers. They queue by due time, not
    // by order of starting, so 'c' comes last.
    timers.Advance(500);
    EXPECT_EQ(timers.QueuedCount(), 3u);
    EXPECT_EQ(ran, "");  // fired, but nothing runs until the main thread asks

    EXPECT_TRUE(timers.RunOne());
    EXPECT_EQ(ran, "a");
    EXPECT_TRUE(timers.RunOne());
    EXPECT_TRUE(timers.RunOne());
    EXPECT_FALSE(timers.RunOne());
    EXPECT_EQ(ran, "abc");
}

TEST(Timers, StopCancelsAFiredCallbackThatHasNotRun) {
    Timers timers(Timers::Mode::Manual);
    bool ran = false;
    Timers::Id id = timers.Start(10, Action<>::Static([&] { ran = true; }));
    timers.Advance(10);
    EXPECT_EQ(timers.QueuedCount(), 1u);
    EXPECT_TRUE(timers.Stop(id));
    EXPECT_FALSE(timers.RunOne());
    EXPECT_FALSE(ran);
    // A negative delay starts nothing and gives the id 0.
    EXPECT_EQ(timers.Start(-1, {}), 0u);
}

TEST(Timers, AFaultInACallbackDoesNotStopTheNext) {
    Timers timers(Timers::Mode::Manual);
    int runs = 0;
    timers.Start(0, Action<>::Static([] { throw std::runtime_error("boom"); }));
    timers.Start(0, Action<>::Static([&] {
                     ++runs;
                     timers.Start(5, Action<>::Static([&] { ++runs; }));  // callbacks may start timers
                 }));
    // Even a delay of 0 needs an Advance before it fires.
    timers.Advance(0);
    // The fault count is shared by the process, so only its growth is checked.
    int faults = fault::Count();
    EXPECT_TRUE(timers.RunOne());
    EXPECT_EQ(fault::Count(), faults + 1);
    EXPECT_TRUE(timers.RunOne());
    // The inner timer counts from the moment its callback ran, and so comes due after another 5.
    timers.Advance(5);
    EXPECT_TRUE(timers.RunOne());
    EXPECT_EQ(runs, 2);
}

TEST(Timers, RealTimersFireOnTheirThreadAndRunOnTheCaller) {
    Timers timers;
    std::thread::id ranOn;
    timers.Start(20, Action<>::Static([&] { ranOn = std::this_thread::get_id(); }));
    // This one stays waiting through the whole test; Stop must still find it at the end.
    Timers::Id never = timers.Start(60000, {});
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls with a limit of ten seconds, so a timer that fails to fire ends in a failed check and
    // not in a hang.
    while (timers.QueuedCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(timers.QueuedCount(), 1u);
    EXPECT_TRUE(timers.RunOne());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(timers.Stop(never));
}

}  // namespace
}  // namespace mortwake
