// Tick counters and sleeping. The counters read the process clock, so tests
// that move it move them; Sleep always waits real time.
#pragma once

#include "platform/core/Types.h"

// Milliseconds since the clock's start; wraps after 49.7 days.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
// 10 MHz, as on current Windows.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount);

// Sleep(0) gives up the rest of the time slice.
void Sleep(DWORD dwMilliseconds);
// No asynchronous procedure calls exist here, so it always returns 0.
DWORD SleepEx(DWORD dwMilliseconds, BOOL bAlertable);
