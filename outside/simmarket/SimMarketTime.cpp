/*
 * Keeps one process-wide copy of a clock and a replay flag behind a mutex, so that any thread can
 * publish, read or withdraw them. Readers get a time only between a publish and a withdrawal.
 */
#include "outside/simmarket/SimMarketTime.h"

#include <mutex>
#include <optional>

namespace {

struct CPublished {
    std::mutex m_lock;
    std::optional<CSimClock> m_clock;
    BOOL m_bReplay = FALSE;
};

CPublished& Published()
{
    static CPublished published;
    return published;
}

} // namespace

void SimPublishMarketClock(const CSimClock& clock)
{
    std::lock_guard<std::mutex> guard(Published().m_lock);
    Published().m_clock = clock;
}

void SimWithdrawMarketClock()
{
    std::lock_guard<std::mutex> guard(Published().m_lock);
    Published().m_clock.reset();
    // Cleared with the clock, so that a clock published later does not start out marked as a
    // replay.
    Published().m_bReplay = FALSE;
}

BOOL SimGetMarketNow(LONGLONG* pUtcMillis)
{
    std::lock_guard<std::mutex> guard(Published().m_lock);
    if (!Published().m_clock)
        return FALSE;
    *pUtcMillis = Published().m_clock->Now();
    return TRUE;
}

void SimPublishMarketReplay(BOOL bReplay)
{
    std::lock_guard<std::mutex> guard(Published().m_lock);
    Published().m_bReplay = bReplay;
}

BOOL SimIsMarketReplaying()
{
    std::lock_guard<std::mutex> guard(Published().m_lock);
    return Published().m_clock && Published().m_bReplay;
}
