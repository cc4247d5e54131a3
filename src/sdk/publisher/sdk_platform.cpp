/*
 * Holds the run's editor switch and hands out strictly rising tick values, from which receiver
 * names are made.
 */
#include "sdk/publisher/sdk_platform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/clock.h"

namespace mortwake {
namespace {

std::atomic<bool> inEditor{false};
std::atomic<int64_t> lastTicks{0};

}  // namespace

bool SdkPlatform::InEditor() {
    return inEditor;
}

void SdkPlatform::SetInEditor(bool value) {
    inEditor = value;
}

int64_t SdkPlatform::UniqueTicks() {
    int64_t now = Clock::Now().Ticks();
    int64_t last = lastTicks.load();
    int64_t next = 0;
    // A failed exchange reloads last, so next is recomputed; last 500 with now 450 gives 501.
    do {
        next = std::max(now, last + 1);
    } while (!lastTicks.compare_exchange_weak(last, next));
    return next;
}

std::string SdkPlatform::ReceiverName(const std::string& prefix) {
    return prefix + std::to_string(UniqueTicks());
}

}  // namespace mortwake
