// A market thread for the road benchmarks: put(i) for i = 0 to nCount - 1,
// each when it is due at dRate a second from start; then, after time for the
// last to be shown, nStopMessage posted to hStop.
#pragma once

#include "platform/win32.h"

#include <algorithm>
#include <chrono>
#include <thread>

template <class Put>
std::thread StartPacedFeed(LONGLONG nCount, double dRate, std::chrono::steady_clock::time_point start, HWND hStop,
    UINT nStopMessage, Put put)
{
    return std::thread([=] {
        LONGLONG nNext = 0;
        while (nNext < nCount) {
            const LONGLONG nDue = std::min(nCount,
                static_cast<LONGLONG>(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * dRate) + 1);
            for (; nNext < nDue; ++nNext)
                put(nNext);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        PostMessage(hStop, nStopMessage, 0, 0);
    });
}
