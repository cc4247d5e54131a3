// What animating a crowd of soldiers costs a frame: the graph, the pose, IK, and writing the bones to the scene.

#include <benchmark/benchmark.h>

#include <cmath>

#include "allocation_counter.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_graph_reader.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <random>

namespace mortwake {
namespace {

/// What the fire clip's event calls.
class Shooter : public Component {
public:
    long shots = 0;
    void Shoot() { ++shots; }
};

}  // namespace

// Gives Shoot a name that can be looked up as text, which is how the Rifle_Fire event in kGraph
// refers to it.
DESCRIBE(Shooter, Component, METHODS(Shoot));

namespace {

constexpr float kFrame = 1.0f / 45;
// BuildSkeleton picks these by index: 0 and 2 go under the right hand, 1 under the left hand and 3
// under the hips. Reordering the list moves the objects to other bones.
constexpr const char* kExtras[] = {"RightGrip", "LeftGrip", "Muzzle", "Holster"};

// Every humanoid bone turning back and forth about x over 30 keys, the hips also bobbing.
std::shared_ptr<const AnimationClip> MakeClip(std::string_view name, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(name);
    constexpr int kKeys = 30;
    for (int bone = 0; bone < kHumanBoneCount; ++bone) {
        ClipChannel channel;
        channel.target = std::string(HumanBoneName(static_cast<HumanBone>(bone)));
        channel.property = ClipChannel::Property::Rotation;
        for (int key = 0; key < kKeys; ++key) {
            // Dividing by kKeys - 1 puts the last key exactly at the clip's end: with 0.8 seconds,
            // key 0 is at 0 and key 29 at 0.8. The product with seconds comes first, so the
            // division is in floats.
            float t = seconds * key / (kKeys - 1);
            // One whole sine cycle over the clip, so the last key nearly meets the first and a
            // loop shows no jump. Adding the bone's number shifts the phase, so the bones do not
            // all turn alike.
            Quat q = math::AngleAxis(20 * std::sin(6.283f * key / (kKeys - 1) + bone), math::kRight);
            channel.times.push_back(t);
            // Four values for each time, in the order x, y, z, w.
            channel.values.insert(channel.values.end(), {q.x, q.y, q.z, q.w});
        }
        clip->AddChannel(channel);
    }
    // A second channel for the hips beside their rotation, with three values a key and the
    // property left at its default. The height makes two cycles over the clip, between 0.95 and
    // 1.05.
    ClipChannel hips;
    hips.target = "Hips";
    for (int key = 0; key < kKeys; ++key) {
        hips.times.push_back(seconds * key / (kKeys - 1));
        hips.values.insert(hips.values.end(), {0, 1 + 0.05f * std::sin(12.566f * key / (kKeys - 1)), 0});
    }
    clip->AddChannel(hips);
    return clip;
}

// The game's four layers: locomotion with any-state hurts, upper-body fire at the fire rate, arms, full body.
constexpr const char* kGraph = R"({
    "model": "Models/Soldier",
    "parameters": {"Speed": "float", "ShootSpeed": {"float": 1}, "HurtID": "int", "Hit": "trigger"},
    "clips": {"Rifle_Fire": {"events": [{"time": 0.2, "method": "Shoot"}]}},
    "layers": [
        {"name": "BaseLayer", "default": "Move",
         "states": {
            "Move": {"loop": true, "motion": {"blend": "1D", "parameter": "Speed", "children": [
                {"motion": "Idle", "threshold": 0}, {"motion": "Walk", "threshold": 1.5}, {"motion": "Run", "threshold": 4}]}},
            "Hurt": {"motion": {"blend": "1D", "parameter": "HurtID", "children": [
                {"motion": "Hurt0", "threshold": 0}, {"motion": "Hurt1", "threshold": 1}, {"motion": "Hurt2", "threshold": 2},
                {"motion": "Hurt3", "threshold": 3}, {"motion": "Hurt4", "threshold": 4}, {"motion": "Hurt5", "threshold": 5},
                {"motion": "Hurt6", "threshold": 6}, {"motion": "Hurt7", "threshold": 7}, {"motion": "Hurt8", "threshold": 8},
                {"motion": "Hurt9", "threshold": 9}, {"motion": "Hurt10", "threshold": 10}, {"motion": "Hurt11", "threshold": 11}]},
                "transitions": [{"to": "Move", "exitTime": 0.9, "duration": 0.2}]}},
         "anyState": [{"to": "Hurt", "when": ["Hit"], "duration": 0.1}]},
        {"name": "UpperBody", "mask": ["Spine"], "default": "Fire",
         "states": {"Fire": {"motion": "Rifle_Fire", "loop": true, "speedParameter": "ShootSpeed"}}},
        {"name": "OnlyArms", "weight": 0.6, "mask": ["LeftShoulder", "RightShoulder"], "default": "Aim",
         "states": {"Aim": {"motion": "Rifle_Aim", "loop": true}}},
        {"name": "FullBody", "weight": 0.3, "default": "Breathe",
         "states": {"Breathe": {"motion": "Breathe", "loop": true}}}
    ]})";

std::shared_ptr<AnimatorGraph> MakeGraph() {
    // The loader ignores its first argument and builds a 0.8 second clip for whatever name is
    // asked for, so no asset files are read and the motions differ only in name.
    AnimatorGraphReader reader([](std::string_view, std::string_view name) { return MakeClip(name, 0.8f); }, nullptr);
    // Accepts every method name, so reading the graph does not depend on which components exist.
    reader.SetMethodCheck([](std::string_view) { return true; });
    return reader.Read("Animators/Benchmark", kGraph);
}

// A humanoid tree as the model loader makes it: bones under an armature, grips and a muzzle under the hands.
void BuildSkeleton(SceneObject& root) {
    using H = HumanBone;
    // The second number is the parent's HumanBone value, not a row of this table, since it indexes
    // bones, which is filled by enum value. A parent must stand above its children, or its pointer
    // is still null when they are added.
    const std::pair<H, int> parents[] = {
        {H::Hips, -1},          {H::LeftUpperLeg, 0},  {H::RightUpperLeg, 0},  {H::LeftLowerLeg, 1},
        {H::RightLowerLeg, 2},  {H::LeftFoot, 3},      {H::RightFoot, 4},      {H::Spine, 0},
        {H::Chest, 7},          {H::Neck, 8},          {H::Head, 9},           {H::LeftShoulder, 8},
        {H::RightShoulder, 8},  {H::LeftUpperArm, 11}, {H::RightUpperArm, 12}, {H::LeftLowerArm, 13},
        {H::RightLowerArm, 14}, {H::LeftHand, 15},     {H::RightHand, 16},     {H::LeftToes, 5},
        {H::RightToes, 6},      {H::LeftEye, 10},      {H::RightEye, 10},      {H::Jaw, 10}};
    SceneObject& armature = root.AddChild("Armature");
    std::vector<SceneObject*> bones(kHumanBoneCount, nullptr);
    for (const auto& [bone, parent] : parents) {
        SceneObject& under = parent < 0 ? armature : *bones[parent];
        SceneObject& made = under.AddChild(std::string(HumanBoneName(bone)));
        // The hips sit 1 above the armature. Other bones rise 0.15 from their parent and step
        // sideways by enum value: 6 gives x = 0, 7 gives 0.05 and 8 gives 0.1.
        made.SetLocalPosition(parent < 0 ? Vec3(0, 1, 0) : Vec3(0.05f * (static_cast<int>(bone) % 3), 0.15f, 0));
        bones[static_cast<int>(bone)] = &made;
    }
    // AddChild returns the new child, so the muzzle hangs under the right grip and not beside it.
    bones[static_cast<int>(H::RightHand)]->AddChild(kExtras[0]).AddChild(kExtras[2]);
    bones[static_cast<int>(H::LeftHand)]->AddChild(kExtras[1]);
    bones[static_cast<int>(H::Hips)]->AddChild(kExtras[3]);
}

// Feeds one player its inputs for a frame; the caller must advance the player afterwards. The
// index shifts the phase, so a crowd is not in step. The Speed target swings between 1 and 3,
// which crosses the Walk threshold of 1.5 and so brings in the Run motion as well as Idle.
void Drive(AnimatorPlayer& player, int index, int64_t frame, const Rig& rig) {
    // Set twice a frame, as the game's movement and aiming code both do.
    player.SetFloat("Speed", 2 + std::sin(0.05f * frame + index), 0.1f, kFrame);
    player.SetFloat("Speed", 2 + std::sin(0.05f * frame + index), 0.1f, kFrame);
    // Each player is hit once in 90 frames, two seconds at kFrame, and neighbours on different
    // frames: index 0 at frames 0 and 90, index 1 at frame 89. The any-state transition is thus
    // spread over the crowd instead of falling on one frame.
    if ((frame + index) % 90 == 0) {
        player.SetInt("HurtID", static_cast<int>((frame + index) % 12));
        player.SetTrigger("Hit");
    }
    // The goal takes the bone's index in the rig, which is why Drive needs the rig. Goal and
    // look-at are set again every frame, so IK is part of each measured update.
    player.SetGoal(rig.HumanBoneIndex(HumanBone::LeftHand), {{0.2f, 1.4f, 0.4f}, Quat(1, 0, 0, 0), 1, 0.5f});
    player.SetLookAt({{0, 1.6f, 10}, 1});
}

// Times the players alone: the world is never stepped, and its single model is there only to
// supply a rig that all the players share.
void AnimatorPlayers(benchmark::State& state) {
    auto graph = MakeGraph();
    World world;
    SceneObject& model = world.CreateObject("Model");
    BuildSkeleton(model);
    model.AddComponent<Shooter>();
    Animator& source = model.AddComponent<Animator>();
    source.SetGraph(graph);
    const Rig& rig = source.GetRig();

    std::vector<std::unique_ptr<AnimatorPlayer>> players;
    long shots = 0;
    for (int i = 0; i < state.range(0); ++i) {
        players.push_back(std::make_unique<AnimatorPlayer>());
        players.back()->SetGraph(graph, rig);
        // Events only bump a local counter here, so the Shooter component is not what receives
        // them from these players.
        players.back()->onEvent = Action<const AnimatorGraph::Event&>::Static([&](const auto&) { ++shots; });
    }
    int64_t frame = 0;
    // The 200 warm-up frames span more than two 90-frame hit cycles, so each player has gone
    // through the hurt transition at least twice before allocations are counted. The frame number
    // runs on into the timed loop, which keeps the inputs continuous.
    for (int warm = 0; warm < 200; ++warm, ++frame) {
        for (size_t i = 0; i < players.size(); ++i) {
            Drive(*players[i], static_cast<int>(i), frame, rig);
            players[i]->Update(kFrame);
        }
    }
    // Read after the warm-up, so that setup and first-use allocations stay out of the result.
    long before = benchmarks::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < players.size(); ++i) {
            Drive(*players[i], static_cast<int>(i), frame, rig);
            players[i]->Update(kFrame);
        }
        ++frame;
        ++frames;
    }
    // Averaged over the timed frames only, with at least 1 as divisor. When allocations are not
    // being counted, this also shows 0.
    state.counters["allocations/frame"] =
        double(benchmarks::AllocationCount() - before) / double(std::max<int64_t>(1, frames));
    state.counters["bones"] = double(rig.Bones().size());
    // Keeps the compiler from dropping the event count as unused.
    benchmark::DoNotOptimize(shots);
}
BENCHMARK(AnimatorPlayers)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// The whole animation phase: soldiers in a world, each Animator posing its bone objects.
void AnimatorComponents(benchmark::State& state) {
    auto graph = MakeGraph();
    World world;
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& soldier = world.CreateObject("Soldier");
        soldier.SetPosition({2.0f * i, 0, 0});
        BuildSkeleton(soldier);
        soldier.AddComponent<Shooter>();
        Animator& animator = soldier.AddComponent<Animator>();
        animator.SetGraph(graph);
        animators.push_back(&animator);
    }
    int64_t frame = 0;
    // One frame: inputs go to every animator first, then a single world step advances them all.
    // Warm-up and timed loop share this lambda, and so the same running frame number.
    auto step = [&] {
        for (size_t i = 0; i < animators.size(); ++i) {
            Drive(*animators[i], static_cast<int>(i), frame, animators[i]->GetRig());
        }
        world.Step(kFrame);
        ++frame;
    };
    for (int warm = 0; warm < 200; ++warm) step();
    long before = benchmarks::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocations/frame"] =
        double(benchmarks::AllocationCount() - before) / double(std::max<int64_t>(1, frames));
}
BENCHMARK(AnimatorComponents)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// The game's whole budget for its crowd: each soldier animated, with eleven hit colliders on its bones and an agent
// that walks it about a yard with buildings.
void AnimatedCrowd(benchmark::State& state) {
    // Keeps messages below Warning from adding output to the run.
    log::SetMinimumLevel(log::Level::Warning);
    constexpr int kHitLayer = 9;
    auto graph = MakeGraph();
    World world;
    LayerMatrix layers;
    // Hit colliders ignore each other, so soldiers standing close together do not add pairs
    // between their bones.
    layers.SetCollides(kHitLayer, kHitLayer, false);
    Physics::SetLayers(layers);
    SceneObject& level = world.CreateObject("Level");
    auto addBox = [&](Vec3 position, Vec3 size) {
        SceneObject& box = level.AddChild("Box");
        box.SetPosition(position);
        box.AddComponent<BoxCollider>().size = size;
    };
    // Centred half a metre down with a height of 1, so the floor's top lies at y = 0, where the
    // soldiers are placed.
    addBox({0, -0.5f, 0}, {60, 1, 60});
    // Six buildings at x = -20, -12, -4, 4, 12 and 20, alternating between z = -8 and z = 8. Half
    // their height of 3 is the centre's y, so they stand on the floor.
    for (int i = 0; i < 6; ++i) addBox({-20.0f + 8 * i, 1.5f, (i % 2) ? 8.0f : -8.0f}, {4, 3, 4});
    // Baked once the floor and buildings exist and before any soldier does, so the surface is made
    // from the level alone.
    level.AddComponent<NavSurface>().Bake();

    using H = HumanBone;
    constexpr H kHitBones[] = {H::Hips,         H::Chest,         H::Head,          H::LeftUpperArm,
                               H::LeftLowerArm, H::RightUpperArm, H::RightLowerArm, H::LeftUpperLeg,
                               H::LeftLowerLeg, H::RightUpperLeg, H::RightLowerLeg};
    // A fixed seed repeats the same placements and destinations from run to run, so timings can be
    // compared.
    std::minstd_rand random(7);
    // The floor reaches 30 each way, so points stay at least 5 from its edge.
    std::uniform_real_distribution<float> across(-25, 25);
    std::vector<Animator*> animators;
    std::vector<NavAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& soldier = world.CreateObject("Soldier");
        soldier.SetPosition({across(random), 0, across(random)});
        BuildSkeleton(soldier);
        soldier.AddComponent<RigidBody>().isKinematic = true;
        for (H bone : kHitBones) {
            // The bones must already have been built, as the result is used without a null check.
            SceneObject* object = soldier.FindDeep(HumanBoneName(bone));
            object->SetLayer(kHitLayer);
            auto& capsule = object->AddComponent<CapsuleCollider>();
            capsule.radius = 0.08f;
            capsule.height = 0.3f;
            // As triggers the capsules report overlaps without pushing anything.
            capsule.isTrigger = true;
        }
        soldier.AddComponent<Shooter>();
        agents.push_back(&soldier.AddComponent<NavAgent>());
        Animator& animator = soldier.AddComponent<Animator>();
        animator.SetGraph(graph);
        animators.push_back(&animator);
    }
    int64_t frame = 0;
    auto step = [&] {
        for (size_t i = 0; i < animators.size(); ++i) {
            Drive(*animators[i], static_cast<int>(i), frame, animators[i]->GetRig());
            // agents and animators are filled together, so index i is the same soldier in both. A
            // soldier within 0.5 of its goal gets a new one, which keeps path finding in the
            // measured load.
            if (agents[i]->RemainingDistance() < 0.5f) agents[i]->SetDestination({across(random), 0, across(random)});
        }
        world.Step(Time::FixedDelta());
        ++frame;
    };
    for (int warm = 0; warm < 300; ++warm) step();
    int64_t before = benchmarks::AllocationCount();
    for (auto _ : state) step();
    // Read after the loop has ended, when the iteration count is final.
    state.counters["allocations/frame"] =
        double(benchmarks::AllocationCount() - before) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(AnimatedCrowd)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mortwake
