// How long a frame of the intro video takes to decode into a picture, and a late player's jump ahead.

#include <benchmark/benchmark.h>

#include "engine/render/image.h"
#include "engine/render/video_clip.h"
#include "engine/scene/resources.h"

namespace mortwake {
namespace {

/// The generated intro (1280 x 720), or a skip when the content has not been built.
std::shared_ptr<VideoClip> Intro(benchmark::State& state) {
    auto clip = Resources::Load<VideoClip>("Videos/Intro");
    if (!clip) state.SkipWithError("Videos/Intro is missing: build the content first");
    return clip;
}

/// Every frame in turn, as a player keeping up decodes them.
void DecodeFrames(benchmark::State& state) {
    auto clip = Intro(state);
    if (!clip) return;
    Image image;
    int frame = 0;
    for (auto _ : state) {
        clip->FrameAt((frame + 0.5) / clip->FrameRate(), image);
        frame = (frame + 1) % clip->FrameCount();
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DecodeFrames)->Unit(benchmark::kMillisecond);

/// One second ahead each time, as a player that stalled for a second does.
void JumpASecond(benchmark::State& state) {
    auto clip = Intro(state);
    if (!clip) return;
    Image image;
    double seconds = 0;
    for (auto _ : state) {
        clip->FrameAt(seconds, image);
        seconds = std::fmod(seconds + 1, clip->Length());
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(JumpASecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mortwake
