/*
 * Builds a per-minute table of volumes from the symbol's tick series and keeps the chart's
 * vertical scale in step with it. GetTickID picks the series, CalcValue reads the ticks not yet in
 * the table into m_minutes, and AdjustScale rounds the bounds. A symbol change, a refresh, a
 * market switch or a whole new list rebuilds the table, while a kind 5 notification only extends
 * it. The trading periods must be loaded before ticks are read, because IsPastClose compares tick
 * times with the period ends.
 */
#include "panes/tick/TickBAChartWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CTickBAChartWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickBAChartWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_COMMAND(IDC_BACHART_MARKET1, OnMarket1)
    ON_COMMAND(IDC_BACHART_MARKET2, OnMarket2)
END_MESSAGE_MAP()

namespace {

const CMULog s_log;
const int kTradeSeries = 1;
const int kStatSeries = 2;
const int kSubMarketSeries = 33;
const int kSubtractSeries[2] = {36, 37};
const int kTimeField = 47;
// A trade tick's volume may be MU_NOVALUE, which CalcTickSide counts as zero.
const int kVolumeField = 51;
const int kSideField = 53;
// The order matters: the first two entries make the two lines and their difference, and the third
// is read only when the symbol type has a third line.
const int kValueFields[3] = {40, 42, 97};
const int kIndexType = 2;
// Headroom above the largest value as a share of it: a largest value of 800 gives an upper bound
// of 856 before AdjustScale rounds it.
const double kMargin = 0.07;

double Trunc(double v)
{
    return std::trunc(v);
}

long long TruncInt(double v)
{
    return static_cast<long long>(std::trunc(v));
}

BOOL IsPeriodOneExchange(int nExch)
{
    return nExch == 7 || nExch == 8 || nExch == 9;
}

BOOL IsPeriodZeroExchange(int nExch)
{
    return nExch == 1 || nExch == 2 || nExch == 3;
}

} // namespace

// Callers must treat -1 as no series: CalcValue then returns FALSE and leaves the bounds as they
// were. Type 1 reads single trades, whose volumes are added up here; the other listed types read a
// series whose entries replace the minute's values.
int CTickBAChartWnd::GetTickID()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return -1;
    switch (pKey->GetSymbolType()) {
    case 1:
        return kTradeSeries;
    case 2:
    case 4:
    case 6:
    case 9:
        return kStatSeries;
    default:
        return -1;
    }
}

// Both redraw marks go with the rows, since a mark holds a row index into the old table. The
// bounds are not touched here; Recalculate zeroes them itself.
void CTickBAChartWnd::ResetData()
{
    m_minutes.clear();
    m_dMaxDiff = 0;
    m_lineMark = CRedrawMark();
    m_histMark = CRedrawMark();
}

// The last period is tested first, so a valid trade time 2 gives 3 whatever trade time 1 holds.
int CTickBAChartWnd::GetPeriodCount()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 1;
    if (CTradePeriods::IsTradeTime(pKey->GetTradeTime(2)))
        return 3;
    return CTradePeriods::IsTradeTime(pKey->GetTradeTime(1)) ? 2 : 1;
}

int CTickBAChartWnd::GetPeriodPadMinutes()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 5;
    const int nType = pKey->GetSymbolType();
    return nType == 2 || nType == 3 || nType == 11 ? 10 : 5;
}

BOOL CTickBAChartWnd::HasSubMarket(int nSymbolType)
{
    return nSymbolType == 2 || nSymbolType == 3 || nSymbolType == 4 || nSymbolType == 11;
}

void CTickBAChartWnd::UpdatePeriodTimes()
{
    m_periods.Load(GetStockKey(), GetPeriodPadMinutes());
}

// Exchanges 7 to 9 are cut at the end of period 1 and exchanges 1 to 3 at the end of period 0;
// ticks of other exchanges pass whatever their time. A tick exactly at the end still counts. The
// answer is only as current as m_periods, so UpdatePeriodTimes comes before a rebuild.
BOOL CTickBAChartWnd::IsPastClose(CStockKey* pKey, int t) const
{
    const int nExch = pKey->GetExchID();
    if (IsPeriodOneExchange(nExch))
        return !IsValidDaySeconds(t) || t > m_periods.GetEnd(1);
    if (IsPeriodZeroExchange(nExch))
        return !IsValidDaySeconds(t) || t > m_periods.GetEnd(0);
    return FALSE;
}

// Puts the whole volume in one slot: side '1' goes to pValues[1] and side '2' to pValues[0]. With
// another side both stay zero, yet the tick still returns TRUE and gives its minute a row.
BOOL CTickBAChartWnd::CalcTickSide(CStockKey* pKey, int g, double* pValues)
{
    if (pKey == NULL || GetTickID() != kTradeSeries)
        return FALSE;
    const int t = pKey->GetTickField(kTradeSeries, g, kTimeField);
    if (!IsValidDaySeconds(t))
        return FALSE;
    std::fill(pValues, pValues + 4, 0.0);
    const int v = pKey->GetTickField(kTradeSeries, g, kVolumeField);
    // A character field: its one digit is the side.
    const int s = pKey->GetTickField(kTradeSeries, g, kSideField);
    const double dVolume = v != MU_NOVALUE ? v : 0;
    if (s == '1')
        pValues[1] = dVolume;
    else if (s == '2')
        pValues[0] = dVolume;
    return !IsPastClose(pKey, t);
}

// Each value is the entry of series 33 less the entries with the same index in the two other
// lists: 100 with 30 and 20 gives 50. The caller passes the same cursor and values for tick after
// tick, so the walk goes on from where it stopped.
BOOL CTickBAChartWnd::CalcSubMarketValue(CStockKey* pKey, int t, BOOL bThird, double* pValues, int* pCursor)
{
    if (pKey == NULL)
        return FALSE;
    pKey->UpdateTick(kSubMarketSeries, 0, 0);
    for (int nList : kSubtractSeries)
        pKey->UpdateTick(nList, 0, 0);
    const int nCount = pKey->GetTickCurrentIndex(kSubMarketSeries);
    const int nFields = bThird ? 3 : 2;
    for (; *pCursor < nCount; ++*pCursor) {
        const int i = *pCursor;
        const int nTime = pKey->GetTickField(kSubMarketSeries, i, kTimeField);
        // Only entries on a whole minute count; others are passed over for good, as the cursor
        // moves on.
        if (nTime == 0 || nTime == MU_NOVALUE || nTime % 60 != 0)
            continue;
        // The first later entry stops the walk without being taken, so the cursor still points at
        // it when a later tick asks. A t of 0 sets no limit and walks to the end.
        if (t != 0 && nTime > t)
            break;
        for (int f = 0; f < nFields; ++f) {
            double dValue = pKey->GetTickField(kSubMarketSeries, i, kValueFields[f]);
            for (int nList : kSubtractSeries)
                dValue -= pKey->GetTickField(nList, i, kValueFields[f]);
            pValues[f] = dValue;
        }
    }
    return TRUE;
}

// Ticks before the last row's endTick are already in the table, so an extending run starts there.
// When no tick has come since, it returns FALSE with the bounds unchanged.
BOOL CTickBAChartWnd::CalcValue(BOOL bReset)
{
    if (bReset)
        ResetData();
    const int nStart = m_minutes.empty() ? 0 : m_minutes.back().endTick;
    const int nID = GetTickID();
    CStockKey* pKey = GetStockKey();
    if (nID == -1 || pKey == NULL)
        return FALSE;
    const int n = pKey->GetTickCurrentIndex(nID);
    double dLargest = 0;
    double dSmallest = 0;
    if (n >= 1) {
        if (nStart >= n)
            return FALSE;
        const int nType = pKey->GetSymbolType();
        const BOOL bThird = nType == 2 || nType == 11;
        const BOOL bSubMarket = m_nMarketMode == 2 && HasSubMarket(nType);
        // The walk through the sub-market starts from its first entry in each run, as neither the
        // cursor nor the values outlive the call.
        int nCursor = 0;
        // A later tick of the same minute takes no new entry: it keeps the last one's values.
        double subMarket[3] = {0, 0, 0};
        for (int g = nStart; g < n; ++g) {
            const int t = pKey->GetTickField(nID, g, kTimeField);
            if (!IsValidDaySeconds(t))
                continue;
            // A row is keyed by the start of its minute: 34265 becomes 34260. The first minute of
            // the day would give 0 and is stored as 1.
            int nMinute = t - t % 60;
            if (nMinute < 2)
                nMinute = 1;
            double v[4] = {};
            const BOOL bCumulative = nID == kTradeSeries;
            if (bCumulative) {
                if (!CalcTickSide(pKey, g, v))
                    continue;
            } else {
                if (bSubMarket) {
                    if (!CalcSubMarketValue(pKey, t, bThird, subMarket, &nCursor))
                        return FALSE;
                    std::copy(subMarket, subMarket + 3, v);
                } else {
                    v[0] = pKey->GetTickField(nID, g, kValueFields[0]);
                    v[1] = pKey->GetTickField(nID, g, kValueFields[1]);
                    if (bThird)
                        v[2] = pKey->GetTickField(nID, g, kValueFields[2]);
                }
                if (IsPastClose(pKey, t))
                    continue;
            }
            // Trade ticks accumulate their difference too, so a stock's histogram shows it.
            v[3] = v[0] - v[1];
            // Searching from the newest row finds the current minute at once when ticks come in
            // time order.
            auto it = std::find_if(
                m_minutes.rbegin(), m_minutes.rend(), [nMinute](const BAMinuteData& r) { return r.minute == nMinute; });
            if (it != m_minutes.rend()) {
                // Trades are added to the minute's running totals, while an entry of the other
                // series already holds its totals and overwrites them.
                double* pRow[4] = {&it->value0, &it->value1, &it->value2, &it->diff};
                for (int k = 0; k < 4; ++k)
                    *pRow[k] = bCumulative ? *pRow[k] + v[k] : v[k];
                it->endTick = g + 1;
            } else {
                BAMinuteData row;
                row.minute = nMinute;
                row.firstTick = g;
                row.endTick = g + 1;
                // A new minute of trades carries on from the row before: after a row with value1
                // 300, a trade of 50 on side '1' starts the next row at 350. The other series
                // starts from its own values.
                const BAMinuteData* pLast = bCumulative && !m_minutes.empty() ? &m_minutes.back() : NULL;
                row.value0 = v[0] + (pLast != NULL ? pLast->value0 : 0);
                row.value1 = v[1] + (pLast != NULL ? pLast->value1 : 0);
                row.value2 = v[2] + (pLast != NULL ? pLast->value2 : 0);
                row.diff = v[3] + (pLast != NULL ? pLast->diff : 0);
                m_minutes.push_back(row);
            }
            const BAMinuteData& last = m_minutes.back();
            dLargest = std::max({dLargest, last.value0, last.value1});
            dSmallest = std::min({dSmallest, last.value0, last.value1});
            if (bThird) {
                dLargest = std::max(dLargest, last.value2);
                dSmallest = std::min(dSmallest, last.value2);
            }
            // This maximum is kept across extending runs and falls back to zero only in ResetData.
            m_dMaxDiff = std::max(m_dMaxDiff, Trunc(std::fabs(last.diff)));
        }
    }
    m_dUpper = dLargest + dLargest * kMargin;
    m_dLower = dSmallest - dSmallest * kMargin;
    AdjustScale(pKey);
    return TRUE;
}

// Picks a step of five units by the size of the upper bound, then widens the range until a fifth
// of it is a multiple of that step. With bounds 0 and 856 the unit is 10 and the step 50; 856 goes
// up to 900, but a fifth is 180, so the loop raises it to 1000, where a fifth is 200.
void CTickBAChartWnd::AdjustScale(CStockAttr*)
{
    const double dUnit = m_dUpper > 100 && m_dUpper < 1000 ? 10
        : m_dUpper >= 1000 && m_dUpper < 100000         ? 100
        : m_dUpper >= 100000                            ? 1000
                                                        : 1;
    const long long nStep = TruncInt(5 * dUnit);
    if (TruncInt(m_dLower) % nStep != 0)
        m_dLower = static_cast<double>(TruncInt(m_dLower / nStep) * nStep);
    if (TruncInt(m_dUpper - m_dLower) % nStep != 0)
        m_dUpper = m_dLower + static_cast<double>((TruncInt(m_dUpper - m_dLower) / nStep + 1) * nStep);
    while (TruncInt((m_dUpper - m_dLower) / 5) % nStep != 0)
        m_dUpper += 1;
    m_dLower = Trunc(m_dLower);
    m_dUpper = Trunc(m_dUpper);
}

// Kind 3 needs only a record of this symbol, while kinds 5 and 6 must also name a list the table
// reads. The lists subtracted from the sub-market count for kind 6 alone.
BOOL CTickBAChartWnd::IsNotifyForMe(int nKind, const char* pData)
{
    CStockKey* pKey = GetStockKey();
    const int nID = GetTickID();
    if (pKey == NULL || nID == -1 || !IsRecordOfKey(pData))
        return FALSE;
    const BOOL bSubMarket = m_nMarketMode == 2 && HasSubMarket(pKey->GetSymbolType());
    switch (nKind) {
    case 3:
        return TRUE;
    case 5:
        return RecordNamesList(nKind, pData, nID) || (bSubMarket && RecordNamesList(nKind, pData, kSubMarketSeries));
    case 6:
        // The sub-market's lists may come whole after the first calculation.
        return RecordNamesList(nKind, pData, nID)
            || (bSubMarket
                && (RecordNamesList(nKind, pData, kSubMarketSeries) || RecordNamesList(nKind, pData, kSubtractSeries[0])
                    || RecordNamesList(nKind, pData, kSubtractSeries[1])));
    default:
        return FALSE;
    }
}

// The bounds are zeroed first because CalcValue can return before setting them, and the old
// symbol's scale would then remain. bAskTicks also requests the lists that CalcValue will read.
void CTickBAChartWnd::Recalculate(BOOL bAskTicks)
{
    m_dLower = m_dUpper = 0;
    ResetData();
    CStockKey* pKey = GetStockKey();
    const int nID = GetTickID();
    if (bAskTicks && pKey != NULL && nID != -1) {
        pKey->UpdateTick(nID, 0, 0);
        if (m_nMarketMode == 2 && HasSubMarket(pKey->GetSymbolType())) {
            pKey->UpdateTick(kSubMarketSeries, 0, 0);
            for (int nList : kSubtractSeries)
                pKey->UpdateTick(nList, 0, 0);
        }
    }
    // The periods first: the table leaves out ticks past their ends.
    UpdatePeriodTimes();
    CalcValue(TRUE);
    InvalidateOrDefer();
}

void CTickBAChartWnd::OnSymbolChange()
{
    Recalculate(TRUE);
}

void CTickBAChartWnd::OnRefresh()
{
    Recalculate(FALSE);
}

void CTickBAChartWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

void CTickBAChartWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    IAppContext* pApp = GetAppContext();
    LARGE_INTEGER start {};
    const BOOL bTimed = pApp != NULL && pApp->IsLogPerformance() && pApp->GetPerfCountsPerMs() > 0;
    if (bTimed)
        QueryPerformanceCounter(&start);
    CStockKey* pKey = GetStockKey();
    const char* pRecord = static_cast<const char*>(pData);
    if (pKey == NULL) {
        InvalidateOrDefer();
    } else if (nKind == 1 || nKind == 2) {
        const int nID = GetTickID();
        if (bRedraw && nID != -1)
            pKey->UpdateTick(nID, 0, 0);
    } else if ((nKind == 3 || nKind == 6) && IsNotifyForMe(nKind, pRecord)) {
        Recalculate(FALSE);
    } else if (nKind == 5 && IsNotifyForMe(nKind, pRecord)) {
        // The old bounds are kept for comparison. If either moves, points already drawn are at the
        // wrong height, so both marks are reset and the whole chart repaints; otherwise the right
        // end is enough.
        const double dLower = m_dLower;
        const double dUpper = m_dUpper;
        CalcValue(FALSE);
        if (dLower != m_dLower || dUpper != m_dUpper) {
            m_lineMark = CRedrawMark();
            m_histMark = CRedrawMark();
            InvalidateOrDefer();
        } else {
            InvalidateLatest();
        }
    }
    if (bTimed)
        LogIfSlow(start.QuadPart, "[%s]TickBAChartWnd OnZNDataNotify over elapse([%d]millisecs, message=[%d])!", nKind);
}

// The counter rate is checked again because it is the divisor. Up to 10 milliseconds pass without
// a log line. The format must take a string and two integers, in that order.
void CTickBAChartWnd::LogIfSlow(LONGLONG llStart, const char* pszFormat, int nKind)
{
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL || pApp->GetPerfCountsPerMs() <= 0)
        return;
    LARGE_INTEGER end {};
    QueryPerformanceCounter(&end);
    const int nElapsed = static_cast<int>((end.QuadPart - llStart) / pApp->GetPerfCountsPerMs());
    if (nElapsed <= 10)
        return;
    CString strID;
    if (CStockKey* pKey = GetStockKey())
        pKey->GetID(strID, 0);
    s_log(MULOG_LEVEL_TRACE).Write(pszFormat, strID.GetString(), nElapsed, nKind);
}

int CTickBAChartWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_buttons.Exists()) {
        // The stored mode is read before the buttons are created and shown, so ShowButtons gets
        // the right one; without mode data the member's default stays.
        if (CTickModeData* pData = GetModeData())
            m_nMarketMode = pData->GetSubMarket();
        if (!m_buttons.Create(this, IDC_BACHART_MARKET1))
            return -1;
        m_buttons.InitBitmaps(GetColorSet());
    }
    CStockKey* pKey = GetStockKey();
    ShowButtons(pKey != NULL && HasSubMarket(pKey->GetSymbolType()));
    return 0;
}

void CTickBAChartWnd::ShowButtons(BOOL bShow)
{
    m_buttons.Show(bShow, m_nMarketMode);
}

// Focus goes to the owner pane even when Press refuses the change. After an accepted one the mode
// is stored, and the table is rebuilt from scratch because its rows came from the other market.
void CTickBAChartWnd::SwitchMarket(int nMode)
{
    if (m_pOwnerPane != NULL && m_pOwnerPane->GetSafeHwnd() != NULL)
        m_pOwnerPane->SetFocus();
    if (!m_buttons.Press(&m_nMarketMode, nMode))
        return;
    if (CTickModeData* pData = GetModeData())
        pData->SetSubMarket(nMode);
    UpdatePeriodTimes();
    CalcValue(TRUE);
    InvalidateOrDefer();
}

void CTickBAChartWnd::OnMarket1()
{
    SwitchMarket(1);
}

void CTickBAChartWnd::OnMarket2()
{
    SwitchMarket(2);
}
