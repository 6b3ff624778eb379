#include "connector/ServerClock.h"

#include <atomic>

namespace {
std::atomic<int> g_nServerClockOffset { 0 };
}

void SetServerClockOffset(int nSeconds)
{
    g_nServerClockOffset.store(nSeconds, std::memory_order_relaxed);
}

int GetServerClockOffset()
{
    return g_nServerClockOffset.load(std::memory_order_relaxed);
}

CTime GetServerNow()
{
    return CTime(CTime::GetCurrentTime().GetTime() - GetServerClockOffset());
}

int CompareDateTime(int nDate1, double dTime1, int nDate2, double dTime2)
{
    if (nDate1 != nDate2)
        return nDate1 > nDate2 ? 1 : -1;
    if (dTime1 == dTime2)
        return 0;
    return dTime1 > dTime2 ? 1 : -1;
}
