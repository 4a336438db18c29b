#pragma once

#include <cstddef>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define MIRVEL_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIRVEL_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef MIRVEL_HEAP_FROM_SANITIZER
// The sanitizer runtime's own count (its header is not installed with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// The bytes the process holds on the heap now: from the sanitizer's allocator when it owns the
// heap, else from glibc's.
inline std::size_t HeapInUse()
{
#ifdef MIRVEL_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}
