// What the preference store costs a frame: the game writes on every shot and commits once a frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/platform/preferences.h"

namespace mortwake {
namespace {

namespace fs = std::filesystem;

/// A store in a fresh folder, removed afterwards.
struct Scratch {
    fs::path folder;
    std::unique_ptr<Preferences> store;

    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "preferences-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        store = Preferences::Open(folder);
    }
    ~Scratch() {
        store.reset();
        fs::remove_all(folder);
    }
};

// One frame: `writes` values set, then one commit.
void FrameOfWrites(benchmark::State& state) {
    Scratch scratch;
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) scratch.store->SetInt(fmt::format("ammo{}", i), frame + i);
        scratch.store->Save();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfWrites)->Arg(1)->Arg(10)->Arg(100);

// A write that waits for the frame's end costs only the memory it touches.
void PendingWrite(benchmark::State& state) {
    Scratch scratch;
    int value = 0;
    for (auto _ : state) scratch.store->SetInt("ammo", ++value);
}
BENCHMARK(PendingWrite);

}  // namespace
}  // namespace mortwake
