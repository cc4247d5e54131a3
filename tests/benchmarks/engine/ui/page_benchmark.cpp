// What a page of the interface costs a frame: checking an unchanged page, and setting text again after a change.
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace mortwake {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";

/// A page of 40 panels with 40 labels on them, like an armoury list.
struct Page {
    World world;
    Canvas* canvas = nullptr;
    // These point at components that belong to objects in the world, so they are usable only as
    // long as the world above lives.
    std::vector<Label*> labels;

    Page() {
        world.Get<UiSystem>().SetScreenSize(Vec2i{1280, 720});
        SceneObject& root = world.CreateObject("Page");
        root.AddComponent<Placement>();
        canvas = &root.AddComponent<Canvas>();
        Label::SetDefaultFont(Font::Load(kFont));
        for (int i = 0; i < 40; ++i) {
            SceneObject& cell = root.AddChild("Cell");
            // The offsets use integer division to make 8 columns and 5 rows. Cell 9 has column 1
            // and row 1 and lands at (-410, -170). Steps of 150 and 70 leave gaps of 10 between
            // the 140 x 60 cells.
            cell.AddComponent<Placement>().Pin({0.5f, 0.5f}, {140, 60},
                                               {-560.0f + 150 * (i % 8), -240.0f + 70 * (i / 8)});
            cell.AddComponent<UiImage>().color = Color::Hex(0x2b3744);
            SceneObject& text = cell.AddChild("Text");
            text.AddComponent<Placement>().Stretch(4);
            Label& label = text.AddComponent<Label>();
            label.text = "Breacher LV " + std::to_string(i);
            labels.push_back(&label);
        }
        // One step and one draw list before any timing keep the first build of the page out of the
        // measured loops.
        world.Step(1.0f / 45);
        canvas->DrawList();
    }
    // The default font is set for all labels, not for this page, so it is cleared here. The world
    // is still alive while this body runs.
    ~Page() { Label::SetDefaultFont(nullptr); }
};

void UnchangedPage(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        page.world.Get<UiSystem>().Layout();
        benchmark::DoNotOptimize(page.canvas->DrawList().vertices.size());
    }
}
BENCHMARK(UnchangedPage)->Unit(benchmark::kMicrosecond);

void OneLabelChanged(benchmark::State& state) {
    Page page;
    int n = 0;
    for (auto _ : state) {
        // Each pass changes one label, in turn. The number makes the text new every time: label 0
        // gets "Ammo 0", then "Ammo 40".
        page.labels[n % page.labels.size()]->text = "Ammo " + std::to_string(n);
        ++n;
        page.world.Get<UiSystem>().Layout();
        benchmark::DoNotOptimize(page.canvas->DrawList().vertices.size());
    }
}
BENCHMARK(OneLabelChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mortwake
