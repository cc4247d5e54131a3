/*
 * Drives animators through a stepped world and reads the results back from scene objects,
 * component fields and behaviours. Graphs are parsed from inline JSON by ReadGraph, which hands
 * the reader Clip as its source of clips, so most tests need no files. The fixture builds one
 * small tree and clears the fault count, and its clips last one second, so a time in seconds is
 * also the fraction played. The template test does without the fixture: it writes a model and a
 * graph to a temporary folder and loads them through the resource cache.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/animator_graph_reader.h"
#include "engine/anim/animator_system.h"
#include "engine/anim/test_model.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

/// A component with a method that animation events call by name.
class Striker : public Component {
public:
    // Keeps the argument of each call in order, so a test sees both how often an event fired and
    // what it passed.
    std::vector<int> blows;
    int steps = 0;
    void Hit(int power) { blows.push_back(power); }
    void Step() { ++steps; }
};

/// Stands in for a camera and a widget: described fields that clips write, whole or in part.
class Lens : public Component {
public:
    float fieldOfView = 60;
    // Neither default is a value the clips give at the checked times, so an x still at 5 shows
    // that writing y alone left it untouched.
    Vec2 offset{5, 6};
    Color tint = Color::White();
};

/// A behaviour made by type name for each animator.
class Counter : public StateBehaviour {
public:
    int exits = 0;
    void OnExit(AnimatorPlayer&, const AnimatorStateInfo&) override { ++exits; }
};

/// A behaviour whose fields the graph sets.
class Tally : public StateBehaviour {
public:
    // The defaults differ from what the graph sets (4 and true), which tells a behaviour that was
    // filled in from one that was not.
    int step = 1;
    bool loud = false;
};

}  // namespace

// These descriptions supply the names the test data uses: event methods such as "Hit", clip fields
// such as "Lens.offset.y", and behaviour types such as "Tally" with their fields.
DESCRIBE(Striker, Component, METHODS(Hit, Step));
DESCRIBE(Tally, StateBehaviour, FIELDS(step, loud));
DESCRIBE(Lens, Component, FIELDS(fieldOfView, offset, tint));
DESCRIBE(Counter, StateBehaviour);

namespace {

// The clip source for the graph reader. An unknown model or clip name gives null rather than an
// empty clip.
std::shared_ptr<const AnimationClip> Clip(std::string_view model, std::string_view name) {
    if (model != "Models/Test") return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(name);
    auto channel = [](std::string target, ClipChannel::Property property, std::string field,
                      std::vector<float> values) {
        ClipChannel made;
        made.target = std::move(target);
        made.property = property;
        made.field = std::move(field);
        // Two keys, at 0 and 1 s, for each channel. The values must therefore hold two whole keys:
        // 8 floats for a rotation, 6 for a position, 2 for a single float.
        made.times = {0, 1};
        made.values = std::move(values);
        return made;
    };
    using P = ClipChannel::Property;
    if (name == "Swing") {
        // Keys are x, y, z, w: from no turn to 90 degrees about y, so half way is 45 degrees.
        clip->AddChannel(channel("Spine", P::Rotation, "", {0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f}));
        clip->AddChannel(channel("Cam", P::Float, "Lens.fieldOfView", {60, 40}));
        // One part of a vector is written by itself, going from 0 to 100, and x has no channel
        // here.
        clip->AddChannel(channel("Cam", P::Float, "Lens.offset.y", {0, 100}));
        clip->AddChannel(channel("Cam", P::Float, "Lens.tint.a", {1, 0}));
        clip->AddChannel(channel("Cam", P::Float, "Lens.tint.q", {1, 0}));  // no such part: left out
    } else if (name == "Walk") {
        clip->AddChannel(channel("Hips", P::Position, "", {0, 1, 0, 0, 1, 2}));
    } else if (name == "Door") {
        // An empty target means the animator's own object, which lets a plain object without
        // children be animated.
        clip->AddChannel(channel("", P::Position, "", {0, 0, 0, 0, 3, 0}));
    } else {
        return nullptr;
    }
    return clip;
}

// A failed read prints the reader's errors but does not stop the test; the caller then gets null.
std::shared_ptr<AnimatorGraph> ReadGraph(std::string_view text) {
    AnimatorGraphReader reader(Clip, nullptr);
    auto graph = reader.Read("Animators/Test", text);
    EXPECT_TRUE(graph) << ::testing::PrintToString(reader.Errors());
    return graph;
}

// Members are built in the order written, so the world must come first and each parent before its
// child. The constructor body runs after them, so faults are counted from a finished tree.
class AnimatorTest : public ::testing::Test {
protected:
    World world;
    SceneObject& soldier = world.CreateObject("Soldier");
    SceneObject& hips = soldier.AddChild("Armature").AddChild("Hips");
    SceneObject& spine = hips.AddChild("Spine");
    Striker& striker = soldier.AddComponent<Striker>();
    Lens& lens = spine.AddChild("Cam").AddComponent<Lens>();

    AnimatorTest() { fault::Reset(); }
    // Frames of 0.1 s: Step(5) plays half a second at normal speed.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.1f);
    }
};

TEST_F(AnimatorTest, PosesBonesAndFieldsAndCallsEventMethodsByNameOncePerLoop) {
    hips.SetLocalPosition({0, 1, 0});
    Animator& animator = soldier.AddComponent<Animator>();
    animator.SetGraph(ReadGraph(R"({"model": "Models/Test",
        "clips": {"Swing": {"events": [{"time": 0.5, "method": "Hit", "int": 3}, {"time": 0.9, "method": "Step"}]},
                  "Walk": {"curves": {"Cam:Lens.offset.x": [[0, 10], [1, 20]]}}},
        "layers": [{"name": "BaseLayer", "states": {"Swing": {"loop": true, "behaviours": ["Counter"]},
                                                   "Walk": {"loop": true}}}]})"));
    // The tree has no object for the chest, so that bone is null, while Spine is found under its
    // own name.
    EXPECT_EQ(nullptr, animator.HumanBoneObject(HumanBone::Chest));
    EXPECT_EQ(&spine, animator.HumanBoneObject(HumanBone::Spine));
    Step(5);  // the animation phase runs with no camera anywhere
    EXPECT_NEAR(45, math::Angle(math::kForward, spine.LocalRotation() * math::kForward), 0.5f);
    // Half way from 60 to 40. The other fields follow the same sum: y is 50 and alpha is 0.5.
    EXPECT_NEAR(50, lens.fieldOfView, 1e-3f);
    EXPECT_NEAR(50, lens.offset.y, 1e-3f);
    EXPECT_NEAR(5, lens.offset.x, 1e-6f);
    EXPECT_NEAR(0.5f, lens.tint.a, 1e-4f);
    EXPECT_NEAR(1, lens.tint.r, 1e-6f);
    // The event at 0.5 has been called by the frame that arrives at 0.5, and the one at 0.9 has
    // not.
    EXPECT_EQ(std::vector<int>{3}, striker.blows);
    EXPECT_EQ(0, striker.steps);

    animator.SetSpeed(3);
    Step(5);  // 0.5 .. 2.0 passes 0.9, 1.5 and 1.9
    // One new blow, from 1.5. The event at 0.5, where this stretch begins, is not called a second
    // time.
    EXPECT_EQ((std::vector<int>{3, 3}), striker.blows);
    EXPECT_EQ(2, striker.steps);
    animator.Play("Walk");
    // Play leaves the old state at once: OnExit has run before the next step.
    EXPECT_EQ(1, animator.GetBehaviour<Counter>()->exits);
    Step(1);
    // The speed is still 3, so one frame plays 0.3 s, and 0.3 of the way from z 0 to z 2 is 0.6.
    EXPECT_NEAR(0.6f, hips.LocalPosition().z, 1e-4f);
    EXPECT_NEAR(13, lens.offset.x, 1e-4f);  // the graph's curve for the walk, 0.3 of the way
    EXPECT_EQ(0, fault::Count());
}

TEST_F(AnimatorTest, AGraphSetsTheFieldsOfTheBehavioursItNames) {
    Animator& animator = soldier.AddComponent<Animator>();
    animator.SetGraph(ReadGraph(R"({"model": "Models/Test",
        "layers": [{"name": "BaseLayer", "states": {
            "Swing": {"behaviours": [{"type": "Tally", "step": 4, "loud": true}, "Tally"]},
            "Walk": {"behaviours": [{"type": "Tally", "stride": 2}]}}}]})"));
    std::vector<Tally*> made;
    // A behaviour of another type would come out as null here, so the reads below rely on the
    // graph naming nothing but Tally.
    for (const auto& behaviour : animator.Behaviours()) made.push_back(dynamic_cast<Tally*>(behaviour.get()));
    // Stops the test on a wrong count, since the lines below index the list. Each mention in the
    // graph makes its own instance, even twice in one state.
    ASSERT_EQ(3u, made.size());
    EXPECT_EQ(4, made[0]->step);
    EXPECT_TRUE(made[0]->loud);
    EXPECT_EQ(1, made[1]->step);  // named alone: its defaults
    EXPECT_EQ(1, made[2]->step);  // an unknown field is logged and the rest kept
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessCodeTakesIt) {
    soldier.SetPosition({10, 0, 0});
    Animator& animator = soldier.AddComponent<Animator>();
    animator.applyRootMotion = true;
    animator.SetGraph(ReadGraph(R"({"model": "Models/Test",
        "layers": [{"name": "BaseLayer", "states": {"Walk": {"loop": true}}}]})"));
    Step(5);
    // Half of the walk's 2 units along z goes to the object, added to where it stood. The hips
    // keep z 0 and their height of 1.
    EXPECT_NEAR(1, soldier.Position().z, 1e-4f);
    EXPECT_NEAR(10, soldier.Position().x, 1e-4f);
    EXPECT_NEAR(0, hips.LocalPosition().z, 1e-4f);
    EXPECT_NEAR(1, hips.LocalPosition().y, 1e-4f);
    Vec3 taken{0};
    // With a handler set, the motion is handed over instead of applied. The lambda refers to a
    // local, so no step may run after the test body ends.
    animator.onRootMotion = {&striker, [&](const Vec3& delta, const Quat&) { taken += delta; }};
    Step(5);
    EXPECT_NEAR(1, soldier.Position().z, 1e-4f);
    // These frames bring the clip to its end, where it loops. The sum is still 1, from z 1 to z 2,
    // with no jump back to the start.
    EXPECT_NEAR(1, taken.z, 1e-4f);
}

TEST_F(AnimatorTest, MovesPlainObjectsAndSwapsGraphsAtRunTime) {
    SceneObject& door = world.CreateObject("Door");
    door.SetLocalPosition({5, 0, 0});
    Animator& animator = door.AddComponent<Animator>();
    animator.SetGraph(ReadGraph(R"({"model": "Models/Test",
        "layers": [{"name": "BaseLayer", "states": {"Door": {}}}]})"));
    Step(5);
    EXPECT_NEAR(1.5f, door.LocalPosition().y, 1e-4f);
    EXPECT_NEAR(0, door.LocalPosition().x, 1e-4f);  // the clip owns the whole position

    Animator& soldierAnimator = soldier.AddComponent<Animator>();
    soldierAnimator.SetGraph(ReadGraph(R"({"model": "Models/Test",
        "layers": [{"name": "BaseLayer", "states": {"Swing": {}}}]})"));
    Step(5);
    // Checks that the swing really moved the lens; otherwise the return to 60 below would prove
    // nothing.
    ASSERT_NEAR(50, lens.fieldOfView, 1e-3f);
    // No step follows the swap, so SetGraph itself has to put the old graph's bones and fields
    // back and enter the new state.
    ASSERT_TRUE(soldierAnimator.SetGraph(ReadGraph(R"({"model": "Models/Test",
        "layers": [{"name": "BaseLayer", "states": {"Walk": {}}}]})")));
    EXPECT_NEAR(60, lens.fieldOfView, 1e-3f);  // what the old graph moved is back at its rest
    EXPECT_NEAR(0, math::Angle(math::kForward, spine.LocalRotation() * math::kForward), 1e-3f);
    EXPECT_EQ("Walk", soldierAnimator.CurrentStateName());
    EXPECT_EQ(2u, world.Get<AnimatorSystem>().Count());
    soldier.SetActive(false);
    // Deactivating the object takes its animator out of the system at once, without a step.
    EXPECT_EQ(1u, world.Get<AnimatorSystem>().Count());
}

TEST(AnimatorTemplate, ATemplateNamesTheGraphAndEachCopyAnimatesItsOwnTree) {
    mortwake::testing::TempFolder folder;
    auto write = [&](std::string_view relative, std::string_view text) { folder.Write(relative, text); };
    write("Resources/Models/Runner.gltf", TestModelText());
    write("Resources/Animators/Runner.animator.json", R"({"model": "Models/Runner",
        "layers": [{"name": "BaseLayer", "states": {"Run": {"loop": true}}}]})");
    // The resource base must point at the folder before anything is loaded, and the cache is
    // emptied so that an earlier result cannot answer for these paths.
    Files::SetResourceBase(folder.Path());
    Resources::ClearCache();
    fault::Reset();
    {
        // Lives in an inner block so that the world and its animators are gone before the cache is
        // emptied at the end.
        World world;
        std::vector<std::string> errors;
        // No world is passed in, yet both trees join the one above, as the count of two shows.
        SceneObject* runner = Template::InstantiateJson(*Json::Parse(R"({
            "Animator": {"graph": "Animators/Runner"},
            "children": {"Hips": {}}})"),
                                                        "Templates/Runner", nullptr, &errors);
        ASSERT_TRUE(runner) << ::testing::PrintToString(errors);
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        // Copied before the first step, so both animators start from time 0 and should reach the
        // same pose, each on its own Hips.
        SceneObject* copy = Template::Copy(*runner);
        ASSERT_TRUE(copy);
        world.Step(0.25f);  // half way through the run: x from 1 to 2, mirrored
        for (SceneObject* object : {runner, copy}) {
            EXPECT_NEAR(-1.5f, object->Find("Hips")->LocalPosition().x, 1e-4f) << object->Name();
        }
        EXPECT_EQ(2u, world.Get<AnimatorSystem>().Count());
        EXPECT_EQ(0, fault::Count());
    }
    // Keeps a later test from being handed the runner that was loaded here.
    Resources::ClearCache();
}

}  // namespace
}  // namespace mortwake
