// How long the software rasteriser takes for a frame of the game's size.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"

namespace mortwake {
namespace {

/// A grid of `count` boxes (12 triangles each) joined into meshes of `perDraw` boxes, seen at 1280 x 720, lit
/// and fogged (Standard) or not (Unlit, when the third argument is 1).
void DrawBoxes(benchmark::State& state) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const int count = static_cast<int>(state.range(0));
    const int perDraw = static_cast<int>(state.range(1));
    auto window = Window::Open({.title = "benchmark", .size = {1280, 720}, .offscreen = true});
    if (!window) {
        state.SkipWithError("no offscreen window");
        return;
    }
    {
        Graphics graphics;
        auto material = std::make_shared<Material>(Shader::Find(state.range(2) ? "Unlit" : "Standard"));
        std::vector<std::shared_ptr<Mesh>> meshes;
        auto box = Mesh::Box(Vec3(0.6f));
        for (int first = 0; first < count; first += perDraw) {
            auto mesh = std::make_shared<Mesh>();
            for (int i = first; i < std::min(count, first + perDraw); ++i) {
                Vec3 at(static_cast<float>(i % 100) - 50, static_cast<float>((i / 100) % 10), 5 + i / 1000 * 2.0f);
                uint32_t base = static_cast<uint32_t>(mesh->positions.size());
                for (const Vec3& p : box->positions) mesh->positions.push_back(p + at);
                mesh->normals.insert(mesh->normals.end(), box->normals.begin(), box->normals.end());
                for (uint32_t index : box->indices) mesh->indices.push_back(base + index);
            }
            mesh->MarkChanged();
            meshes.push_back(mesh);
        }
        DrawList list;
        CameraView view;
        view.position = {0, 5, -20};
        view.screenSize = {1280, 720};
        Lighting lighting;
        lighting.fog.enabled = true;
        int triangles = 0;
        for (auto& mesh : meshes) {
            list.Add({.mesh = mesh.get(), .material = material.get()});
            triangles += static_cast<int>(mesh->TriangleCount());
        }
        for (auto _ : state) {
            graphics.BeginFrame({1280, 720});
            graphics.DrawView(view, {.clear = ClearMode::Sky}, list, lighting);
            // Reading a pixel waits until the frame is really drawn.
            benchmark::DoNotOptimize(graphics.ReadPixels({1, 1}));
        }
        state.counters["triangles"] = triangles;
        state.counters["draws"] = static_cast<double>(meshes.size());
    }
}
BENCHMARK(DrawBoxes)
    ->Args({8750, 100, 0})
    ->Args({8750, 10, 0})
    ->Args({8750, 100, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace mortwake
