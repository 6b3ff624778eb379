/*
 * Reads the performance counter at construction and again at each query; zero counts per
 * millisecond marks a stopwatch that never started.
 */
#include "panes/PaneStopwatch.h"

#include "base/AppContext.h"

CPaneStopwatch::CPaneStopwatch()
{
    const IAppContext* pApp = GetAppContext();
    if (pApp == NULL || !pApp->IsLogPerformance() || pApp->GetPerfCountsPerMs() <= 0)
        return;
    m_nCountsPerMs = pApp->GetPerfCountsPerMs();
    ::QueryPerformanceCounter(&m_start);
}

int CPaneStopwatch::ElapsedMs() const
{
    if (!IsRunning())
        return 0;
    LARGE_INTEGER now {};
    ::QueryPerformanceCounter(&now);
    // Integer division drops the fraction: 25,999 counts at 10,000 per millisecond give 2.
    return static_cast<int>((now.QuadPart - m_start.QuadPart) / m_nCountsPerMs);
}
