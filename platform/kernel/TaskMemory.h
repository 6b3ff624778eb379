// The COM task allocator: memory one side allocates and the other frees, as
// the shell's item id lists are.
#pragma once

#include "platform/core/Types.h"

LPVOID CoTaskMemAlloc(SIZE_T cb);
LPVOID CoTaskMemRealloc(LPVOID pv, SIZE_T cb);
// NULL is ignored.
void CoTaskMemFree(LPVOID pv);
