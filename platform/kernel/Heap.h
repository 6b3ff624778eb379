// The process heap as Win32 names it; blocks come from the C library's
// allocator.
#pragma once

#include "platform/core/Types.h"

HANDLE GetProcessHeap();
// Gives the system back the free pages the heap holds. Returns 0: the
// allocator does not tell its largest free block.
SIZE_T HeapCompact(HANDLE hHeap, DWORD dwFlags);
// Sets the C library's allocator once, at the start of a process. Window
// images, megabytes each and made again at each new size, get mappings of
// their own, so that a freed one goes back to the system at once. What the
// heap frees it keeps, up to a chart's series of a million bars, so that a
// series made again takes the same pages instead of faulting in new ones;
// HeapCompact gives them back.
void ZulSetHeapThresholds();
// Sets the C library's allocator once, at the start of a process, to give
// each block of nBytes or more a mapping of its own, which goes back to the
// system when it is freed; the sanitizer's allocator maps big blocks itself.
void ZulSetHeapMappedFrom(size_t nBytes);
