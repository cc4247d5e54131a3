// The frame loop's own cost: walking components, composing transforms, building templates.

#include <benchmark/benchmark.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

/// Does almost nothing each frame, so that the walk itself is measured.
struct Ticker : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
    void OnAfterFrame() override { ++frames; }
};

void FrameWithComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("Object").AddComponent<Ticker>();
    for (auto _ : state) world.Step(0.02f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithComponents)->Arg(1000)->Arg(10000);

/// Moves the root of a chain and reads the pose of its last link.
void WorldPoseOfADeepChain(benchmark::State& state) {
    World world;
    SceneObject* root = &world.CreateObject("Root");
    SceneObject* last = root;
    for (int i = 0; i < state.range(0); ++i) last = &last->AddChild("Link");
    float x = 0;
    for (auto _ : state) {
        root->SetLocalPosition({x += 0.001f, 0, 0});
        benchmark::DoNotOptimize(last->Position());
    }
}
BENCHMARK(WorldPoseOfADeepChain)->Arg(24);

void InstantiateTemplate(benchmark::State& state) {
    log::SetMinimumLevel(log::Level::Warning);
    World world;
    Json children = Json::MakeObject();
    for (int i = 0; i < state.range(0); ++i) {
        children.Set("Child" + std::to_string(i), Json::Parse(R"({"position": [1, 2, 3], "tag": "Prop"})").value());
    }
    Json json = Json::MakeObject();
    json.Set("children", children);
    for (auto _ : state) {
        SceneObject* made = Template::InstantiateJson(json, "Bench.json");
        world.DestroyImmediate(*made);
        world.Step(0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(InstantiateTemplate)->Arg(50);

}  // namespace
}  // namespace mortwake
