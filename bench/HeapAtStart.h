// The allocator set as the program's start sets it, before any benchmark
// runs: a benchmark that frees and makes a series again meets the heap the
// chart meets.
#pragma once

#include "platform/kernel/Heap.h"

inline const bool g_bHeapSetAtStart = (ZulSetHeapThresholds(), true);
