#include "panes/tick/TickStatSeries.h"

#include "outside/muStock/StockKey.h"

namespace {

const int kMinutesPerDay = 1440;

} // namespace

CTickStatSeries::CTickStatSeries(int nKind, int nSeriesCode, BOOL bPercent, BOOL bTickMode)
    : m_minutes(kMinutesPerDay, TickStatData {})
    , m_nKind(nKind)
    , m_nSeriesCode(nSeriesCode)
    , m_bPercent(bPercent)
    , m_bTickMode(bTickMode)
{
}

CTickStatSeries::~CTickStatSeries() = default;

BOOL CTickStatSeries::Load(CStockKey*, int)
{
    return TRUE;
}

BOOL CTickStatSeries::GetRange(int nFirst, int nLast, BOOL* pbChanged)
{
    if (pbChanged != NULL)
        *pbChanged = FALSE;
    const int nCount = m_bTickMode ? GetTickDataCount() : GetMinuteCount();
    return nFirst >= 0 && nFirst <= nLast && nLast < nCount;
}

TickStatData** CTickStatSeries::GetTickData(TickStatData** pp)
{
    if (m_ticks.empty())
        return NULL;
    *pp = m_ticks.data();
    return pp;
}

TickStatData** CTickStatSeries::GetMinuteData(TickStatData** pp)
{
    if (m_nLastMinute < 0)
        return NULL;
    *pp = m_minutes.data();
    return pp;
}

void CTickStatSeries::GetValueRange(double* pdMax, double* pdMin) const
{
    *pdMax = m_dMax;
    *pdMin = m_dMin;
}

int CTickStatSeries::GetSeriesCount(int nCode)
{
    return nCode >= 1 && nCode <= 3 ? nCode : 0;
}

void CTickStatSeries::ClearMinutes()
{
    for (int i = 0; i <= m_nLastMinute && i < kMinutesPerDay; ++i)
        m_minutes[static_cast<size_t>(i)] = TickStatData {};
    m_nLastMinute = -1;
}

void CTickStatSeries::ResetEntries()
{
    SetProcessedCount(0);
    ClearMinutes();
}

int CTickStatSeries::GetMinuteIndex(CStockKey* pKey, int* pnTime)
{
    const int t = pnTime != NULL ? *pnTime : MU_NOVALUE;
    if (pKey == NULL || t == MU_NOVALUE || t <= 0 || t > 86400)
        return -1;
    int nSum = 0;
    for (int i = 0; i < 4; ++i) {
        const int w = pKey->GetTradeTime(i);
        if (w == MU_NOVALUE || w <= 0)
            break;
        const int nStart = w / 1000000 * 3600 + w / 10000 % 100 * 60;
        const int nEnd = w % 10000 / 100 * 3600 + w % 100 * 60;
        if (nStart <= t && t <= nEnd) {
            nSum += t - nStart;
            break;
        }
        nSum += nEnd - nStart;
    }
    return nSum / 60;
}
