/*
 * Replaces the C library's allocation functions so that each call to them adds one to a shared
 * atomic counter and then goes to the matching __libc_ entry point. A benchmark reads
 * AllocationCount before and after its loop and takes the difference. Under the address sanitizer
 * none of the replacements are compiled, and CountingAllocations tells that fixed 0 from a
 * measured one.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace mortwake::benchmarks {
namespace {
// Constant-initialised, so it is ready for allocations made before dynamic initialisers run.
std::atomic<int64_t> allocations{0};
}

#if defined(__SANITIZE_ADDRESS__)
int64_t AllocationCount() {
    return 0;
}
bool CountingAllocations() {
    return false;
}
#else
int64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
bool CountingAllocations() {
    return true;
}

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
#endif

}  // namespace mortwake::benchmarks

#if !defined(__SANITIZE_ADDRESS__)
// The C library's own entry points, to which these counting ones hand every call.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* memory);

void* malloc(size_t size) {
    mortwake::benchmarks::Count();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    mortwake::benchmarks::Count();
    return __libc_calloc(count, size);
}
void* realloc(void* memory, size_t size) {
    // Counts one per call, even when the block is resized in place.
    mortwake::benchmarks::Count();
    return __libc_realloc(memory, size);
}
void* memalign(size_t alignment, size_t size) {
    mortwake::benchmarks::Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    mortwake::benchmarks::Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** memory, size_t alignment, size_t size) {
    mortwake::benchmarks::Count();
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}
void free(void* memory) {
    __libc_free(memory);
}
}
#endif
