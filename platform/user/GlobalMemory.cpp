#include "platform/user/GlobalMemory.h"

#include "platform/kernel/Error.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#ifndef ERROR_NOT_LOCKED
#define ERROR_NOT_LOCKED 158
#endif

namespace {

struct CGlobalBlock {
    SIZE_T size;
    UINT flags;
    UINT locks;
};

// Live blocks by handle: a stale or foreign handle is refused, never read.
// Never destroyed, so that owners freeing blocks at exit still find them.
std::mutex& BlockLock()
{
    static std::mutex& lock = *new std::mutex;
    return lock;
}

std::unordered_map<void*, CGlobalBlock>& Blocks()
{
    static auto& blocks = *new std::unordered_map<void*, CGlobalBlock>;
    return blocks;
}

CGlobalBlock* Find(HGLOBAL hMem)
{
    auto it = Blocks().find(hMem);
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &it->second;
}

} // namespace

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes)
{
    // A zero-byte block still has an address of its own.
    void* memory = (uFlags & GMEM_ZEROINIT) != 0 ? std::calloc(dwBytes ? dwBytes : 1, 1)
                                                 : std::malloc(dwBytes ? dwBytes : 1);
    if (memory == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    std::lock_guard<std::mutex> lock(BlockLock());
    Blocks()[memory] = CGlobalBlock{dwBytes, uFlags & (GMEM_MOVEABLE | GMEM_DISCARDABLE | GMEM_DDESHARE), 0};
    return memory;
}

HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags)
{
    std::lock_guard<std::mutex> lock(BlockLock());
    CGlobalBlock* block = Find(hMem);
    if (block == nullptr)
        return NULL;
    if ((uFlags & GMEM_MODIFY) != 0) {
        block->flags = (block->flags & ~static_cast<UINT>(GMEM_DISCARDABLE)) | (uFlags & GMEM_DISCARDABLE);
        return hMem;
    }
    if (block->locks > 0) {
        if (dwBytes > block->size) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return NULL;
        }
        block->size = dwBytes;
        return hMem;
    }
    CGlobalBlock moved = *block;
    void* memory = std::realloc(hMem, dwBytes ? dwBytes : 1);
    if (memory == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    if ((uFlags & GMEM_ZEROINIT) != 0 && dwBytes > moved.size)
        std::memset(static_cast<BYTE*>(memory) + moved.size, 0, dwBytes - moved.size);
    Blocks().erase(hMem);
    moved.size = dwBytes;
    Blocks()[memory] = moved;
    return memory;
}

HGLOBAL GlobalFree(HGLOBAL hMem)
{
    if (hMem == NULL)
        return NULL;
    std::lock_guard<std::mutex> lock(BlockLock());
    if (Find(hMem) == nullptr)
        return hMem;
    Blocks().erase(hMem);
    std::free(hMem);
    return NULL;
}

LPVOID GlobalLock(HGLOBAL hMem)
{
    std::lock_guard<std::mutex> lock(BlockLock());
    CGlobalBlock* block = Find(hMem);
    if (block == nullptr)
        return nullptr;
    if ((block->flags & GMEM_MOVEABLE) != 0 && block->locks < GMEM_LOCKCOUNT)
        ++block->locks;
    return hMem;
}

BOOL GlobalUnlock(HGLOBAL hMem)
{
    std::lock_guard<std::mutex> lock(BlockLock());
    CGlobalBlock* block = Find(hMem);
    if (block == nullptr)
        return FALSE;
    if (block->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--block->locks > 0)
        return TRUE;
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

SIZE_T GlobalSize(HGLOBAL hMem)
{
    std::lock_guard<std::mutex> lock(BlockLock());
    CGlobalBlock* block = Find(hMem);
    return block != nullptr ? block->size : 0;
}

UINT GlobalFlags(HGLOBAL hMem)
{
    std::lock_guard<std::mutex> lock(BlockLock());
    CGlobalBlock* block = Find(hMem);
    if (block == nullptr)
        return GMEM_INVALID_HANDLE;
    return block->locks | (block->flags & (GMEM_DISCARDABLE | GMEM_DDESHARE));
}

HGLOBAL GlobalHandle(LPCVOID pMem)
{
    std::lock_guard<std::mutex> lock(BlockLock());
    auto it = Blocks().find(const_cast<void*>(pMem));
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return NULL;
    }
    return it->first;
}
