// The process heap as Win32 names it; blocks come from the C library's
// allocator.
#pragma once

#include "platform/core/Types.h"

HANDLE GetProcessHeap();
// Gives the system back the free pages the heap holds. Returns 0: the
// allocator does not tell its largest free block.
SIZE_T HeapCompact(HANDLE hHeap, DWORD dwFlags);
