// The physics and navigation of a crowd of animated characters, each with eleven hit colliders and an agent.
// The bones are turned by a stand-in for the animator, whose own cost is measured elsewhere.

#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <random>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

constexpr int kHitLayer = 9;
constexpr float kYard = 60;  ///< Edge of the square level, metres.
constexpr int kProps = 200;

struct Bone {
    const char* name;
    const char* parent;
    Vec3 offset;
    float radius, length;  ///< A capsule down the bone; a length of 0 makes a sphere.
};

// Eleven hit colliders, the humanoid bones that the game's hits are told apart by.
constexpr Bone kBones[] = {
    {"Hips", nullptr, {0, 1.0f, 0}, 0.15f, 0.35f},
    {"Chest", "Hips", {0, 0.35f, 0}, 0.18f, 0.4f},
    {"Head", "Chest", {0, 0.4f, 0}, 0.12f, 0},
    {"LeftUpperArm", "Chest", {-0.2f, 0.3f, 0}, 0.06f, 0.3f},
    {"LeftLowerArm", "LeftUpperArm", {0, -0.3f, 0}, 0.05f, 0.3f},
    {"RightUpperArm", "Chest", {0.2f, 0.3f, 0}, 0.06f, 0.3f},
    {"RightLowerArm", "RightUpperArm", {0, -0.3f, 0}, 0.05f, 0.3f},
    {"LeftUpperLeg", "Hips", {-0.1f, -0.05f, 0}, 0.08f, 0.45f},
    {"LeftLowerLeg", "LeftUpperLeg", {0, -0.45f, 0}, 0.07f, 0.45f},
    {"RightUpperLeg", "Hips", {0.1f, -0.05f, 0}, 0.08f, 0.45f},
    {"RightLowerLeg", "RightUpperLeg", {0, -0.45f, 0}, 0.07f, 0.45f},
};

struct Character {
    SceneObject* root = nullptr;
    NavAgent* agent = nullptr;
    std::vector<SceneObject*> bones;
};

/// A yard with a few buildings, its surface, and `count` characters walking about it.
class Crowd {
public:
    explicit Crowd(int count) {
        LayerMatrix layers;
        layers.SetCollides(kHitLayer, kHitLayer, false);
        Physics::SetLayers(layers);

        SceneObject& level = world.CreateObject("Level");
        AddBox(level, {0, -0.5f, 0}, {kYard, 1, kYard});
        for (int i = 0; i < 6; ++i) AddBox(level, {-20.0f + 8 * i, 1.5f, (i % 2) ? 8.0f : -8.0f}, {4, 3, 4});
        // Crates and barriers along the edges: the solid colliders a level is full of.
        for (int i = 0; i < kProps; ++i) {
            float along = -28 + 56.0f * float(i % (kProps / 4)) / float(kProps / 4);
            float edge = (i / (kProps / 4)) % 2 ? 28.0f : -28.0f;
            Vec3 position = i < kProps / 2 ? Vec3(along, 0.5f, edge) : Vec3(edge, 0.5f, along);
            AddBox(level, position, {0.8f, 1, 0.8f});
        }
        level.AddComponent<NavSurface>().Bake();

        for (int i = 0; i < count; ++i) AddCharacter(i);
    }

    void Frame() {
        ++frame_;
        float t = frame_ * Time::FixedDelta();
        for (Character& character : characters_) {
            // The animator's stand-in: every bone swings a little each frame.
            for (size_t b = 0; b < character.bones.size(); ++b) {
                character.bones[b]->SetLocalRotation(math::AngleAxis(20 * std::sin(3 * t + float(b)), math::kRight));
            }
            if (character.agent->RemainingDistance() < 0.5f) character.agent->SetDestination(RandomPoint());
            RaycastHit hit;
            Vec3 eye = character.root->Position() + Vec3(0, 1.6f, 0);
            if (castsPerFrame && !castsAfterMoves) {
                benchmark::DoNotOptimize(Physics::Raycast(eye, character.root->Forward(), hit, 30));
            }
        }
        // Scripts that look around once everything has moved: only the first cast brings the poses up to date.
        if (castsPerFrame && castsAfterMoves) {
            for (Character& character : characters_) {
                RaycastHit hit;
                Vec3 eye = character.root->Position() + Vec3(0, 1.6f, 0);
                benchmark::DoNotOptimize(Physics::Raycast(eye, character.root->Forward(), hit, 30));
            }
        }
        world.Step(Time::FixedDelta());
    }

private:
    void AddBox(SceneObject& parent, Vec3 position, Vec3 size) {
        SceneObject& box = parent.AddChild("Box");
        box.SetPosition(position);
        box.AddComponent<BoxCollider>().size = size;
    }

    Vec3 RandomPoint() {
        std::uniform_real_distribution<float> across(-25, 25);
        return {across(random_), 0, across(random_)};
    }

    void AddCharacter(int index) {
        Character character;
        character.root = &world.CreateObject("Character" + std::to_string(index));
        character.root->SetPosition(RandomPoint());
        character.root->AddComponent<RigidBody>().isKinematic = true;
        for (const Bone& bone : kBones) {
            SceneObject* parent = character.root;
            if (bone.parent) parent = character.root->FindDeep(bone.parent);
            SceneObject& object = parent->AddChild(bone.name);
            object.SetLocalPosition(bone.offset);
            object.SetLayer(kHitLayer);
            Collider* collider;
            if (bone.length == 0) {
                auto& sphere = object.AddComponent<SphereCollider>();
                sphere.radius = bone.radius;
                collider = &sphere;
            } else {
                auto& capsule = object.AddComponent<CapsuleCollider>();
                capsule.radius = bone.radius;
                capsule.height = bone.length;
                capsule.center = {0, -bone.length / 2, 0};
                collider = &capsule;
            }
            collider->isTrigger = true;
            character.bones.push_back(&object);
        }
        character.agent = &character.root->AddComponent<NavAgent>();
        characters_.push_back(character);
    }

public:
    World world;
    bool castsPerFrame = false;
    bool castsAfterMoves = false;  ///< Cast once every character has moved, rather than each after its own move.

private:
    std::vector<Character> characters_;
    std::minstd_rand random_{7};
    int frame_ = 0;
};

/// One frame of `count` characters, each casting a ray from its eyes when `casts` is set.
void RunCrowd(benchmark::State& state, int count, bool casts, bool afterMoves = false) {
    log::SetMinimumLevel(log::Level::Warning);
    Crowd crowd(count);
    crowd.castsPerFrame = casts;
    crowd.castsAfterMoves = afterMoves;
    // Fill the library's pools and caches before measuring.
    for (int i = 0; i < 300; ++i) crowd.Frame();
    int64_t allocationsBefore = benchmarks::AllocationCount();
    for (auto _ : state) crowd.Frame();
    if (benchmarks::CountingAllocations()) {
        state.counters["allocations/frame"] =
            double(benchmarks::AllocationCount() - allocationsBefore) / double(state.iterations());
    }
}
void CharactersFrame(benchmark::State& state) {
    RunCrowd(state, int(state.range(0)), false);
}
BENCHMARK(CharactersFrame)->Arg(10)->Arg(20)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// A cast after a move first brings every collider to its object's pose, so that it sees this frame's moves: such a
// cast costs in line with the colliders, and one per character makes the frame grow with the square of the count.
void CharactersFrameWithCasts(benchmark::State& state) {
    RunCrowd(state, int(state.range(0)), true);
}
BENCHMARK(CharactersFrameWithCasts)->Arg(10)->Arg(20)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// The same casts made after every character has moved: casts with no move between them skip the pose sync.
void CharactersFrameWithCastsAfterMoves(benchmark::State& state) {
    RunCrowd(state, int(state.range(0)), true, true);
}
BENCHMARK(CharactersFrameWithCastsAfterMoves)->Arg(10)->Arg(20)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

void BakeHundredMetreLevel(benchmark::State& state) {
    log::SetMinimumLevel(log::Level::Warning);
    NavGeometry geometry;
    geometry.AddBox({100, 1, 100}, glm::translate(Mat4(1), Vec3(0, -0.5f, 0)));
    std::minstd_rand random(3);
    std::uniform_real_distribution<float> side(3, 10), height(3, 12), across(-45, 45);
    for (int i = 0; i < 60; ++i) {
        Vec3 size(side(random), height(random), side(random));
        Vec3 centre(across(random), size.y / 2, across(random));
        geometry.AddBox(size, glm::translate(Mat4(1), centre));
    }
    for (auto _ : state) {
        NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Bake(geometry));
    }
}
BENCHMARK(BakeHundredMetreLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mortwake
