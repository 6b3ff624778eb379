/*
 * Writes the minute slots of the bar kinds directly from a tick list, without going through the
 * tick entries. The loaders for kinds 74 to 77 first ask PassTradingDay and then hand a lambda to
 * ForEachMinuteTick, which resumes at the shared processed count and finds each tick's minute.
 * InsertLevels stores a minute's totals as they are, InsertIncreases their growth since an earlier
 * minute, and the lending loader a single value in element 2.
 */
#include "panes/tick/TickStatSeries.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "outside/muUtil/ExchAuthUtil.h"

#include <algorithm>

namespace {

const int kBigSell[2] = {795, 797};
const int kBigBuy[2] = {794, 796};
const int kRetailSell[2] = {799, 801};
const int kRetailBuy[2] = {798, 800};
const int kFieldTradeState = 5;
const int kFieldAuth = 714;
const int kFieldLendingSell = 976;

// A side's total at a tick: its valid fields, a missing or negative one counting 0.
double SideSum(CStockKey* pKey, int nList, int i, const int* pFields)
{
    double d = 0;
    for (int k = 0; k < 2; ++k) {
        const int n = pKey->GetTickField(nList, i, pFields[k]);
        if (n != MU_NOVALUE && n >= 0)
            d += n;
    }
    return d;
}

// The minutes of the ticks from the resume index: (tick, time, minute) for
// each tick of a valid time inside the day's minutes.
template <typename F> BOOL ForEachMinuteTick(CStockKey* pKey, int nList, int& nProcessed, F write)
{
    const int n = pKey->GetTickCurrentIndex(nList);
    // The last tick is read again when nothing is new: 10 processed of 10 starts at 9, of 12 at
    // 10. A list cut to 5 starts at 4.
    for (int i = std::min(nProcessed, std::max(n - 1, 0)); i < n; ++i) {
        int t = pKey->GetTickField(nList, i, MU_FIELD_TIME);
        if (!IsValidDaySeconds(t))
            continue;
        const int g = CTickStatSeries::GetMinuteIndex(pKey, &t);
        if (g < 0 || g >= 1440)
            continue;
        write(i, t, g);
    }
    if (n != 0)
        nProcessed = n;
    return TRUE;
}

} // namespace

BOOL CTickStatSeries::PassTradingDay(CStockKey* pKey)
{
    // Both tests have to hold for the clearing; with just one of them the minutes are kept and the
    // load goes on.
    if (CExchAuthUtil::IsTWClose(pKey->GetExchID(), pKey->GetField(kFieldAuth))
        && CExchAuthUtil::IsInTradingTime(pKey->GetField(kFieldTradeState))) {
        ClearMinutes();
        return FALSE;
    }
    return TRUE;
}

BOOL CTickStatSeries::InsertBigBuySell(CStockKey* pKey, int nList)
{
    return InsertLevels(pKey, nList, kBigSell, kBigBuy);
}

BOOL CTickStatSeries::InsertRetailBuySell(CStockKey* pKey, int nList)
{
    return InsertLevels(pKey, nList, kRetailSell, kRetailBuy);
}

BOOL CTickStatSeries::InsertBigBuySellOver(CStockKey* pKey, int nList)
{
    return InsertIncreases(pKey, nList, kBigSell, kBigBuy);
}

BOOL CTickStatSeries::InsertRetailBuySellOver(CStockKey* pKey, int nList)
{
    return InsertIncreases(pKey, nList, kRetailSell, kRetailBuy);
}

BOOL CTickStatSeries::InsertLevels(CStockKey* pKey, int nList, const int* pSellFields, const int* pBuyFields)
{
    if (!PassTradingDay(pKey))
        return FALSE;
    return ForEachMinuteTick(pKey, nList, m_nProcessed, [&](int i, int t, int g) {
        // Taking the larger index keeps a tick of an earlier minute from cutting off later ones.
        m_nLastMinute = std::max(m_nLastMinute, g);
        TickStatData& e = m_minutes[static_cast<size_t>(g)];
        // Each tick starts from an empty entry, so the minute's last tick decides: sell 300 and
        // buy 450 give a difference of 150.
        e = TickStatData {};
        e.nTime = t;
        e.dValue[0] = SideSum(pKey, nList, i, pSellFields);
        e.dValue[1] = SideSum(pKey, nList, i, pBuyFields);
        e.dValue[2] = e.dValue[1] - e.dValue[0];
    });
}

BOOL CTickStatSeries::InsertIncreases(CStockKey* pKey, int nList, const int* pSellFields, const int* pBuyFields)
{
    if (!PassTradingDay(pKey))
        return FALSE;
    return ForEachMinuteTick(pKey, nList, m_nProcessed, [&](int i, int t, int g) {
        TickStatData& e = m_minutes[static_cast<size_t>(g)];
        e.nTime = t;
        e.nCount1 = 0;
        e.nCount2 = 0;
        const double x = SideSum(pKey, nList, i, pSellFields);
        const double y = SideSum(pKey, nList, i, pBuyFields);
        const BOOL bFirst = m_nLastMinute == -1;
        const TickStatData* pPrev = NULL;
        if (bFirst) {
            m_nLastMinute = g;
        } else {
            m_nLastMinute = std::max(m_nLastMinute, g);
            // Looks back past minutes without a valid time. The search starts below g, so a second
            // tick of a minute is still measured from the earlier minute: totals of 100 and 160,
            // then 130 and 220, give 30, 60 and a difference of 30.
            for (int p = g - 1; p >= 0 && pPrev == NULL; --p)
                if (IsValidDaySeconds(m_minutes[static_cast<size_t>(p)].nTime))
                    pPrev = &m_minutes[static_cast<size_t>(p)];
        }
        e.dValue[0] = x - (pPrev != NULL ? pPrev->nCount1 : 0);
        e.dValue[1] = y - (pPrev != NULL ? pPrev->nCount2 : 0);
        e.nCount1 = static_cast<int>(x);
        e.nCount2 = static_cast<int>(y);
        e.dValue[2] = e.dValue[0] >= 0 && e.dValue[1] >= 0 ? e.dValue[1] - e.dValue[0] : kNoValue;
        // A falling total gives no value, and the whole entry is emptied, its running totals
        // included, so that later minutes are measured from an older one.
        if (e.dValue[2] == kNoValue || (bFirst && e.dValue[2] == 0))
            e = TickStatData {};
    });
}

BOOL CTickStatSeries::InsertLendingSellValue(CStockKey* pKey, int nList)
{
    return ForEachMinuteTick(pKey, nList, m_nProcessed, [&](int i, int t, int g) {
        TickStatData& e = m_minutes[static_cast<size_t>(g)];
        e.nTime = t;
        e.nCount1 = 0;
        e.nCount2 = 0;
        if (m_nLastMinute == -1)
            m_nLastMinute = g;
        else if (g == 0)
            return;
        else
            m_nLastMinute = std::max(m_nLastMinute, g);
        const double x = CStockKeyTickStats::GetDoubleTickField(pKey, nList, i, kFieldLendingSell);
        // A value that fails the test leaves the minute's earlier one standing, as the entry is
        // not emptied first.
        if (IsNonNegativeValue(x))
            e.dValue[2] = x;
    });
}
