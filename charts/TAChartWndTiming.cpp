/*
 * Times the steps of a chart window and logs slow ones. The constructor decides once whether
 * timing is on; the other methods test IsOn, so a timer left off reads no clock and writes
 * nothing.
 */
#include "charts/TAChartWnd.h"

#include "base/AppContext.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"

namespace {

const CMULog s_log;
constexpr int LOG_LEVEL_PERF = 64;

LONGLONG Now()
{
    LARGE_INTEGER li = {};
    ::QueryPerformanceCounter(&li);
    return li.QuadPart;
}

} // namespace

CTAChartWnd::StepTimer::StepTimer(const CTAChartWnd* pWnd, CStockKey* pKey)
{
    IAppContext* pApp = GetAppContext();
    // Elapsed divides by the counts per millisecond, so a value of zero or less must not get past
    // this line.
    if (!pWnd->WritesElapsedTimes() || pApp == NULL || !pApp->IsLogPerformance() || pApp->GetPerfCountsPerMs() <= 0)
        return;
    m_llPerMs = pApp->GetPerfCountsPerMs();
    if (pKey != NULL)
        pKey->GetID(m_strSymbol, 0);
    Restart();
}

void CTAChartWnd::StepTimer::Restart()
{
    if (IsOn())
        m_llStart = Now();
}

int CTAChartWnd::StepTimer::Elapsed() const
{
    // Whole milliseconds, rounded down: 25000 counts at 10000 per millisecond give 2.
    return IsOn() ? static_cast<int>((Now() - m_llStart) / m_llPerMs) : 0;
}

void CTAChartWnd::StepTimer::Check(LPCTSTR pszStep, int nLimit) const
{
    const int nMs = Elapsed();
    // A step that takes exactly nLimit is not logged.
    if (IsOn() && nMs > nLimit)
        s_log(LOG_LEVEL_PERF).Write("[%s]TAChartWnd %s over elapse([%d]millisecs)!", m_strSymbol.GetString(), pszStep, nMs);
}

void CTAChartWnd::StepTimer::Note(LPCTSTR pszFormat, int nFirst, int nSecond) const
{
    if (!IsOn())
        return;
    CString strText;
    strText.Format(pszFormat, nFirst, nSecond);
    s_log(LOG_LEVEL_PERF).Write("[%s]TAChartWnd %s", m_strSymbol.GetString(), strText.GetString());
}
