// Threads are joined, never killed: a thread late past its time is logged
// and waited for all the same.
#pragma once

#include "platform/afx.h"

// Waits for the thread, logs lpszLate (with %u for the milliseconds) when
// it is not done within dwLateMs, then closes the handle and clears it.
void JoinThread(HANDLE& hThread, DWORD dwLateMs, LPCTSTR lpszLate);
