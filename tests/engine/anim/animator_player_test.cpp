/*
 * Drives an AnimatorPlayer through small graphs built in code and checks the pose, state, events
 * and root motion that come out. MakeClip, MakeRig and GraphBuilder supply the data, and
 * GraphBuilder hands out list indices that transitions, motions and states use to refer to one
 * another. A test fills the graph, passes it to SetGraph (mostly through the fixture's Start),
 * sets parameters and then steps time with Update. Clips mostly slide the hips along x at a known
 * rate, so a single coordinate shows both how far time has run and how motions were weighed.
 * EventLog and Recorder keep what the player reports, to compare counts and order.
 */
#include "engine/anim/animator_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/fault.h"

namespace mortwake {
namespace {

using Mode = AnimatorGraph::Condition::Mode;
using Type = AnimatorGraph::ParameterType;

// A clip of `seconds` whose only channel moves `target` along x from 0 to `travel`, one metre up.
std::shared_ptr<AnimationClip> MakeClip(std::string name, float seconds, std::string target = "Hips",
                                        float travel = 1) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    ClipChannel channel;
    channel.target = std::move(target);
    channel.times = {0, seconds};
    // Three floats for each key: (0, 1, 0) at time 0 and (travel, 1, 0) at the end. With a travel
    // of 1, the hips' x therefore equals the fraction of the clip played.
    channel.values = {0, 1, 0, travel, 1, 0};
    clip->AddChannel(channel);
    return clip;
}

// The spine of a humanoid with a right arm: Hips, Spine, Chest, RightUpperArm, RightLowerArm, RightHand, Head.
Rig MakeRig() {
    Rig rig;
    // Bones are numbered in the order they are added, and tests index poses with those numbers:
    // Hips is 0, Spine 1 and Head 6. Adding a bone anywhere but at the end shifts them.
    int hips = rig.AddBone("Hips", -1, {{0, 1, 0}});
    int spine = rig.AddBone("Spine", hips, {{0, 0.2f, 0}});
    int chest = rig.AddBone("Chest", spine, {{0, 0.2f, 0}});
    int upper = rig.AddBone("RightUpperArm", chest, {{0.2f, 0.2f, 0}});
    int lower = rig.AddBone("RightLowerArm", upper, {{0.3f, 0, 0}});
    rig.AddBone("RightHand", lower, {{0.3f, 0, 0}});
    rig.AddBone("Head", chest, {{0, 0.3f, 0}});
    // The rig's only float, so it is floats[0] in a pose; 60 is the value it has at rest.
    rig.AddFloat("Camera", "Camera.fieldOfView", 60);
    return rig;
}

/// Builds graphs by name for the tests.
struct GraphBuilder {
    std::shared_ptr<AnimatorGraph> graph = std::make_shared<AnimatorGraph>();

    GraphBuilder() {
        graph->source = "Test.json";
        // Layer 0 exists from the start, which is why State and ClipState can default to it.
        graph->layers.push_back({"BaseLayer"});
    }
    int Parameter(std::string name, Type type, float value = 0) {
        graph->parameters.push_back({std::move(name), type, value});
        // The index of the new entry, which conditions, blend trees and speedParameter use to name
        // a parameter.
        return static_cast<int>(graph->parameters.size()) - 1;
    }
    int Clip(std::shared_ptr<AnimationClip> clip) {
        graph->clips.push_back({clip->name, clip});
        return static_cast<int>(graph->clips.size()) - 1;
    }
    int ClipMotion(int clip) {
        // A state refers to a motion, not to a clip, so a clip needs this wrapper before a state
        // can play it.
        graph->motions.push_back({AnimatorGraph::Motion::Kind::Clip, clip});
        return static_cast<int>(graph->motions.size()) - 1;
    }
    AnimatorGraph::State& State(std::string name, int motion, bool loop, int layer = 0) {
        AnimatorGraph::State state;
        state.name = std::move(name);
        state.motion = motion;
        state.loop = loop;
        graph->layers[layer].states.push_back(state);
        // The reference points into the layer's vector. Adding another state to that layer may
        // move the elements, so use it within the same statement and index the layer again later.
        return graph->layers[layer].states.back();
    }
    // A state playing a clip of its own name.
    AnimatorGraph::State& ClipState(std::string name, float seconds, bool loop, int layer = 0) {
        return State(name, ClipMotion(Clip(MakeClip(name, seconds))), loop, layer);
    }
    // Time is a fraction of the clip, not seconds: 0.5 on a clip of 0.1 s fires 0.05 s into each
    // pass.
    void Event(int clip, float time, std::string method, int argument = 0) {
        graph->clips[clip].events.push_back({time, std::move(method), argument, "Test.json"});
    }
    int StateIndex(std::string_view name, int layer = 0) const { return graph->FindState(layer, name); }
};

// Makes a transition that waits on conditions alone, with no exit time. With a duration of 0 the
// target is the current state as soon as the transition is taken.
AnimatorGraph::Transition When(int to, std::vector<AnimatorGraph::Condition> conditions, float duration = 0) {
    AnimatorGraph::Transition transition;
    transition.to = to;
    transition.conditions = std::move(conditions);
    transition.duration = duration;
    return transition;
}

// Exit time counts passes of the state being left, so 1 means its end whatever the clip's length.
// Conditions may be added to the result afterwards, and then both must be met.
AnimatorGraph::Transition AtExit(int to, float exitTime, float duration = 0) {
    AnimatorGraph::Transition transition;
    transition.to = to;
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    transition.duration = duration;
    return transition;
}

/// Counts events by method and keeps their arguments.
struct EventLog : Object {
    std::map<std::string, int> counts;
    std::vector<int> arguments;
    void Hear(const AnimatorGraph::Event& event) {
        // Indexing the map creates a missing entry at 0, so a test can also read the count of a
        // method that was never heard.
        ++counts[event.method];
        // The argument is a variant; events holding something other than an int are counted but
        // add nothing to the arguments.
        if (auto* value = std::get_if<int>(&event.argument)) arguments.push_back(*value);
    }
};

/// Records what a state behaviour is told, as "Enter Name", "Exit Name@time".
struct Recorder : StateBehaviour {
    // Not owned. The recorders of one test share the vector, so it shows the order of calls across
    // states.
    std::vector<std::string>* lines;
    int updates = 0;
    explicit Recorder(std::vector<std::string>* into) : lines(into) {}
    void OnEnter(AnimatorPlayer&, const AnimatorStateInfo& info) override {
        lines->push_back("Enter " + std::string(info.name));
    }
    void OnUpdate(AnimatorPlayer&, const AnimatorStateInfo&) override { ++updates; }
    void OnExit(AnimatorPlayer&, const AnimatorStateInfo& info) override {
        // Two decimals keep rounding errors in the accumulated time out of the strings that tests
        // compare.
        lines->push_back(fmt::format("Exit {}@{:.2f}", info.name, info.normalizedTime));
    }
};

// Googletest builds a new fixture for each test, so graph, player and logs start fresh. The graph
// has to be complete before Start.
class AnimatorPlayerTest : public testing::Test {
protected:
    GraphBuilder build;
    AnimatorPlayer player;
    EventLog heard;
    Rig rig = MakeRig();
    std::vector<std::string> notices;

    void Start() {
        // A failed ASSERT returns from Start alone, not from the test that called it. The factory
        // knows only the name "Recorder" and gives null for other types.
        ASSERT_TRUE(player.SetGraph(build.graph, rig, [this](std::string_view type) {
            return type == "Recorder" ? std::make_unique<Recorder>(&notices) : nullptr;
        }));
        player.onEvent = {&heard, &EventLog::Hear};
    }
    // Bone 0 is Hips. The pose is worked out by Update, so after changing an input tests call
    // Update(0) to pose again without moving time.
    float HipsX() const { return player.CurrentPose().bones[0].position.x; }
};

TEST_F(AnimatorPlayerTest, EventsFireOnceForEveryLoopEvenWhenOneUpdateSpansSeveral) {
    int clip = build.Clip(MakeClip("Fire", 0.1f));
    build.Event(clip, 0, "Shoot", 7);
    build.Event(clip, 0.5f, "Eject");
    build.State("Fire", build.ClipMotion(clip), true);
    Start();

    player.Update(0.04f);  // 0 .. 0.4: the shot at the very start counts
    EXPECT_EQ(1, heard.counts["Shoot"]);
    EXPECT_EQ(0, heard.counts["Eject"]);
    player.Update(0.27f);  // 0.4 .. 3.1 passes 0.5, 1, 1.5, 2, 2.5, 3
    // Whole numbers 1, 2 and 3 add three shots to the first; the halves 0.5, 1.5 and 2.5 make
    // three ejects.
    EXPECT_EQ(4, heard.counts["Shoot"]);
    EXPECT_EQ(3, heard.counts["Eject"]);
    EXPECT_EQ(7, heard.arguments.front());
    // A step of zero covers no time, so nothing fires a second time.
    player.Update(0);
    EXPECT_EQ(4, heard.counts["Shoot"]);
}

TEST_F(AnimatorPlayerTest, StateSpeedFromAParameterSetsTheRateOfEvents) {
    int shootSpeed = build.Parameter("ShootSpeed", Type::Float, 1);
    int clip = build.Clip(MakeClip("Fire", 0.5f));
    // Placed well inside the pass, so a small rounding error in the summed time near 8 passes
    // can't add or lose a shot.
    build.Event(clip, 0.2f, "Shoot");
    build.State("Fire", build.ClipMotion(clip), true).speedParameter = shootSpeed;
    Start();
    player.SetFloat("ShootSpeed", 4);
    for (int frame = 0; frame < 60; ++frame) player.Update(1 / 60.0f);
    EXPECT_EQ(8, heard.counts["Shoot"]);  // 1 s at 4 passes of 0.5 s each second
    // The player's own speed applies on top of the state's: at 0, even a whole second moves no
    // time and fires nothing.
    player.SetSpeed(0);
    player.Update(1);
    EXPECT_EQ(8, heard.counts["Shoot"]);
    EXPECT_NEAR(8, player.NormalizedTime(), 1e-3f);
}

TEST_F(AnimatorPlayerTest, NonLoopingStatesStopAtOneAndStillLeaveOnALateCondition) {
    int go = build.Parameter("Go", Type::Bool);
    // Target 1 is Idle, which is added two lines below. States are numbered in the order they are
    // added, so a transition may name one that doesn't exist yet.
    build.ClipState("Reload", 1, false).transitions.push_back(AtExit(1, 1));
    build.graph->layers[0].states[0].transitions.back().conditions.push_back({go, Mode::If});
    build.ClipState("Idle", 1, true);
    Start();
    player.Update(0.6f);
    // 1.2 s into a clip of 1 s: the time is held at 1 and the pose at the last key, rather than
    // starting over.
    player.Update(0.6f);
    EXPECT_EQ("Reload", player.CurrentStateName());
    EXPECT_FLOAT_EQ(1, player.NormalizedTime());
    EXPECT_FLOAT_EQ(1, HipsX());
    player.Update(0.5f);
    EXPECT_FLOAT_EQ(1, player.NormalizedTime());
    // The exit time of 1 was reached long ago, but since time rests at 1 it still counts, and the
    // condition alone now decides.
    player.SetBool("Go", true);
    player.Update(0.01f);
    EXPECT_EQ("Idle", player.CurrentStateName());
}

TEST_F(AnimatorPlayerTest, TriggersLatchUntilATransitionTakesThemOrTheyAreReset) {
    int hit = build.Parameter("Hit", Type::Trigger);
    int blocked = build.Parameter("Blocked", Type::Bool, 1);
    // Both conditions must hold. While Blocked is true the transition isn't taken, and a trigger
    // is used up only by a transition that is.
    build.ClipState("Idle", 1, true).transitions.push_back(When(1, {{hit, Mode::If}, {blocked, Mode::IfNot}}));
    build.ClipState("Hurt", 1, false).transitions.push_back(AtExit(0, 1));
    Start();

    player.SetTrigger("Hit");
    player.Update(0.1f);
    player.Update(0.1f);
    EXPECT_EQ("Idle", player.CurrentStateName());
    // GetBool also reads triggers, here showing that two updates have left it set.
    EXPECT_TRUE(player.GetBool("Hit"));
    player.SetBool("Blocked", false);
    player.Update(0.1f);
    EXPECT_EQ("Hurt", player.CurrentStateName());
    EXPECT_FALSE(player.GetBool("Hit"));

    player.Update(1.1f);
    // An ASSERT, because the reset below proves nothing unless the player is back in Idle, the
    // state that listens for Hit.
    ASSERT_EQ("Idle", player.CurrentStateName());
    player.SetTrigger("Hit");
    player.ResetTrigger("Hit");
    player.Update(0.1f);
    EXPECT_EQ("Idle", player.CurrentStateName());
}

TEST_F(AnimatorPlayerTest, AnAnyStateTransitionIsNeverTakenFromTheStatesItExcepts) {
    // One value of "Phase" leads into a chain of states; only those outside the chain are pulled back into it.
    int phase = build.Parameter("Phase", Type::Int);
    build.ClipState("Idle", 1, true);
    build.ClipState("Windup", 0.5f, false).transitions.push_back(AtExit(2, 1));
    build.ClipState("Charge", 1, true);
    AnimatorGraph::Transition into = When(1, {{phase, Mode::Equals, 20}});
    // Only Charge (2) has to be listed. Windup is the transition's own target, and the test relies
    // on it not being entered afresh while Phase stays 20: a restart on each update would keep it
    // from its end.
    into.except = {2};
    build.graph->layers[0].anyState.push_back(into);
    Start();

    player.SetInt("Phase", 20);
    player.Update(0.1f);
    EXPECT_EQ("Windup", player.CurrentStateName());
    player.Update(0.5f);
    player.Update(0.1f);
    EXPECT_EQ("Charge", player.CurrentStateName());
    player.Update(0.3f);
    EXPECT_EQ("Charge", player.CurrentStateName());
    // Phase is still 20, so once Play has put the player outside the chain the next update pulls
    // it back to Windup.
    player.Play("Idle");
    player.Update(0.1f);
    EXPECT_EQ("Windup", player.CurrentStateName());
}

TEST_F(AnimatorPlayerTest, CrossFadesBlendAndBehavioursHearEveryExitEvenWhenCutShort) {
    int die = build.Parameter("Die", Type::Trigger);
    int walk = build.Parameter("Walk", Type::Bool);
    build.ClipState("Idle", 1, true).behaviours = {"Recorder"};
    build.graph->layers[0].states[0].transitions.push_back(When(1, {{walk, Mode::If}}, 0.4f));
    // Walk moves the hips the opposite way to Idle, so x shows how much of each is in the blend.
    build.State("Walk", build.ClipMotion(build.Clip(MakeClip("Walk", 1, "Hips", -1))), true).behaviours = {"Recorder"};
    build.ClipState("Death", 1, false).behaviours = {"Recorder"};
    // Can be taken from any state, even during the fade from Idle to Walk, which it cuts short.
    build.graph->layers[0].anyState.push_back(When(2, {{die, Mode::If}}, 0.2f));
    Start();
    player.Update(0.5f);
    player.SetBool("Walk", true);
    player.Update(0.1f);  // Idle at 0.6; the fade to Walk begins
    ASSERT_TRUE(player.IsInTransition());
    player.Update(0.2f);  // half way: Idle at 0.8 (x 0.8), Walk at 0.2 (x -0.2)
    EXPECT_EQ("Idle", player.CurrentStateName());
    EXPECT_EQ("Walk", player.NextState().name);
    EXPECT_NEAR(0.5f * 0.8f + 0.5f * -0.2f, HipsX(), 1e-4f);

    player.CrossFade("Walk", 0.4f);  // already on its way there: the fade goes on
    EXPECT_EQ("Walk", player.NextState().name);
    EXPECT_NEAR(0.2f, player.NextState().normalizedTime, 1e-5f);
    player.SetTrigger("Die");
    player.Update(0.1f);
    // Cutting a fade short makes the new state current at once, while Idle and Walk both leave.
    EXPECT_EQ("Death", player.CurrentStateName());
    player.Update(0.3f);
    EXPECT_FALSE(player.IsInTransition());
    EXPECT_NEAR(0.3f, HipsX(), 1e-4f);  // only Death is left, 0.3 s in
    // Walk is entered when its fade begins, before Idle leaves. The last 0.1 s before the cut
    // takes Idle from 0.8 to 0.9 and Walk from 0.2 to 0.3, the times at which they exit.
    EXPECT_EQ((std::vector<std::string>{"Enter Idle", "Enter Walk", "Exit Idle@0.90", "Exit Walk@0.30", "Enter Death"}),
              notices);
    // One behaviour for each of the three states, although they share a type.
    EXPECT_EQ(3u, player.Behaviours().size());
    EXPECT_GT(player.GetBehaviour<Recorder>()->updates, 0);
}

/// Plays a state whenever its own state ends, as game code does to chain states.
struct Chainer : Recorder {
    std::string then;
    using Recorder::Recorder;
    void OnExit(AnimatorPlayer& player, const AnimatorStateInfo& info) override {
        Recorder::OnExit(player, info);
        // Called from within the player's own change of state, so the request has to wait until
        // that change is complete. A name left empty would ask for nothing, as Play ignores it.
        player.Play(then);
    }
};

TEST_F(AnimatorPlayerTest, AStatePlayedAsAnotherLeavesStartsAfterTheMoveAndEveryExitIsHeard) {
    build.ClipState("Reload", 0.5f, false).behaviours = {"Chainer"};
    build.graph->layers[0].states[0].transitions.push_back(AtExit(1, 1, 0.1f));
    build.ClipState("Aim", 1, true).behaviours = {"Recorder"};
    build.ClipState("Idle", 1, true).behaviours = {"Recorder"};
    // Start isn't used because its factory knows no Chainer. The return type is spelled out since
    // the two branches return pointers to different types.
    ASSERT_TRUE(player.SetGraph(build.graph, rig, [this](std::string_view type) -> std::unique_ptr<StateBehaviour> {
        if (type == "Recorder") return std::make_unique<Recorder>(&notices);
        auto chainer = std::make_unique<Chainer>(&notices);
        chainer->then = "Idle";
        return chainer;
    }));
    player.Update(0.5f);  // Reload ends and fades to Aim
    player.Update(0.2f);  // the fade ends: Reload leaves and asks for Idle, which comes after Aim has begun
    EXPECT_EQ("Idle", player.CurrentStateName());
    EXPECT_FALSE(player.IsInTransition());
    // Aim was entered when the fade began, so it still gets its exit, at 0.2 of its one second,
    // before Idle enters. Had Play acted right inside Reload's exit, this order could break.
    EXPECT_EQ(
        (std::vector<std::string>{"Enter Reload", "Enter Aim", "Exit Reload@1.00", "Exit Aim@0.20", "Enter Idle"}),
        notices);
}

TEST_F(AnimatorPlayerTest, PlayJumpsByNameAndToleratesAnEmptyOne) {
    build.ClipState("Idle", 1, true).behaviours = {"Recorder"};
    build.ClipState("Aim", 2, true);
    Start();
    player.Update(0.25f);
    player.Play("");
    player.Play("Nowhere");
    // The name exists but layer 5 doesn't, so the call changes nothing.
    player.Play("Aim", 5);
    EXPECT_EQ("Idle", player.CurrentStateName());
    EXPECT_NEAR(0.25f, player.NormalizedTime(), 1e-5f);
    // The last argument is the starting point as a fraction of the state, not in seconds.
    player.Play("Aim", 0, 0.5f);
    EXPECT_EQ("Aim", player.CurrentStateName());
    player.Update(0);
    EXPECT_NEAR(0.5f, HipsX(), 1e-5f);  // half of the two-second clip's metre
    // Aim has no behaviour, so its own start leaves no line.
    EXPECT_EQ((std::vector<std::string>{"Enter Idle", "Exit Idle@0.25"}), notices);
    EXPECT_FLOAT_EQ(2, player.ClipLength("Aim"));
    EXPECT_FLOAT_EQ(0, player.ClipLength("Nowhere"));
}

TEST_F(AnimatorPlayerTest, DampedFloatsTakeAStepForEachCall) {
    build.Parameter("Speed", Type::Float);
    build.ClipState("Idle", 1, true);
    Start();
    // Target 1, damping time 0.2 and a step of 0.1. The value moves within the call itself; this
    // test never calls Update.
    player.SetFloat("Speed", 1, 0.2f, 0.1f);
    float once = player.GetFloat("Speed");
    player.SetFloat("Speed", 1, 0.2f, 0.1f);
    float twice = player.GetFloat("Speed");
    EXPECT_GT(once, 0);
    EXPECT_LT(once, twice);
    EXPECT_LT(twice, 1);
    for (int i = 0; i < 100; ++i) player.SetFloat("Speed", 1, 0.2f, 0.1f);
    EXPECT_NEAR(1, player.GetFloat("Speed"), 1e-3f);
    // A value that is not a number is dropped too, so the parameter keeps what it had.
    player.SetFloat("Speed", NAN);
    player.SetInt("Speed", 3);  // wrong type: ignored
    EXPECT_NEAR(1, player.GetFloat("Speed"), 1e-3f);
}

TEST_F(AnimatorPlayerTest, MaskedLayersMoveOnlyTheirBonesByTheirWeight) {
    build.ClipState("Idle", 1, true);
    // Weight 0.5, masked to Spine. Naming a bone lets in those below it as well, so Head moves
    // although it isn't listed.
    build.graph->layers.push_back({"UpperBody", 0.5f, {"Spine"}});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Aim";
    for (const char* bone : {"Hips", "Spine", "Head"}) {
        ClipChannel channel;
        channel.target = bone;
        channel.times = {0};
        // A single key holds the bone at (0, 0, 2) for the whole clip, so z shows the layer's
        // weight directly.
        channel.values = {0, 0, 2};
        clip->AddChannel(channel);
    }
    build.State("Aim", build.ClipMotion(build.Clip(clip)), true, 1);
    Start();
    player.Update(0.5f);
    const Pose& pose = player.CurrentPose();
    EXPECT_NEAR(0, pose.bones[0].position.z, 1e-5f);  // Hips: outside the mask
    EXPECT_NEAR(1, pose.bones[1].position.z, 1e-5f);  // Spine: half of 2
    EXPECT_NEAR(1, pose.bones[6].position.z, 1e-5f);  // Head, below the spine
    // Idle doesn't move Spine, which rests at a height of 0.2; half way to the clip's 0 gives 0.1.
    EXPECT_NEAR(0.1f, pose.bones[1].position.y, 1e-5f);
    player.SetLayerWeight(player.LayerIndex("UpperBody"), 1);
    player.Update(0);
    EXPECT_NEAR(2, player.CurrentPose().bones[1].position.z, 1e-5f);
}

TEST_F(AnimatorPlayerTest, BlendTreesWeighTheirChildrenByParameters) {
    int hurt = build.Parameter("HurtID", Type::Int);
    AnimatorGraph::Motion tree{AnimatorGraph::Motion::Kind::Blend1D};
    tree.parameter = hurt;
    // Pushed before any clip motion so that the tree is motion 0, the index given to the state
    // below; its children follow from 1.
    build.graph->motions.push_back(tree);
    for (int i = 0; i < 12; ++i) {
        // Child i travels i metres and sits at threshold i, so after the full second x equals the
        // blend value.
        int motion = build.ClipMotion(build.Clip(MakeClip(fmt::format("Hurt{}", i), 1, "Hips", float(i))));
        // The tree is looked up again on each turn, because ClipMotion has just grown the vector
        // and may have moved it.
        build.graph->motions[0].children.push_back({motion, float(i)});
    }
    build.State("Hurt", 0, false);
    build.Parameter("Mix", Type::Float);
    Start();
    player.SetInt("HurtID", 7);
    player.Update(1);
    EXPECT_NEAR(7, HipsX(), 1e-4f);
    // Beyond the last threshold of 11 the value is held there, giving Hurt11 alone instead of an
    // empty blend.
    player.SetInt("HurtID", 30);
    player.Update(0);
    EXPECT_NEAR(11, HipsX(), 1e-4f);
}

TEST_F(AnimatorPlayerTest, TwoDimensionalBlendsReachEachSampleAndMixBetween) {
    int x = build.Parameter("X", Type::Float), z = build.Parameter("Z", Type::Float);
    AnimatorGraph::Motion tree{AnimatorGraph::Motion::Kind::Blend2D};
    tree.parameter = x;
    tree.parameterY = z;
    build.graph->motions.push_back(tree);
    // Sample i has a travel of i, so x names the sample that was reached.
    Vec2 places[] = {{0, 0}, {0, 1}, {1, 0}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        int motion = build.ClipMotion(build.Clip(MakeClip(fmt::format("Move{}", i), 1, "Hips", float(i))));
        build.graph->motions[0].children.push_back({motion, 0, places[i]});
    }
    build.State("Move", 0, false);
    Start();
    for (int i = 0; i < 4; ++i) {
        player.SetFloat("X", places[i].x);
        player.SetFloat("Z", places[i].y);
        // Only the first step moves time, taking the clips to their end, where x is the full
        // travel. The state doesn't loop, so later steps of 0 just weigh them again.
        player.Update(i == 0 ? 1.0f : 0.0f);
        EXPECT_NEAR(float(i), HipsX(), 1e-4f) << i;
    }
    player.SetFloat("X", 0);
    player.SetFloat("Z", 0.5f);
    player.Update(0);
    // Half way between sample 0, which travels 0, and sample 1, which travels 1.
    EXPECT_NEAR(0.5f, HipsX(), 1e-4f);
}

TEST_F(AnimatorPlayerTest, ClipCurvesWriteParametersAndClipsWriteFloatFields) {
    int weight = build.Parameter("HandWeight", Type::Float);
    auto clip = MakeClip("Zoom", 1);
    ClipChannel fov;
    fov.target = "Camera";
    fov.field = "Camera.fieldOfView";
    fov.property = ClipChannel::Property::Float;
    fov.times = {0, 1};
    // A float channel takes one value for each key, not three.
    fov.values = {60, 40};
    clip->AddChannel(fov);
    int index = build.Clip(clip);
    // The curve runs from 0 to 1 over the clip, so the parameter follows the fraction played.
    AnimatorGraph::ParameterCurve curve{weight, Curve::Line(1, 0, 1)};
    build.graph->clips[index].curves.push_back(curve);
    build.State("Zoom", build.ClipMotion(index), false);
    Start();
    player.Update(0.25f);
    EXPECT_NEAR(0.25f, player.GetFloat("HandWeight"), 1e-5f);
    // A quarter of the way from 60 to 40.
    EXPECT_NEAR(55, player.CurrentPose().floats[0], 1e-4f);
}

TEST_F(AnimatorPlayerTest, RootMotionMovesTheObjectAndKeepsTheHipsOverIt) {
    build.ClipState("Run", 0.5f, true);  // one metre along x each pass
    Start();
    player.SetRootMotion(true);
    Vec3 moved{0};
    player.onRootMotion =
        Action<const Vec3&, const Quat&>::Static([&](const Vec3& delta, const Quat&) { moved += delta; });
    // Given before the updates, since the motion is reported in world space and so depends on
    // which way the object faces.
    player.SetWorldPose({0, 0, 0}, math::AngleAxis(90, math::kUp));
    player.Update(0.2f);
    // 0.2 s is 0.4 of a pass and 1.05 s is 2.1 more. At each wrap the hips jump from 1 back to 0
    // in the clip; that jump must not be taken as movement, or the sum would fall short of 2.5.
    player.Update(1.05f);  // 2.5 passes in all, 2 of them within one update
    EXPECT_NEAR(0, moved.x, 1e-4f);
    EXPECT_NEAR(-2.5f, moved.z, 1e-4f);  // the object faces +x, so the clip's +x is the world's -z
    // Movement handed to the object is taken out of the pose; left in, it would be applied twice.
    EXPECT_NEAR(0, HipsX(), 1e-5f);
}

TEST_F(AnimatorPlayerTest, RootMotionHandsTheTurnOfTheHipsToTheObject) {
    // The hips walk a metre along z while turning to face x.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "TurnWalk";
    ClipChannel walk;
    walk.target = "Hips";
    walk.times = {0, 1};
    walk.values = {0, 1, 0, 0, 1, 1};
    clip->AddChannel(walk);
    ClipChannel turn;
    turn.target = "Hips";
    turn.property = ClipChannel::Property::Rotation;
    turn.times = {0, 1};
    Quat quarter = math::AngleAxis(90, math::kUp);
    // Clip values store a quaternion as x, y, z, w, while the Quat constructor takes w first.
    turn.values = {0, 0, 0, 1, quarter.x, quarter.y, quarter.z, quarter.w};
    clip->AddChannel(turn);
    build.State("TurnWalk", build.ClipMotion(build.Clip(clip)), false);
    Start();
    player.SetRootMotion(true);
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    player.onRootMotion = Action<const Vec3&, const Quat&>::Static([&](const Vec3& delta, const Quat& turned) {
        position += delta;
        // The turn multiplies from the left because it is given in world space.
        rotation = turned * rotation;
    });
    for (int frame = 0; frame < 40; ++frame) {
        // Feeds the moved object back in before each step, as the next movement is turned by its
        // current rotation.
        player.SetWorldPose(position, rotation);
        player.Update(1 / 40.0f);
    }
    EXPECT_NEAR(90, math::Angle(math::kForward, rotation * math::kForward), 0.01f);
    EXPECT_NEAR(1, (rotation * math::kForward).x, 1e-3f);
    // Looser than the other checks, as the path is summed from 40 straight steps taken while
    // turning.
    EXPECT_NEAR(0, glm::length(position - Vec3(0, 0, 1)), 0.03f);
    // The body keeps facing the object's front, and stays over its origin.
    EXPECT_NEAR(0, math::Angle(math::kForward, player.CurrentPose().bones[0].rotation * math::kForward), 0.01f);
    EXPECT_NEAR(0, HipsX(), 1e-5f);
    EXPECT_NEAR(0, player.CurrentPose().bones[0].position.z, 1e-5f);
}

TEST_F(AnimatorPlayerTest, TargetMatchingLandsTheBoneOnTheTargetAtTheEndTime) {
    build.ClipState("Vault", 1, false);
    Start();
    const int hand = rig.FindBone("RightHand");
    player.SetWorldPose({5, 0, 0}, Quat(1, 0, 0, 0));
    Vec3 object{5, 0, 0};
    // Root motion isn't switched on here, yet the shift that target matching needs arrives through
    // the same callback.
    player.onRootMotion =
        Action<const Vec3&, const Quat&>::Static([&](const Vec3& delta, const Quat&) { object += delta; });
    // The window from 0.1 to 0.9 is in normalized time. Eight steps of 0.07 reach 0.56, still
    // inside it.
    player.MatchTarget({7, 2, 3}, hand, 0.1f, 0.9f);
    for (int frame = 0; frame < 8; ++frame) player.Update(0.07f);
    EXPECT_TRUE(player.IsMatchingTarget());
    while (player.NormalizedTime() < 0.9f) player.Update(0.07f);
    // The thirteenth step runs from 0.84 to 0.91, past the end of the window, and the match must
    // still be completed rather than stop short.
    EXPECT_FALSE(player.IsMatchingTarget());
    // Adding is enough to get from object to world space only because the object isn't turned.
    Vec3 handWorld = object + player.BonePosition(hand);
    EXPECT_NEAR(7, handWorld.x, 1e-4f);
    EXPECT_NEAR(2, handWorld.y, 1e-4f);
    EXPECT_NEAR(3, handWorld.z, 1e-4f);
}

TEST_F(AnimatorPlayerTest, HandGoalsAndLookAtApplyAfterPosing) {
    build.ClipState("Idle", 1, true);
    Start();
    const int hand = rig.FindBone("RightHand"), head = rig.FindBone("Head");
    player.SetWorldPose({0, 0, 10}, Quat(1, 0, 0, 0));
    const Vec3 grip{0.3f, 1.5f, 10.3f};
    // Position and rotation both at full weight, given in world space.
    player.SetGoal(hand, {grip, math::AngleAxis(30, math::kUp), 1, 1});
    player.SetLookAt({{0, 1.7f, 20}, 1});
    // Comes after the valid goal on purpose: were it accepted, it would replace that goal and the
    // checks below would fail.
    player.SetGoal(hand, {Vec3(NAN), Quat(1, 0, 0, 0), 1, 1});  // ignored
    player.Update(0.1f);
    Vec3 handObject = player.BonePosition(hand);
    // BonePosition is relative to the object, which stands at z 10, so that is taken off the grip.
    EXPECT_NEAR(0, glm::length(handObject - (grip - Vec3(0, 0, 10))), 1e-4f);
    Vec3 handForward = player.BoneRotation(hand) * math::kForward;
    EXPECT_NEAR(0, math::Angle(math::AngleAxis(30, math::kUp) * math::kForward, handForward), 0.05f);
    // The head turns to face the target straight ahead and a little up: its forward points at it.
    Vec3 headForward = player.BoneRotation(head) * math::kForward;
    Vec3 toTarget = Vec3(0, 1.7f, 10) - player.BonePosition(head);
    EXPECT_NEAR(0, math::Angle(headForward, toTarget), 0.05f);
}

TEST_F(AnimatorPlayerTest, RefusesGraphsThatCannotRunAndSwapsGraphsCleanly) {
    build.ClipState("Idle", 1, true).behaviours = {"Recorder"};
    // A transition with neither condition nor exit time could be taken on every step, so SetGraph
    // refuses the graph.
    build.graph->layers[0].states[0].transitions.push_back(When(0, {}));
    EXPECT_FALSE(player.SetGraph(build.graph, rig));
    build.graph->layers[0].states[0].transitions.clear();
    // The graph has no parameters, so index 3 is out of range.
    build.graph->layers[0].states[0].speedParameter = 3;
    EXPECT_FALSE(player.SetGraph(build.graph, rig));
    // -1 means that the state's speed follows no parameter.
    build.graph->layers[0].states[0].speedParameter = -1;
    Start();
    player.Update(0.5f);

    GraphBuilder other;
    other.ClipState("Crouch", 1, true);
    ASSERT_TRUE(player.SetGraph(other.graph, rig));
    // Swapping graphs ends the old state first, so its behaviour hears an exit at the time
    // reached. The new state starts from 0.
    EXPECT_EQ((std::vector<std::string>{"Enter Idle", "Exit Idle@0.50"}), notices);
    EXPECT_EQ("Crouch", player.CurrentStateName());
    player.Update(0.25f);
    EXPECT_NEAR(0.25f, HipsX(), 1e-5f);
}

TEST_F(AnimatorPlayerTest, AFaultingEventHandlerStopsOnlyItself) {
    int clip = build.Clip(MakeClip("Swing", 1));
    build.Event(clip, 0.5f, "Blow");
    build.State("Swing", build.ClipMotion(clip), true);
    Start();
    int calls = 0;
    // Replaces the handler that Start installed.
    player.onEvent = Action<const AnimatorGraph::Event&>::Static([&](const AnimatorGraph::Event&) {
        ++calls;
        throw std::runtime_error("no target");
    });
    // The count is shared by the whole program, so only the difference is compared, and Reset
    // clears it for later tests.
    int faults = fault::Count();
    // Passes 0.5 and 1.5 but not 2.5, hence two calls. The second shows that a handler that threw
    // is still called, and time runs on to 0.2 of the third pass.
    player.Update(2.2f);
    EXPECT_EQ(2, calls);
    EXPECT_EQ(faults + 2, fault::Count());
    fault::Reset();
    EXPECT_NEAR(0.2f, HipsX(), 1e-4f);
}

TEST_F(AnimatorPlayerTest, NotANumberInputsLeaveAFinitePoseAndTimeGoesOn) {
    int mix = build.Parameter("Mix", Type::Float);
    AnimatorGraph::Motion tree{AnimatorGraph::Motion::Kind::Blend1D};
    tree.parameter = mix;
    build.graph->motions.push_back(tree);
    for (int i = 0; i < 3; ++i) {
        int motion = build.ClipMotion(build.Clip(MakeClip(fmt::format("Walk{}", i), 1, "Hips", float(i))));
        build.graph->motions[0].children.push_back({motion, float(i)});
    }
    build.State("Walk", 0, true);
    Start();
    float nan = std::numeric_limits<float>::quiet_NaN();
    auto expectFinite = [this](const char* after) {
        for (const BonePose& bone : player.CurrentPose().bones) {
            // Adding the components lets one check cover them all, since a NaN or an infinity in
            // any of them makes the sum not finite.
            EXPECT_TRUE(std::isfinite(bone.position.x + bone.position.y + bone.position.z)) << after;
            EXPECT_TRUE(std::isfinite(bone.rotation.w + bone.rotation.x + bone.rotation.y + bone.rotation.z)) << after;
        }
    };
    player.SetFloat("Mix", nan);
    player.Update(0.1f);
    expectFinite("a parameter");
    player.SetFloat("Mix", 1);
    player.Update(nan);
    expectFinite("a step");
    player.SetLayerWeight(0, nan);
    player.SetSpeed(nan);
    player.Update(0.1f);
    expectFinite("a weight and a speed");
    player.SetLayerWeight(0, 1);
    player.SetSpeed(1);
    // Read only after the inputs are back to normal, so the test doesn't depend on how far time
    // moved during the bad steps.
    float before = player.CurrentState().normalizedTime;
    player.Update(0.1f);
    EXPECT_NEAR(before + 0.1f, player.CurrentState().normalizedTime, 1e-4f);
    EXPECT_NEAR(player.CurrentState().normalizedTime, HipsX(), 1e-4f);  // Walk1 moves the hips 1 m a second
}

}  // namespace
}  // namespace mortwake
