/*
 * Runs small coroutines on a Recorder component and checks when they resume and when their frames
 * are destroyed. StartRoutine runs a routine to its first wait, and after that the steps of the
 * world drive it. Each routine reports into a Trace owned by the test, and some also hold an
 * Unwind that writes to the Trace when the frame goes. The Trace must therefore outlive the
 * routine, so a routine that has not ended by itself is stopped before its Trace leaves scope.
 */
#include "engine/scene/routine.h"

#include <gtest/gtest.h>

#include "engine/scene/recorder.h"
#include "engine/scene/routine_runner.h"

namespace mortwake::testing {
namespace {

/// Counts what a routine got to, and whether its frame was destroyed.
struct Trace {
    int steps = 0;
    int64_t lastFrame = -1;
    bool unwound = false;
};

/// Sets `unwound` when the coroutine's frame is destroyed, however it ends.
struct Unwind {
    Trace* trace;
    ~Unwind() { trace->unwound = true; }
};

// `steps` is 1 plus the number of waits that have ended, so it stops at 4. The arguments are
// copied into the coroutine's frame, but what `trace` points to is not.
Routine Waits(Trace* trace, int kind, double seconds) {
    Unwind unwind{trace};
    trace->steps = 1;
    for (int i = 0; i < 3; ++i) {
        switch (kind) {
            case 0: co_await NextFrame(); break;
            case 1: co_await Seconds(seconds); break;
            case 2: co_await RealSeconds(seconds); break;
            default: co_await EndOfFrame(); break;
        }
        ++trace->steps;
        trace->lastFrame = Time::Frame();
    }
}

class RoutineTest : public SceneTest {
protected:
    SceneObject& object = world.CreateObject("A");
    Recorder& owner = Add(object, "a");
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenByFrames) {
    // Seconds(0.05) ends on the third frame, at 0.06 s, so 3 frames give 2 steps and 9 give 4. A
    // wait of 0 seconds still takes a frame. At scale 0 Seconds never ends, while
    // RealSeconds(0.03) ends every second frame: 4 frames give 3 steps.
    struct Case {
        int kind;
        double seconds;
        float scale;
        int frames;
        int steps;
    };
    // Frames are 0.02 s apart.
    for (const Case& c : {Case{0, 0, 1, 2, 3}, Case{1, 0, 1, 2, 3}, Case{1, 0.05, 1, 3, 2}, Case{1, 0.05, 1, 9, 4},
                          Case{1, 0.01, 0, 5, 1}, Case{2, 0.03, 0, 4, 3}, Case{3, 0, 1, 0, 1}, Case{3, 0, 1, 2, 3}}) {
        Trace trace;
        Time::SetScale(c.scale);
        owner.StartRoutine(Waits(&trace, c.kind, c.seconds));
        EXPECT_EQ(trace.steps, 1);
        Step(c.frames);
        EXPECT_EQ(trace.steps, c.steps) << c.kind << " " << c.seconds << " " << c.frames;
        owner.StopAllRoutines();
        // Holds for routines stopped in the middle of a wait as well as for the one that ran to
        // its end.
        EXPECT_TRUE(trace.unwound);
        Time::SetScale(1);
    }
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    for (bool destroy : {false, true}) {
        SceneObject& parent = world.CreateObject("P");
        // The routine belongs to a child, so ending it depends on the parent's change reaching
        // down.
        Recorder& child = Add(parent.AddChild("C"), "c");
        Trace trace;
        child.StartRoutine(Waits(&trace, 0, 0));
        Step();
        if (destroy) {
            Destroy(parent);
            // Destruction gets a step to take effect; deactivation has to end the routine at once.
            Step();
        } else {
            parent.SetActive(false);
        }
        EXPECT_TRUE(trace.unwound) << destroy;
        EXPECT_EQ(world.Routines().Count(), 0);
        if (!destroy) {
            parent.SetActive(true);
            Step(3);
            EXPECT_EQ(trace.steps, 2) << "a routine does not come back with its object";
        }
    }
}

TEST_F(RoutineTest, ADisabledComponentKeepsItsRoutines) {
    Trace trace;
    owner.StartRoutine(Waits(&trace, 0, 0));
    owner.SetEnabled(false);
    Step();
    EXPECT_EQ(trace.steps, 2);
    owner.StopAllRoutines();
}

TEST_F(RoutineTest, AnInactiveObjectRefusesToStartOne) {
    object.SetActive(false);
    Trace trace;
    EXPECT_FALSE(owner.StartRoutine(Waits(&trace, 0, 0)));
    Step();
    // Calling Waits runs none of its body, so a refused routine leaves `steps` at 0.
    EXPECT_EQ(trace.steps, 0);
    EXPECT_EQ(world.Routines().Count(), 0);
}

TEST_F(RoutineTest, StopsOneOrAll) {
    Trace first, second;
    RoutineId id = owner.StartRoutine(Waits(&first, 0, 0));
    owner.StartRoutine(Waits(&second, 0, 0));
    owner.StopRoutine(id);
    Step();
    EXPECT_EQ(first.steps, 1);
    EXPECT_EQ(second.steps, 2);
    owner.StopAllRoutines();
    EXPECT_TRUE(second.unwound);
}

Routine EndsItsOwnObject(Recorder* self, Trace* trace, bool fault) {
    Unwind unwind{trace};
    co_await NextFrame();
    ++trace->steps;
    if (fault) throw std::runtime_error("broken");
    // The frame cannot be destroyed while its own code is running, so the routine goes on to the
    // next wait and is ended there; the last increment is never reached.
    self->Owner().SetActive(false);
    ++trace->steps;  // Runs on until the next wait.
    co_await NextFrame();
    ++trace->steps;
}

TEST_F(RoutineTest, MayEndItsOwnObjectOrFault) {
    for (bool fault : {false, true}) {
        // The first pass leaves the object inactive, and an inactive object would refuse the
        // second routine.
        object.SetActive(true);
        Trace trace;
        owner.StartRoutine(EndsItsOwnObject(&owner, &trace, fault));
        Step(3);
        EXPECT_EQ(trace.steps, fault ? 1 : 2);
        EXPECT_TRUE(trace.unwound);
        // The pass without a fault comes first, because the count is not reset between the two.
        EXPECT_EQ(fault::Count(), fault ? 1 : 0);
    }
    fault::Reset();
}

struct Flag : Pending {
    bool done = false;
    bool IsDone() const override { return done; }
};

Routine AwaitsFlag(const Flag* flag, Trace* trace) {
    co_await WaitFor(*flag);
    trace->steps = 1;
    trace->lastFrame = Time::Frame();
}

TEST_F(RoutineTest, WaitsForSomethingPending) {
    Flag flag;
    Trace trace;
    owner.StartRoutine(AwaitsFlag(&flag, &trace));
    Step(3);
    EXPECT_EQ(trace.steps, 0);
    flag.done = true;
    Step();
    // Three steps pass with the flag unset, so frame 4 is the first one on which the routine can
    // go on.
    EXPECT_EQ(trace.lastFrame, 4);
}

}  // namespace
}  // namespace mortwake::testing
