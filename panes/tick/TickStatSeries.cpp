/*
 * Keeps one indicator's per-tick entries and its 1440 minute slots, and works out the value range
 * of a stretch of them. Load sends the bar kinds straight to loaders that write the minute slots;
 * for the other kinds the tick entries are filled first and FoldMinutes then copies the new ones
 * into their minutes. The processed count ties the two halves together: a reader moves it on, and
 * the distance it moved tells which ticks to fold. ResetEntries sets it back to 0, so that the
 * next fold starts from the first tick.
 */
#include "panes/tick/TickStatSeries.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <limits>

namespace {

const int kMinutesPerDay = 1440;

} // namespace

CTickStatSeries::CTickStatSeries(int nKind, int nSeriesCode, BOOL bPercent, BOOL bTickMode)
    : m_minutes(kMinutesPerDay, TickStatData {})
    , m_nKind(nKind)
    , m_nSeriesCode(nSeriesCode)
    , m_bPercent(bPercent)
    , m_bTickMode(bTickMode)
    , m_dMax(std::numeric_limits<double>::min())
    , m_dMin(std::numeric_limits<double>::max())
{
}

CTickStatSeries::~CTickStatSeries() = default;

BOOL CTickStatSeries::Load(CStockKey* pKey, int nKind)
{
    const int nBefore = m_nProcessed;
    BOOL bResult = FALSE;
    if (pKey != NULL) {
        switch (nKind) {
        case 74: return InsertBigBuySell(pKey, 55);
        case 75: return InsertRetailBuySell(pKey, 55);
        case 76: return InsertBigBuySellOver(pKey, 55);
        case 77: return InsertRetailBuySellOver(pKey, 55);
        case 78: return InsertLendingSellValue(pKey, 55);
        default: {
            BOOL bKnown = FALSE;
            bResult = LoadLineKind(pKey, nKind, &bKnown);
            if (!bKnown)
                bResult = TRUE;
        }
        }
    }
    FoldMinutes(pKey, nBefore, m_nProcessed);
    return bResult;
}

BOOL CTickStatSeries::FoldMinutes(CStockKey* pKey, int nFrom, int nTo)
{
    const int n = GetTickDataCount();
    if (n == 0 || nFrom > n || nTo > n)
        return FALSE;
    // With nothing new the last tick is folded again, since its values may have changed: 10 to 10
    // starts at 9, while 10 to 12 starts at 10.
    nFrom = std::min(nFrom, std::max(nTo - 1, 0));
    for (int i = nFrom; i < nTo; ++i) {
        const TickStatData& tick = m_ticks[static_cast<size_t>(i)];
        int t = tick.nTime;
        if (!IsValidDaySeconds(t))
            continue;
        const int g = GetMinuteIndex(pKey, &t);
        m_nLastMinute = g;
        if (g < 0 || g >= kMinutesPerDay)
            continue;
        TickStatData& minute = m_minutes[static_cast<size_t>(g)];
        // A later tick overwrites an earlier one of its minute, so the slot ends with the last
        // tick's values; the time drops to the full minute, 34265 becoming 34260.
        minute = tick;
        minute.nTime = t - t % 60;
    }
    return TRUE;
}

BOOL CTickStatSeries::GetRange(int nFirst, int nLast, BOOL* pbChanged)
{
    if (pbChanged != NULL)
        *pbChanged = FALSE;
    if (nFirst < 0 || nLast < 0 || nLast < nFirst)
        return FALSE;
    const int nCount = m_bTickMode ? GetTickDataCount() : GetMinuteCount();
    if (nCount == 0 || nFirst >= nCount || nLast >= nCount)
        return FALSE;
    const std::vector<TickStatData>& entries = m_bTickMode ? m_ticks : m_minutes;
    double dMax = -1e10;
    double dMin = 1e10;
    const auto scan = [&](int s) {
        for (int j = nFirst; j <= nLast; ++j) {
            const TickStatData& e = entries[static_cast<size_t>(j)];
            // Empty entries have time 0, and the no-value mark would otherwise become the minimum.
            if (e.nTime >= 1 && e.dValue[s] != kNoValue) {
                dMax = std::max(dMax, e.dValue[s]);
                dMin = std::min(dMin, e.dValue[s]);
            }
        }
    };
    // Two or three series use the elements from 0 up; a single one sits in element 2, and on a
    // percent scale it needs no scan.
    const int nSeries = GetSeriesCount(m_nSeriesCode);
    if (nSeries >= 2) {
        for (int s = 0; s < nSeries; ++s)
            scan(s);
    } else if (m_bPercent) {
        dMax = 100;
        dMin = 0;
    } else {
        scan(2);
    }
    BOOL bChanged = FALSE;
    // Tick mode replaces the stored range, so it can shrink; minute mode can only widen it from
    // call to call.
    if (m_bTickMode) {
        bChanged = dMax != m_dMax || dMin != m_dMin;
        m_dMax = dMax;
        m_dMin = dMin;
    } else {
        bChanged = dMax > m_dMax || dMin < m_dMin;
        m_dMax = std::max(m_dMax, dMax);
        m_dMin = std::min(m_dMin, dMin);
    }
    if (pbChanged != NULL)
        *pbChanged = bChanged;
    return TRUE;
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
        // Sessions are packed as HHMMHHMM: 9001330 is 32400 to 48600 seconds. With sessions
        // 9001200 and 13001500, the time 47400 adds 10800 for the first and 600 for the second,
        // which is minute 190.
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
