#pragma once
// Counts the program's heap allocations, so that a benchmark can show that a steady frame makes none.

#include <cstdint>

namespace mortwake::benchmarks {

/// Allocations since the program started: malloc, calloc, realloc and the aligned forms, operator new included.
/// Always 0 under the address sanitizer, which owns the allocator.
int64_t AllocationCount();
/// False when the count is not kept.
bool CountingAllocations();

}  // namespace mortwake::benchmarks
