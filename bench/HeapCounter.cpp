// Replaces the C allocator's entry points for the whole process (the platform library and the
// C++ runtime included: operator new ends in malloc) and forwards to glibc's own, counting the
// usable size of each block on the way in and out.
#include "bench/HeapCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

extern "C" {
// The hooks below must allocate through these names; calling malloc from inside malloc would
// recurse without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

// Constant-initialized, so allocations made before any static constructor runs are counted too.
std::atomic<long long> g_live { 0 };
std::atomic<long long> g_peak { 0 };

void* Counted(void* block)
{
    if (!block)
        return block;
    // The usable size, not the requested one, because free() gets no size and must subtract the
    // same figure.
    const auto bytes = static_cast<long long>(malloc_usable_size(block));
    const long long live = g_live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    long long peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this thread's total is stored or
    // another thread has stored one at least as high.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) { }
    return block;
}

void Uncount(void* block)
{
    if (block)
        g_live.fetch_sub(
            static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* malloc(size_t size) noexcept
{
    return Counted(__libc_malloc(size));
}

void free(void* block) noexcept
{
    // Must precede the release: the block's size can't be read afterwards.
    Uncount(block);
    __libc_free(block);
}

void* calloc(size_t count, size_t size) noexcept
{
    return Counted(__libc_calloc(count, size));
}

void* realloc(void* block, size_t size) noexcept
{
    // Read now, as the call may free the old block.
    const long long before = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
    void* moved = __libc_realloc(block, size);
    // A failed realloc keeps the old block; a realloc to 0 bytes frees it.
    if (moved || size == 0) {
        // The old size goes first so that the peak never holds both: growing 100 bytes to 150 with
        // 1000 live gives 900, then 1050, not 1150.
        g_live.fetch_sub(before, std::memory_order_relaxed);
        Counted(moved);
    }
    return moved;
}

void* reallocarray(void* block, size_t count, size_t size) noexcept
{
    size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    // The realloc above does the counting; counting here again would double it.
    return realloc(block, bytes);
}

void* memalign(size_t alignment, size_t size) noexcept
{
    return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** out, size_t alignment, size_t size) noexcept
{
    // A power of two shares no bit with its predecessor: 16 & 15 is 0, but 24 & 23 is 16, so 24 is
    // refused.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* block = Counted(__libc_memalign(alignment, size));
    if (!block)
        return ENOMEM;
    *out = block;
    return 0;
}

void* valloc(size_t size) noexcept
{
    return Counted(__libc_memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), size));
}

void* pvalloc(size_t size) noexcept
{
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with 4096-byte pages, 5000 becomes 8192.
    return Counted(__libc_memalign(page, (size + page - 1) / page * page));
}

} // extern "C"

bool HeapCounter::Counting()
{
    return true;
}

long long HeapCounter::LiveBytes()
{
    return g_live.load(std::memory_order_relaxed);
}

long long HeapCounter::PeakBytes()
{
    return g_peak.load(std::memory_order_relaxed);
}

void HeapCounter::ResetPeak()
{
    // Restarting from the live total, not 0, makes HeapWatch report 0 for an operation that
    // allocates nothing.
    g_peak.store(g_live.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
