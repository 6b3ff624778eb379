#include "platform/kernel/Heap.h"

#include "platform/kernel/Error.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime gives it; GCC ships no header that declares it.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

char s_processHeap;

// Past the largest block of a series' column, below a window image.
constexpr int MAPPED_FROM = 256 * 1024;
constexpr int KEPT_FREE = 64 * 1024 * 1024;

} // namespace

HANDLE GetProcessHeap()
{
    return &s_processHeap;
}

SIZE_T HeapCompact(HANDLE hHeap, DWORD)
{
    if (hHeap != GetProcessHeap()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator serves every block; the C library's has none to give.
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
    SetLastError(NO_ERROR);
    return 0;
}

void ZulSetHeapThresholds()
{
    // Setting either turns off the allocator's own moving of both.
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM);
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE);
}

void ZulSetHeapMappedFrom(size_t nBytes)
{
#if !defined(__SANITIZE_ADDRESS__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(nBytes));
#else
    static_cast<void>(nBytes);
#endif
}
