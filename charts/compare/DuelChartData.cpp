// The compare chart's data: the second symbol's key, both series' bars on
// the main one's dates, the page arithmetic, scrolling and the matched scales.
#include "charts/compare/DuelChartWnd.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TitleMouse.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/ScrollCommand.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int K_LINE_CHART = 1;

BOOL IsIntraday(int nFreq)
{
    return CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq);
}

// Dates decide first; times count only between bars of the same date.
bool Before(const CBarDateTime& a, const CBarDateTime& b)
{
    return a.nDate < b.nDate || (a.nDate == b.nDate && a.nTime < b.nTime);
}

// One missing price disqualifies the whole bar, so a blank record cannot pull a range's low down
// to 0.
BOOL HasPrices(const MUHistData& bar)
{
    return bar.lOpen > 0 && bar.lHigh > 0 && bar.lLow > 0 && bar.lClose > 0;
}

} // namespace

// Two pixels of the width are not used for bars: 802 pixels at 8 per bar give 100. A chart too
// narrow for a bar, or a bar width of 0, still gives 1.
int CDuelChartWnd::CalcVisibleCount(int nWidth, int nBarWidth)
{
    const int n = nWidth > 2 && nBarWidth > 0 ? (nWidth - 2) / nBarWidth : 0;
    return std::max(1, n);
}

// Empty slots kept to the right of the newest bar: a fifth of the window for ticks, so 100 visible
// give 20, and 3 for other frequencies. In a window of three or fewer, one slot is left for a bar:
// 3 visible give a margin of 2.
int CDuelChartWnd::CalcRightMargin(int nFreq, int nVisible)
{
    if (nVisible > 3)
        return CFrequencyUtility::IsTick(nFreq) ? nVisible / 5 : 3;
    return nVisible > 0 ? nVisible - 1 : 0;
}

// Refits the window after the bar count, margin or width changed, and returns the old last slot
// minus the new one. With 100 bars, a margin of 3 and 50 visible, a last slot of 110 is cut to
// 102, the first becomes 53 and the result is 8.
int CDuelChartWnd::FitVisibleRange()
{
    const int nOldLast = m_nLast;
    m_nTotal = std::max(m_nVisible, m_mainObj.GetBarCount() + m_nRightMargin);
    m_nLast = std::clamp(m_nLast, 0, std::max(0, m_nTotal - 1));
    m_nFirst = m_nVisible == 0 ? m_nLast : std::max(0, m_nLast - m_nVisible + 1);
    return nOldLast - m_nLast;
}

void CDuelChartWnd::MatchRanges(std::array<double, 2>& arHigh, std::array<double, 2>& arLow)
{
    std::array<double, 2> arRatio {};
    double dRatio = 0.0;
    for (size_t i = 0; i < 2; ++i) {
        if (arLow[i] > 0.0 && arHigh[i] >= arLow[i])
            arRatio[i] = arHigh[i] / arLow[i];
        dRatio = std::max(dRatio, arRatio[i]);
    }
    for (size_t i = 0; i < 2; ++i) {
        // Left as they came are the series with the widest high to low ratio, and one whose ratio
        // stayed 0 because its low is not positive or its high lies below its low.
        if (arRatio[i] <= 0.0 || arRatio[i] >= dRatio)
            continue;
        const double dHigh = std::sqrt(arHigh[i] * arLow[i] * dRatio);
        arLow[i] = std::sqrt(dHigh * arLow[i] / dRatio);
        arHigh[i] = dHigh;
    }
}

// Gives the axis at least one entry per slot and picks the window on it. With 120 dates and 100
// slots the window is 20 to 119 from the end, or 0 to 99 from the start. Without dates the axis is
// left empty and the two indexes are not written.
BOOL CDuelChartWnd::AlignDateAxis(const std::vector<CBarDateTime>& arMain, int nVisible, BOOL bFromEnd,
    std::vector<CBarDateTime>* pAxis, int* pFirst, int* pLast)
{
    pAxis->clear();
    if (arMain.empty())
        return FALSE;
    *pAxis = arMain;
    const int nSlots = std::max(nVisible, 1);
    // Slots past the newest bar repeat its date: 97 dates in a window of 100 get three copies. The
    // window's end date therefore stays a real bar's date, which the range tests compare against.
    while (static_cast<int>(pAxis->size()) < nSlots)
        pAxis->push_back(arMain.back());
    const int nSize = static_cast<int>(pAxis->size());
    *pFirst = bFromEnd ? nSize - nSlots : 0;
    *pLast = *pFirst + nSlots - 1;
    return TRUE;
}

int CDuelChartWnd::DataFrequency()
{
    return GetEffectiveFrequency(GetStockKey(), GetModeData());
}

BOOL CDuelChartWnd::IsLog()
{
    CKChartModeData* pData = GetModeData();
    return pData != NULL && pData->GetCurrentCoord() == 2;
}

CString CDuelChartWnd::GetCompareSymbol()
{
    CString strSymbol;
    CKChartModeData* pData = GetModeData();
    if (pData != NULL)
        pData->GetCurrentCompareSymbol(strSymbol);
    return strSymbol;
}

// A compare symbol equal to the main one counts as no second series; its bars are then not loaded
// and the main range stands in for its own.
BOOL CDuelChartWnd::HasCompareSeries()
{
    CKChartModeData* pData = GetModeData();
    CString strSymbol;
    if (pData == NULL || !pData->GetSymbolID(&strSymbol))
        return FALSE;
    const CString strCompare = GetCompareSymbol();
    return !strCompare.IsEmpty() && strCompare != strSymbol;
}

BOOL CDuelChartWnd::CreateCompareKey()
{
    const CString strSymbol = GetCompareSymbol();
    if (strSymbol.IsEmpty())
        return FALSE;
    if (m_pCompareKey != NULL && m_strCompareKeyID == strSymbol)
        return TRUE;
    // The window owns this key. Key and symbol are cleared together before the new key is made, so
    // a failed creation leaves neither behind and the next call tries again instead of taking the
    // early return above.
    delete m_pCompareKey;
    m_pCompareKey = NULL;
    m_strCompareKeyID.Empty();
    m_compareObj.ClearData(NULL, FALSE);
    CStockKey* pKey = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockKey(strSymbol, &pKey, TRUE) || pKey == NULL)
        return FALSE;
    // A key of its own holds no quote until its next record: the snapshot gives it at once.
    pKey->UpdateTick(CFrequencyUtility::IsMin(DataFrequency()) ? 51 : 1, 0, 0);
    pKey->UpdateQuote();
    if (!pKey->IsQuoteValid())
        pKey->LoadSnapshot();
    m_pCompareKey = pKey;
    m_strCompareKeyID = strSymbol;
    return TRUE;
}

void CDuelChartWnd::CalcPageSize()
{
    CRect rc;
    GetClientRect(&rc);
    CalcLayout(rc);
    CKChartModeData* pData = GetModeData();
    // 200 bars are assumed while there is no mode data or no client area to measure.
    m_nVisible = pData != NULL && !rc.IsRectEmpty() ? CalcVisibleCount(m_rcChart.Width(), pData->GetBarWidth()) : 200;
    m_nRightMargin = CalcRightMargin(DataFrequency(), m_nVisible);
}

// Full reload: settings go to both chart objects, then come the compare key, its history, its last
// bars and the series, each step needing the key made first. Recalc and ScrollBars reuse what was
// set up here.
BOOL CDuelChartWnd::ReloadData()
{
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    BOOL bReady = FALSE;
    if (pData != NULL && pKey != NULL) {
        const BOOL bLog = IsLog();
        m_mainObj.SetLogScale(bLog);
        m_compareObj.SetLogScale(bLog);
        m_mainObj.SetModeData(pData);
        m_compareObj.SetModeData(pData);
        m_mainObj.SetColorSet(GetChartColorSet());
        m_compareObj.SetColorSet(GetChartColorSet());
        CRect rc;
        GetClientRect(&rc);
        CalcLayout(rc);
        bReady = CreateCompareKey();
        // The history must be loaded before RefreshCompareLastBars, which hands it to the pane.
        if (bReady)
            LoadCompareHistory();
        // The compare title waits for the key's first quote, as the chart does.
        bReady = bReady && RefreshCompareLastBars() && LoadSeries();
    }
    if (!bReady) {
        // An empty date axis marks the chart as not loaded: ScrollBars and OnRealtimeUpdate return
        // at once until a later reload succeeds.
        m_arDateAxis.clear();
        ResetScrollBar();
        return FALSE;
    }
    SyncScrollBar();
    CalcHighLowBars();
    return TRUE;
}

// Relies on ReloadData having checked the mode data, the main key and the compare key. The window
// starts at the newest end.
BOOL CDuelChartWnd::LoadSeries()
{
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    CRect rc;
    GetClientRect(&rc);
    m_nVisible = rc.IsRectEmpty() ? 200 : CalcVisibleCount(m_rcChart.Width(), pData->GetBarWidth());
    m_nRightMargin = CalcRightMargin(DataFrequency(), m_nVisible);
    m_mainObj.SetReservedBars(m_nRightMargin);
    if (!m_mainObj.InitBarData(GetChartColorSet(), pKey, m_nVisible, FALSE, FALSE)
        || !m_compareObj.InitBarData(GetChartColorSet(), m_pCompareKey, m_nVisible, FALSE, FALSE))
        return FALSE;
    const int n = m_mainObj.GetBarCount();
    // With 500 bars, a margin of 3 and 100 visible, the total is 503 and the window 403 to 502.
    // With only 60 bars the window shrinks to 63 slots, 0 to 62, so there is nothing to scroll.
    if (m_nVisible < n + m_nRightMargin) {
        m_nTotal = n + m_nRightMargin;
    } else {
        m_nVisible = std::max(1, n + m_nRightMargin);
        m_nTotal = m_nVisible;
    }
    m_nLast = m_nTotal - 1;
    m_nFirst = std::max(0, m_nLast - m_nVisible + 1);
    return LoadWindow(0, FALSE);
}

// Splits the window into slots with bars, which it returns, and empty ones at the right. With 500
// bars and a window of 403 to 502, three slots are empty and 97 are returned.
int CDuelChartWnd::CalcLoadWindow(int* pLookBack)
{
    const int n = m_mainObj.GetBarCount();
    m_nEmptyRight = m_nLast >= n ? m_nLast - n + 1 : 0;
    // The look-back covers the longest indicator parameter less one, but no more bars than lie
    // left of the window, and at least one if there are any.
    const int nLookBack = std::min(m_nFirst, m_mainObj.GetMaxIndicatorParam() - 1);
    *pLookBack = std::max(nLookBack, std::min(m_nFirst, 1));
    return m_nVisible - m_nEmptyRight;
}

// Loads both series for the window already set in m_nFirst and m_nLast, so callers must move those
// first. nScroll is passed on to the loads; bFromEnd picks the end of the date axis the window is
// taken from.
BOOL CDuelChartWnd::LoadWindow(int nScroll, BOOL bFromEnd)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || m_pCompareKey == NULL)
        return FALSE;
    int nLookBack = 0;
    const int nShown = CalcLoadWindow(&nLookBack);
    const BOOL bNewest = m_nLast >= m_mainObj.GetBarCount() - 1;
    if (!m_mainObj.LoadBarData(pKey, m_nVisible, nShown, nLookBack, nScroll, bNewest))
        return FALSE;
    // The main series must be loaded by now: the date and time of its last bar are handed to the
    // compare load.
    const std::vector<CBarDateTime> arMain = BuildDateList(m_mainObj);
    const CBarDateTime last = arMain.empty() ? CBarDateTime() : arMain.back();
    if (HasCompareSeries()
        && !m_compareObj.LoadCompareBars(m_pCompareKey, m_nVisible, nShown, nLookBack, nScroll, bNewest, last.nDate,
            last.nTime))
        return FALSE;
    if (!AlignDateAxis(arMain, m_nVisible, bFromEnd, &m_arDateAxis, &m_nFirstDate, &m_nLastDate))
        return FALSE;
    return CalcKChartInfo(TRUE, NULL);
}

std::vector<CBarDateTime> CDuelChartWnd::BuildDateList(CTAObj& obj)
{
    std::vector<CBarDateTime> arDates;
    const std::shared_ptr<CTADataSeries> pMain = obj.GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL)
        return arDates;
    // Records before GetCount do not reach the axis, nor do those without a date.
    for (int i = pMain->GetCount(); i < pMain->GetLength(); ++i)
        if (pBars[i].lDate > 0)
            arDates.push_back(CBarDateTime::Of(pBars[i]));
    return arDates;
}

void CDuelChartWnd::CalcLeftGap()
{
    const int nBarWidth = GetModeData() != NULL ? GetModeData()->GetBarWidth() : 1;
    // With fewer bars than slots the gap is one bar width. Otherwise it is what the bars leave
    // over: a width of 806 with 100 bars of 8 pixels gives 806 - 800 - 2 = 4.
    if (m_mainObj.GetBarCount() < m_nVisible)
        m_nLeftGap = nBarWidth;
    else
        m_nLeftGap = std::max(0, m_rcChart.Width() - nBarWidth * (m_nLast - m_nFirst + 1) - 2);
}

// Takes highs and lows only from bars dated within the window on the main series' axis, which
// keeps both series to the same period. The outputs are written only once a bar qualifies, and the
// axis indexes must come from AlignDateAxis.
BOOL CDuelChartWnd::CalcSeriesRange(CTAObj& obj, double* pHigh, double* pLow) const
{
    const std::shared_ptr<CTADataSeries> pMain = obj.GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL || m_arDateAxis.empty())
        return FALSE;
    const CBarDateTime from = m_arDateAxis[static_cast<size_t>(m_nFirstDate)];
    const CBarDateTime to = m_arDateAxis[static_cast<size_t>(m_nLastDate)];
    BOOL bAny = FALSE;
    for (int i = 0; i < pMain->GetLength(); ++i) {
        const CBarDateTime at = CBarDateTime::Of(pBars[i]);
        if (!HasPrices(pBars[i]) || Before(at, from) || Before(to, at))
            continue;
        *pHigh = bAny ? std::max(*pHigh, static_cast<double>(pBars[i].lHigh)) : pBars[i].lHigh;
        *pLow = bAny ? std::min(*pLow, static_cast<double>(pBars[i].lLow)) : pBars[i].lLow;
        bAny = TRUE;
    }
    return bAny;
}

BOOL CDuelChartWnd::CalcKChartInfo(BOOL, int* pChanged)
{
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (pData == NULL || pKey == NULL)
        return FALSE;
    CalcLeftGap();
    std::array<double, 2> arHigh {};
    std::array<double, 2> arLow {};
    if (!CalcSeriesRange(m_mainObj, &arHigh[0], &arLow[0]))
        return FALSE;
    // The main range also stands in when the compare series has no priced bar in the window, so
    // the chart is still drawn.
    if (!HasCompareSeries() || !CalcSeriesRange(m_compareObj, &arHigh[1], &arLow[1])) {
        arHigh[1] = arHigh[0];
        arLow[1] = arLow[0];
    }
    // These ratios are taken before MatchRanges changes the highs and lows, so they describe each
    // series' own range.
    for (size_t i = 0; i < 2; ++i)
        m_arRatio[i] = arLow[i] > 0.0 ? arHigh[i] / arLow[i] : 0.0;
    MatchRanges(arHigh, arLow);
    m_mainObj.CalcPriceLabels(pKey, pData, m_rcChart, &arHigh[0], &arLow[0], FALSE, IsLog());
    // CalcPriceLabels receives the main high and low by pointer and can change them, so the copy
    // for a missing second series is made again.
    if (!HasCompareSeries()) {
        arHigh[1] = arHigh[0];
        arLow[1] = arLow[0];
    }
    m_mainObj.SetValueHigh(0, arHigh[0]);
    m_mainObj.SetValueLow(0, arLow[0]);
    m_compareObj.SetValueHigh(0, arHigh[1]);
    m_compareObj.SetValueLow(0, arLow[1]);
    // pChanged is set only when a range differs from the stored one and is not cleared otherwise;
    // a caller that passes it must start it at FALSE.
    if (arHigh != m_arRangeHigh || arLow != m_arRangeLow) {
        if (pChanged != NULL)
            *pChanged = TRUE;
        m_arRangeHigh = arHigh;
        m_arRangeLow = arLow;
    }
    return TRUE;
}

// Fills four indexes: the main series' highest and lowest bar, then the compare series' pair, with
// -1 for none. FALSE can come back with the main pair already filled in, as happens without a
// compare series.
BOOL CDuelChartWnd::CalcHighLowBars()
{
    m_arHighLowBar = {-1, -1, -1, -1};
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || !pData->GetShowHighLowPrice())
        return FALSE;
    std::array<CTAObj*, 2> objs = {&m_mainObj, &m_compareObj};
    for (size_t i = 0; i < objs.size(); ++i) {
        const std::shared_ptr<CTADataSeries> pMain = objs[i]->GetMainDataSet();
        const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
        if (pBars == NULL || m_arDateAxis.empty() || (i == 1 && !HasCompareSeries()))
            return FALSE;
        const CBarDateTime from = m_arDateAxis[static_cast<size_t>(m_nFirstDate)];
        const CBarDateTime to = m_arDateAxis[static_cast<size_t>(m_nLastDate)];
        // These start values are crossed on purpose: if no bar falls within the window, nTo stays
        // below nFrom and the search is skipped.
        int nFrom = pMain->GetLength();
        int nTo = -1;
        for (int k = 0; k < pMain->GetLength(); ++k) {
            const CBarDateTime at = CBarDateTime::Of(pBars[k]);
            if (pBars[k].lDate <= 0 || Before(at, from) || Before(to, at))
                continue;
            nFrom = std::min(nFrom, k);
            nTo = k;
        }
        if (nTo < nFrom || !objs[i]->FindHighLowBars(pBars, nFrom, nTo, pMain->GetLength(), K_LINE_CHART))
            return FALSE;
        m_arHighLowBar[2 * i] = objs[i]->GetHighestBar();
        m_arHighLowBar[2 * i + 1] = objs[i]->GetLowestBar();
    }
    return TRUE;
}

// Refits and reloads the window after a change of width or bar width, keeping the bars InitBarData
// already fetched; without any it does nothing.
BOOL CDuelChartWnd::Recalc()
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || GetStockKey() == NULL || m_mainObj.GetBarCount() == 0)
        return FALSE;
    m_nVisible = CalcVisibleCount(m_rcChart.Width(), pData->GetBarWidth());
    m_nRightMargin = CalcRightMargin(DataFrequency(), m_nVisible);
    m_mainObj.SetReservedBars(m_nRightMargin);
    m_nVisible = std::min(m_nVisible, m_mainObj.GetBarCount() + m_nRightMargin);
    const int nScroll = FitVisibleRange();
    if (!LoadWindow(nScroll, nScroll < 0))
        return FALSE;
    SyncScrollBar();
    CalcHighLowBars();
    return TRUE;
}

// Moves the window by n slots, first cutting n to what the ends allow. With 503 slots in total,
// 100 visible and the last at 500, a move of 5 becomes 2 and the window 403 to 502. FALSE if
// nothing moved.
BOOL CDuelChartWnd::ScrollBars(int n)
{
    if (m_arDateAxis.empty())
        return FALSE;
    int nFirst = m_nFirst;
    int nLast = m_nLast;
    if (n < 0) {
        nFirst = std::max(0, m_nFirst + n);
        n = nFirst - m_nFirst;
        nLast = nFirst + m_nVisible - 1;
    } else {
        nLast = std::min(m_nTotal - 1, m_nLast + n);
        n = nLast - m_nLast;
        nFirst = nLast - m_nVisible + 1;
    }
    if (nFirst == m_nFirst && nLast == m_nLast)
        return FALSE;
    m_nFirst = nFirst;
    m_nLast = nLast;
    if (!LoadWindow(n, n < 0))
        return FALSE;
    const int nSlots = m_mainObj.GetBarCount() + m_nRightMargin;
    if (m_nVisible >= nSlots)
        m_nVisible = m_nTotal = std::max(1, nSlots);
    SyncScrollBar();
    CalcHighLowBars();
    return TRUE;
}

// Covers a long thumb move in steps of one page less one bar, leaving the remainder in n for the
// caller to scroll. With 100 visible, 250 goes to 151 and then 52, where the loop ends because 52
// is below the step of 99.
BOOL CDuelChartWnd::ScrollByPages(int& n)
{
    const int nStep = n > 0 ? m_nVisible - 1 : 1 - m_nVisible;
    // With one visible bar the step is 0 and the loop below would not end.
    if (nStep == 0)
        return TRUE;
    while (std::abs(n) > std::abs(nStep)) {
        if (!ScrollBars(nStep))
            return FALSE;
        n -= nStep;
    }
    Invalidate(FALSE);
    UpdateWindow();
    return TRUE;
}

BOOL CDuelChartWnd::ScrollBy(int n)
{
    if (!ScrollBars(n))
        return FALSE;
    Invalidate(FALSE);
    return TRUE;
}

void CDuelChartWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    int n = 0;
    switch (nSBCode) {
    case SB_LINERIGHT:
    // The top and bottom codes move one bar like the arrows, not to the ends.
    case SB_BOTTOM:
        n = 1;
        break;
    case SB_LINELEFT:
    case SB_TOP:
        n = -1;
        break;
    case SB_PAGELEFT:
        n = 1 - m_nVisible;
        break;
    case SB_PAGERIGHT:
        n = m_nVisible - 1;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // SyncScrollBar sets the thumb position to m_nFirst, so the difference is the distance to
        // scroll.
        n = static_cast<int>(nPos) - m_nFirst;
        if (!ScrollByPages(n))
            return;
        break;
    default:
        return;
    }
    if (ScrollBy(n))
        UpdateWindow();
}

BOOL CDuelChartWnd::OnHotKey(UINT nChar, UINT, UINT)
{
    int n = 0;
    switch (nChar) {
    case VK_PRIOR: n = 1 - m_nVisible; break;
    case VK_NEXT: n = m_nVisible - 1; break;
    case VK_LEFT: n = -1; break;
    case VK_RIGHT: n = 1; break;
    case VK_HOME:
    case VK_END: n = 0; break;
    default: return FALSE;
    }
    // Keys go through the pane as a scroll command instead of calling ScrollBy here. A known key
    // counts as handled even without a pane.
    if (CKChartPaneWnd* pPane = GetKChartPane())
        CScrollCommand(n).Execute(pPane);
    UpdateWindow();
    return TRUE;
}

void CDuelChartWnd::OnRealtimeUpdate()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || m_pCompareKey == NULL || m_arDateAxis.empty())
        return;
    const int nFreq = DataFrequency();
    const int nNewMain = m_mainObj.InstantDataUpdate(pKey, FALSE);
    const int nNewCompare = HasCompareSeries() ? m_compareObj.InstantDataUpdate(m_pCompareKey, FALSE) : 0;
    if (nNewMain < 0 || nNewCompare < 0)
        return;
    // Slots to the right of the window, counted before the new bars change the total.
    const int nEmpty = m_nTotal - m_nLast - 1;
    if (IsIntraday(nFreq) && nNewMain > 0) {
        // New tick or minute bars fill the margin, so bar count plus margin, and with it the view,
        // stays put. From a margin of 3 with the last slot in view, three bars bring it to 0 and a
        // fourth to -1, which forces the reload.
        m_nRightMargin -= nNewMain;
        // New bars ate the empty slots at the right: start over from the newest.
        if (m_nRightMargin - nEmpty < 0) {
            m_nRightMargin = CalcRightMargin(nFreq, m_nVisible);
            m_bFollowing = FALSE;
            ReloadData();
            Invalidate(FALSE);
            return;
        }
        m_bFollowing = TRUE;
    }
    m_mainObj.SetReservedBars(m_nRightMargin);
    const int n = m_mainObj.GetBarCount();
    // The bar count already includes the new bars, so this asks whether the window reached the
    // newest bar before them.
    const BOOL bAtNewest = m_nLast + nNewMain >= n - 1;
    m_nTotal = std::max(m_nVisible, n + m_nRightMargin);
    // Longer frequencies keep their margin and move the window instead: 500 bars with the last
    // slot at 502 and one new bar give a total of 504 and a last slot of 503. A window further
    // back stays where it is.
    if (bAtNewest && !IsIntraday(nFreq)) {
        m_nLast = std::min(m_nTotal - 1, m_nLast + nNewMain);
        m_nFirst = std::max(0, m_nLast - m_nVisible + 1);
    }
    int nLookBack = 0;
    const int nShown = CalcLoadWindow(&nLookBack);
    if (!m_mainObj.UpdateDataByInstant(pKey, nNewMain, m_nVisible, nShown, nLookBack)
        || (HasCompareSeries()
            && !m_compareObj.UpdateDataByInstant(m_pCompareKey, nNewCompare, 2 * m_nVisible, nShown,
                nLookBack + m_nVisible)))
        return;
    if (!AlignDateAxis(BuildDateList(m_mainObj), m_nVisible, FALSE, &m_arDateAxis, &m_nFirstDate, &m_nLastDate))
        return;
    CalcKChartInfo(FALSE, NULL);
    SyncScrollBar();
    CalcHighLowBars();
    // The bars moved under the cursor's labels.
    if (m_bLabelsShown)
        ShowValueMark(-1.0, -1, CToolPoint(), 0, FALSE);
    Invalidate(FALSE);
}

void CDuelChartWnd::SyncScrollBar()
{
    // Windows lets the thumb go up to maximum - page + 1. With 503 slots and 100 visible that is
    // 502 - 100 + 1 = 403, the first slot of the newest window.
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->SetHScrollInfo(ChartScrollInfo(m_nTotal > 0 ? m_nTotal - 1 : 0, m_nVisible, m_nFirst));
    SyncToolData(FALSE);
}

void CDuelChartWnd::ResetScrollBar()
{
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->SetHScrollInfo(ChartScrollInfo(0, 0, 0));
}

// One pair per axis entry, including the repeated dates that pad the right side.
std::vector<std::pair<int, int>> CDuelChartWnd::DateAxisPairs() const
{
    std::vector<std::pair<int, int>> arPairs;
    arPairs.reserve(m_arDateAxis.size());
    for (const CBarDateTime& at : m_arDateAxis)
        arPairs.emplace_back(at.nDate, at.nTime);
    return arPairs;
}

void CDuelChartWnd::LoadCompareHistory()
{
    CKChartModeData* pData = GetModeData();
    // Clearing keeps an earlier symbol's history from being used when there is no key to load for.
    if (pData == NULL || m_pCompareKey == NULL)
        m_compareHistory.Clear();
    else
        m_compareHistory.Load(m_pCompareKey, pData->GetFreq(), -1, LAST_BARS);
}

// The pane fills as many bars as its own title shows.
static_assert(CDuelChartWnd::LAST_BARS == KCHART_BAR_COUNT);

BOOL CDuelChartWnd::RefreshCompareLastBars()
{
    m_arCompareLastBars.fill(MUHistData());
    CKChartPaneWnd* pPane = GetKChartPane();
    // Without a pane there is no quote to wait for, so this counts as success and does not hold up
    // ReloadData; the bars stay zeroed.
    if (GetStockKey() == NULL || pPane == NULL)
        return TRUE;
    MUHistData* pBars = m_arCompareLastBars.data();
    return pPane->AddKChartQuoteData(m_pCompareKey, &pBars, -1, &m_compareHistory);
}
