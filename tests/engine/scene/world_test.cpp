/*
 * Checks when a world calls its components' hooks, in which order, and what happens when objects
 * are switched, moved or destroyed along the way. Recorder components write a line such as
 * "a.Frame" into a shared journal, Step runs frames, and Take hands back the lines written since
 * the last Take, limited to certain hooks where names are given. Comparing whole lists checks
 * order as well as presence, so tests that do not care about their setup call Take once to drop
 * its lines.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/scene/recorder.h"
#include "engine/scene/time.h"

namespace mortwake::testing {
namespace {

using WorldTest = SceneTest;

TEST_F(WorldTest, WakeAndEnableRunInsideTheAddAndStartWaitsForTheFrame) {
    SceneObject& object = world.CreateObject("A");
    Add(object, "a");
    // Both hooks have run before a frame was stepped. Start is absent and comes with the first
    // frame, ahead of Frame.
    EXPECT_EQ(Take(), (Lines{"a.Wake", "a.Enable"}));
    Step();
    EXPECT_EQ(Take({"Start", "Frame"}), (Lines{"a.Start", "a.Frame"}));
    Step();
    EXPECT_EQ(Take({"Start", "Frame"}), (Lines{"a.Frame"}));
}

TEST_F(WorldTest, TheObjectCountFallsBackOnceDestroyedObjectsAreFreedAtTheFrameEnd) {
    // The count covers the whole process, so the test looks at the difference and not at the
    // number itself.
    const std::int64_t before = Object::Count();
    SceneObject& parent = world.CreateObject("A");
    Add(parent, "a");
    Add(world.CreateObject("B", &parent), "b");
    EXPECT_EQ(before + 4, Object::Count()) << "two objects and their two components";
    // Destroying the parent takes the child and both components along, which is why the count
    // later drops by four.
    world.Destroy(parent);
    EXPECT_EQ(before + 4, Object::Count()) << "the memory stays until the frame ends";
    Step();
    EXPECT_EQ(before, Object::Count());
}

TEST_F(WorldTest, AnInactiveObjectWakesAtItsFirstActivationAndCanBeCalledBefore) {
    SceneObject& object = world.CreateObject("A");
    object.SetActive(false);
    // Adding to an inactive object calls no hook. The component exists and can be found, but has
    // not woken.
    Recorder& recorder = Add(object, "a");
    recorder.label = "a";  // A field set before activation: a call on a component that has not woken.
    Step();
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(object.GetComponent<Recorder>(), &recorder);
    object.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a.Wake", "a.Enable"}));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a.Disable", "a.Enable"})) << "wakes once only";
}

TEST_F(WorldTest, EnableAndDisableReachAllDescendantsThatAreActiveThemselves) {
    SceneObject& root = world.CreateObject("Root");
    SceneObject& child = root.AddChild("Child");
    SceneObject& grandchild = child.AddChild("Grandchild");
    SceneObject& off = root.AddChild("Off");
    Add(root, "root");
    Add(grandchild, "grand");
    off.SetActive(false);
    Add(off, "off");
    // Drops the wake and enable lines of the setup.
    Take();

    root.SetActive(false);
    // The parent comes before its descendants. The object between them has no recorder but passes
    // the change on.
    EXPECT_EQ(Take(), (Lines{"root.Disable", "grand.Disable"}));
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    // ActiveSelf is the object's own switch and stays true. ActiveInHierarchy also depends on the
    // objects above.
    EXPECT_TRUE(grandchild.ActiveSelf());
    root.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"root.Enable", "grand.Enable"})) << "the inactive child stays asleep";
    EXPECT_FALSE(off.ActiveInHierarchy());

    // A component switched off alone is not enabled by its object's activation.
    grandchild.GetComponent<Recorder>()->SetEnabled(false);
    root.SetActive(false);
    root.SetActive(true);
    // The first line comes from switching the component off. The two activations after it reach
    // the root's recorder alone.
    EXPECT_EQ(Take(), (Lines{"grand.Disable", "root.Disable", "root.Enable"}));
}

TEST_F(WorldTest, MovingUnderAnInactiveParentDisables) {
    SceneObject& off = world.CreateObject("Off");
    off.SetActive(false);
    SceneObject& object = world.CreateObject("A");
    Add(object, "a");
    Take();
    // The object's own switch is not touched; the new parent alone decides, so moving back to the
    // root enables it again without another wake.
    object.SetParent(&off);
    EXPECT_EQ(Take(), Lines{"a.Disable"});
    object.SetParent(nullptr);
    EXPECT_EQ(Take(), Lines{"a.Enable"});
}

TEST_F(WorldTest, PhasesRunInOrder) {
    SceneObject& object = world.CreateObject("A");
    Recorder& recorder = Add(object, "a");
    recorder.onHook = [](Recorder& self, const std::string& hook) {
        if (hook != "Start") return;
        // The routine takes its recorder as a parameter instead of capturing it. A coroutine
        // copies its parameters into its own frame, whereas captures live in the lambda object,
        // which is gone once this statement ends.
        self.StartRoutine([](Recorder* r) -> Routine {
            co_await NextFrame();
            Recorder::Journal().push_back(r->label + ".Routine");
            co_await EndOfFrame();
            Recorder::Journal().push_back(r->label + ".EndOfFrame");
            // Ends the component from inside its own routine. Disable and Destroy still follow in
            // the same frame, after the end-of-frame resumption.
            Destroy(*r);
        }(&self));
    };
    Take();
    Step(2);
    // NextFrame resumes in the second frame between Frame and AfterFrame, and EndOfFrame after
    // Gui. Start comes ahead of the first FixedStep.
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.FixedStep", "a.Frame", "a.AfterFrame", "a.Gui",  // first frame
                             "a.FixedStep", "a.Frame", "a.Routine", "a.AfterFrame", "a.Gui", "a.EndOfFrame",
                             "a.Disable", "a.Destroy"}));
}

TEST_F(WorldTest, ComponentsRunByOrderThenByWhenTheyWereEnabled) {
    struct Case {
        std::vector<std::pair<std::string, int>> added;
        Lines frames;
    };
    // Lower orders run first and equal ones by the time they were enabled: with a at 1, b at 0 and
    // c at 1 the result is b, a, c.
    for (const Case& c : {Case{{{"a", 0}, {"b", 0}, {"c", 0}}, {"a.Frame", "b.Frame", "c.Frame"}},
                          Case{{{"a", 5}, {"b", -1}, {"c", 0}}, {"b.Frame", "c.Frame", "a.Frame"}},
                          Case{{{"a", 1}, {"b", 0}, {"c", 1}}, {"b.Frame", "a.Frame", "c.Frame"}}}) {
        // A world of its own per case, so recorders from earlier cases do not add lines.
        World caseWorld;
        for (const auto& [label, order] : c.added) Add(caseWorld.CreateObject(label), label, order);
        caseWorld.Step(0.01f);
        EXPECT_EQ(Take({"Frame"}), c.frames);
    }

    // Re-enabling moves a component behind its equals.
    SceneObject& object = world.CreateObject("O");
    Recorder& a = Add(object, "a");
    Add(object, "b");
    a.SetEnabled(false);
    a.SetEnabled(true);
    Step();
    EXPECT_EQ(Take({"Frame"}), (Lines{"b.Frame", "a.Frame"}));
}

TEST_F(WorldTest, ListsMayChangeWhileTheyAreWalked) {
    SceneObject& object = world.CreateObject("O");
    Recorder& a = Add(object, "a");
    Recorder& b = Add(object, "b");
    Add(object, "c");
    Step();
    Take();
    // During its frame, a destroys b at once, disables c's object's... c itself, and adds d.
    bool done = false;
    a.onHook = [&](Recorder&, const std::string& hook) {
        if (hook != "Frame" || done) return;
        done = true;
        DestroyImmediate(b);
        // The last recorder on the object is c; its turn in this frame had not come yet.
        object.GetComponents<Recorder>().back()->SetEnabled(false);
        Add(world.CreateObject("D"), "d");
    };
    Step();
    // Neither b nor c gets its Frame, although both were due when the frame began. The new d wakes
    // at once but waits with Start and Frame.
    EXPECT_EQ(Take({"Frame", "Start", "Destroy", "Disable", "Wake"}),
              (Lines{"a.Frame", "b.Disable", "b.Destroy", "c.Disable", "d.Wake"}));
    Step();
    // d's Start runs before the Frame of a, so a new component has started before the next round
    // of Frame calls begins.
    EXPECT_EQ(Take({"Frame", "Start"}), (Lines{"d.Start", "a.Frame", "d.Frame"}));
}

TEST_F(WorldTest, DestroyWaitsForTheEndOfTheFrame) {
    SceneObject& object = world.CreateObject("A");
    SceneObject& child = object.AddChild("Child");
    Add(object, "a");
    Add(child, "child");
    // References of this kind notice the end of their object, so they can be asked after the step.
    Ref<SceneObject> ref(object);
    Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
    Step();
    Take();
    object.GetComponent<Recorder>()->onHook = [](Recorder& self, const std::string& hook) {
        if (hook == "Frame") Destroy(self.Owner());
    };
    Step();
    // The destroyed tree still finishes its frame, Gui included. Then Disable runs for the whole
    // tree before the first Destroy.
    EXPECT_EQ(Take({"Frame", "Gui", "Disable", "Destroy"}),
              (Lines{"a.Frame", "child.Frame", "a.Gui", "child.Gui", "a.Disable", "child.Disable", "a.Destroy",
                     "child.Destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    // Using a dead reference throws instead of reaching into freed memory.
    EXPECT_THROW(ref->Name(), DeadReference);
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(WorldTest, DestroyImmediateEndsAtOnceAndCodeGoesOn) {
    SceneObject& object = world.CreateObject("A");
    Recorder& recorder = Add(object, "a");
    Step();
    Take();
    std::string after;
    recorder.onHook = [&](Recorder& self, const std::string& hook) {
        if (hook != "Frame") return;
        // The object ends while its own hook is on the stack. Disable and Destroy run inside this
        // call, and the rest of the hook then carries on.
        DestroyImmediate(self.Owner());
        after = self.label + (self.IsAlive() ? " alive" : " ended");  // Its memory is still there.
    };
    Step();
    EXPECT_EQ(after, "a ended");
    // An ended component gets no further hooks, so AfterFrame of the same frame is missing.
    EXPECT_EQ(Take({"Disable", "Destroy", "AfterFrame"}), (Lines{"a.Disable", "a.Destroy"}));
}

TEST_F(WorldTest, AFaultStopsOneHookAndNamesTheObject) {
    SceneObject& object = world.CreateObject("Root").AddChild("Faulty");
    Add(object, "bad").onHook = [](Recorder&, const std::string& hook) {
        if (hook == "Frame") throw std::runtime_error("broken");
    };
    Add(world.CreateObject("Other"), "good");
    Step();
    EXPECT_EQ(fault::Count(), 1);
    // The exception ends this one hook call. The other component runs its Frame as usual, and the
    // faulty one still gets its AfterFrame.
    EXPECT_EQ(Take({"Frame", "AfterFrame"}), (Lines{"bad.Frame", "good.Frame", "bad.AfterFrame", "good.AfterFrame"}));
    // The path joins object names with slashes and puts the component's type after a colon.
    EXPECT_EQ(object.GetComponent<Recorder>()->Path(), "Root/Faulty:testing::Recorder");
    fault::Reset();
}

TEST_F(WorldTest, FixedStepsAccumulateAndAPausedGameStillFrames) {
    struct Case {
        float scale, step;
        int frames, fixedSteps;
    };
    // A fixed step is 0.02 s of scaled time: four frames of 0.01 give 0.04 s and so 2 steps, two
    // of 0.05 give 5, and four of 0.02 at half scale again 2. At scale 0 none run while frames go
    // on, and a frame of 10 s is cut off at the maximum per frame.
    for (const Case& c : {Case{1, 0.02f, 5, 5}, Case{1, 0.01f, 4, 2}, Case{1, 0.05f, 2, 5}, Case{0.5f, 0.02f, 4, 2},
                          Case{0, 0.02f, 3, 0}, Case{1, 10, 1, Time::kMaxFixedStepsPerFrame}}) {
        World caseWorld;
        Add(caseWorld.CreateObject("A"), "a");
        Time::SetScale(c.scale);
        for (int i = 0; i < c.frames; ++i) caseWorld.Step(c.step);
        auto lines = Take({"FixedStep", "Frame"});
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.FixedStep"), c.fixedSteps) << c.scale << " " << c.step;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.Frame"), c.frames);
        // In the 10 s case this is still 10: the limit cuts the number of fixed steps, not the
        // frame's delta.
        EXPECT_FLOAT_EQ(Time::Delta(), c.step * c.scale);
        EXPECT_FLOAT_EQ(Time::UnscaledDelta(), c.step);
    }
}

TEST_F(WorldTest, FindsByPathNameTagAndType) {
    SceneObject& hud = world.CreateObject("Hud");
    // Three roots share one name and the middle one is inactive, so a search by name has to choose
    // between them.
    SceneObject& hidden = world.CreateObject("Hud");
    hidden.SetActive(false);
    world.CreateObject("Hud");
    SceneObject& bar = hud.AddChild("Bar");
    SceneObject& fill = bar.AddChild("Fill");
    bar.SetActive(false);
    fill.SetTag("Player");
    Recorder& recorder = Add(fill, "fill");

    EXPECT_EQ(world.Find("Hud/Bar/Fill"), &fill) << "through an inactive child";
    EXPECT_EQ(world.Find("Hud"), &hud) << "the first active root";
    EXPECT_EQ(world.Find("Hud/Nothing"), nullptr);
    SceneObject& menu = world.CreateObject("Menu").AddChild("Pages").AddChild("Shop");
    SceneObject& buy = menu.AddChild("Buy");
    buy.SetActive(false);
    // A path whose first name is no root starts at an active object further down. The names after
    // it may belong to inactive objects, as Buy does.
    EXPECT_EQ(world.Find("Shop/Buy"), &buy) << "the first name below the roots";
    EXPECT_EQ(world.Find("Buy"), nullptr) << "the first name is active";
    EXPECT_EQ(world.Find("Bar/Fill"), nullptr) << "below an inactive object";
    // Searching from an object does not mind that Bar is inactive, unlike the searches from the
    // world just before and after.
    EXPECT_EQ(hud.FindDeep("Fill"), &fill);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr) << "inactive";
    EXPECT_EQ(world.FindComponent<Recorder>(), nullptr);
    // The argument includes components on inactive objects.
    EXPECT_EQ(world.FindComponent<Recorder>(true), &recorder);
    bar.SetActive(true);
    EXPECT_EQ(world.FindWithTag("Player"), &fill);
    // The search upwards begins with the object itself, which holds the recorder here.
    EXPECT_EQ(fill.GetComponentInParent<Recorder>(), &recorder);
    EXPECT_EQ(hud.GetComponentInChildren<Recorder>(), &recorder);
    EXPECT_EQ(fill.Path(), "Hud/Bar/Fill");
}

TEST_F(WorldTest, AComponentIsFoundWhileItWakes) {
    struct Seeker : Component {
        Recorder* seen = nullptr;
        void OnWake() override { seen = Owner().GetComponent<Recorder>(); }
    };
    struct Waker : Recorder {};
    SceneObject& object = world.CreateObject("A");
    object.SetActive(false);
    // Added ahead of the recorder while the object is inactive, so neither wakes until SetActive.
    // By then both are on the object and can find one another.
    Seeker& seeker = object.AddComponent<Seeker>();
    Recorder& recorder = Add(object, "r");
    object.SetActive(true);
    EXPECT_EQ(seeker.seen, &recorder);
}

TEST_F(WorldTest, LoadingDestroysAllButTheKeptRoots) {
    SceneObject& kept = world.CreateObject("Kept");
    SceneObject& keptChild = kept.AddChild("Child");
    world.CreateObject("Gone");
    // The mark is put on a child but keeps its root, and so the tree around it.
    world.KeepAcrossLoads(keptChild);
    world.DestroySceneObjects();
    // Runs a frame so that the objects destroyed by the call above are out of the list of roots.
    Step();
    ASSERT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0].get(), &kept);
}

TEST_F(WorldTest, SystemsAreMadeOnFirstUseAndHearTheirPhases) {
    struct Heard : System {
        // Listed against the order of the frame on purpose: the world runs Input before Drawing
        // whatever the order given here.
        std::vector<Phase> Phases() const override { return {Phase::Drawing, Phase::Input}; }
        void Run(Phase phase) override { heard.push_back(phase); }
        std::vector<Phase> heard;
    };
    // TryGet does not create the system. Get does so on the first call and returns the same one
    // afterwards.
    EXPECT_EQ(world.TryGet<Heard>(), nullptr);
    Heard& system = world.Get<Heard>();
    EXPECT_EQ(&world.Get<Heard>(), &system);
    Step();
    EXPECT_EQ(system.heard, (std::vector<Phase>{Phase::Input, Phase::Drawing}));
}

}  // namespace
}  // namespace mortwake::testing
