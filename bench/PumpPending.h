// Runs every message already queued for this thread, so a measured step
// ends with the work it posted.
#pragma once

#include "platform/win32.h"

inline void PumpPending()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}
