/*
 * Keeps one process-wide atomic count of faults, which Report raises, also on behalf of Guard's
 * catch blocks.
 */
#include "engine/core/fault.h"

#include <atomic>

#include "engine/core/log.h"

namespace mortwake::fault {
namespace {
std::atomic<int> count{0};
}

void Report(std::string_view where, std::string_view what) {
    // Counted first, so the total holds even if logging throws.
    ++count;
    log::Error("fault in {}: {}", where, what);
}

int Count() {
    return count;
}

void Reset() {
    count = 0;
}

}  // namespace mortwake::fault
