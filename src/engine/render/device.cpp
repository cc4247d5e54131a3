/*
 * Keeps the context's generation and ready flag as process-wide values, changed and read through
 * static functions.
 */
#include "engine/render/device.h"

namespace mortwake {
namespace {
unsigned generation = 1;
bool ready = false;
}  // namespace

unsigned Device::Generation() {
    return generation;
}

void Device::MarkLost() {
    ++generation;
}

bool Device::Ready() {
    return ready;
}

void Device::SetReady(bool value) {
    ready = value;
}

}  // namespace mortwake
