/*
 * Holds the one process-wide level, medium until set, and clamps what is stored.
 */
#include "engine/render/quality.h"

#include <algorithm>

namespace mortwake {
namespace {
int level = Quality::kMedium;
}  // namespace

int Quality::Level() {
    return level;
}

void Quality::SetLevel(int value) {
    level = std::clamp(value, kLow, kHighest);
}

}  // namespace mortwake
