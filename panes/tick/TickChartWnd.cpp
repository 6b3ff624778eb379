/*
 * Carries the tick chart window from creation to destruction and rebuilds its state when the pane
 * reports a new key, setting, font, indicator or size. The handlers share the first trade shown,
 * the price, volume and indicator ranges, the buckets and the average points. The chart mode is
 * settled before the buckets, and the ranges before the labels placed on them. Redraw anchors are
 * reset before the scales are recalculated, since an anchor remembers a bucket and an x of the
 * picture drawn so far. A deactivated window gives up its compare keys, deals and indicator series
 * and loads them again on activation.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickStatSeries.h"

#include <climits>

IMPLEMENT_DYNCREATE(CTickChartWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickChartWnd, CTickChildWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_SHOWWINDOW()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipNeedText)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNeedText)
ON_MESSAGE(0x46E, OnAlertChange)
ON_MESSAGE(0x538, OnDealChange)
ON_MESSAGE(WM_TICKCHART_MERGEDONE, OnMergeDone)
END_MESSAGE_MAP()

namespace {

// The series of the minutes, which the chart subscribes itself.
const int kMinuteSeries = 50;
const int kClientWidthOneTick = 100;
const int kClientWidthTwoTicks = 200;
const UINT kValueLabelID = 9000;

} // namespace

// After this no series has a point to resume from, so the next pass draws each one from its start.
void RedrawAnchors::Reset()
{
    for (RedrawAnchor& anchor : m_series)
        anchor = RedrawAnchor();
    // The same values as the member initialisers in the header; the two places have to stay in
    // step, or a reset object would differ from a new one.
    m_twoPair[0] = {-1, static_cast<int>(0x80000000)};
    m_twoPair[1] = {0, 0};
    m_lonePair = {-1, 0};
    for (int i = 0; i < 2; ++i) {
        // Entries are overwritten in place instead of cleared, because drawing looks them up by
        // compare key and the lengths must keep matching the key list.
        for (auto& first : m_benchFirst[i])
            first = {-1, 0};
        for (int& last : m_benchLast[i])
            last = -1;
    }
}

// The count must not be negative: the cast would turn it into a huge size. The second set is not
// resized.
void RedrawAnchors::SizeBench(int nKeys)
{
    m_benchFirst[0].assign(static_cast<size_t>(nKeys), {-1, 0});
    m_benchLast[0].assign(static_cast<size_t>(nKeys), -1);
}

CTickChartWnd::CTickChartWnd()
{
    m_arrTradeStart.RemoveAll();
    m_arrTradeEnd.RemoveAll();
    m_arrSecsTimes.RemoveAll();
    // The header starts the day's low and high at 0, which could pass for a price; this puts the
    // empty markers in their place.
    ResetDrawExtents();
    ResetLastValues();
}

CTickChartWnd::~CTickChartWnd()
{
    // The worker comes first, because its block points back to this window and it must not run on
    // while the members below are freed. This call and RemoveBenchKeys also run in OnDestroy, so
    // both have to stand being called twice.
    StopDrawSecsThread();
    delete m_pIndicator;
    ClearDeals();
    RemoveBenchKeys();
}

BOOL CTickChartWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the chart's painting out of the areas its child windows cover.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickChartWnd::GetWndType()
{
    return 0x1001;
}

int CTickChartWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes Windows abandon the creation, so a chart never exists without its two
    // labels.
    if (!m_wndValueA.Create(this, kValueLabelID) || !m_wndValueB.Create(this, kValueLabelID))
        return -1;
    EnableToolTips(TRUE);
    return 0;
}

void CTickChartWnd::OnDestroy()
{
    CTickChildWnd::OnDestroy();
    RemoveBenchKeys();
    StopDrawSecsThread();
}

// TRUE tells Windows that the background is done, which avoids flicker; the painting must
// therefore cover the whole client area itself.
BOOL CTickChartWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTickChartWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    if (CTickPaneWnd* pPane = GetTickPaneOf(NULL))
        pPane->OnToolChildShow(this, bShow);
    CTickChildWnd::OnShowWindow(bShow, nStatus);
}

// Both the cursor and the rectangle are in screen coordinates. Only the position counts, so the
// answer is TRUE even where another window covers this one.
BOOL CTickChartWnd::IsCursorInWindow()
{
    CPoint point;
    ::GetCursorPos(&point);
    CRect rc;
    GetWindowRect(&rc);
    return rc.PtInRect(point);
}

// Without settings, or in a layout other than 1, the chart counts as visible; in layout 1 it must
// be the child in the free slot.
BOOL CTickChartWnd::IsVisibleSubchart()
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->GetCurrentLayout() != 1)
        return TRUE;
    // The slot itself says what it shows: the pane's kind list may have been
    // rebuilt since the slot was filled.
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    return pPane != NULL && pPane->GetChild(pPane->GetLayoutChild(CTickPaneWnd::GetFreeSlot(pData))) == this;
}

void CTickChartWnd::SubscribeExtraSeries(CStockKey* pKey, BOOL bSubscribe)
{
    // The pane's settings hold no average, price-difference or odd-lot line
    // yet, so series 55, 60 and 62 are never asked for; the minutes are.
    if (pKey == NULL)
        return;
    if (bSubscribe)
        pKey->UpdateTick(kMinuteSeries, 0, 0);
    else
        pKey->RemoveTickID(kMinuteSeries);
}

// Also runs without a key: the mode and the compare keys are still brought up to date, and only
// the filling of the buckets is skipped. InitChartDrawSecs has to precede CalcDrawSecs, as it sets
// up the buckets that are then filled.
void CTickChartWnd::RebuildForKey(CStockKey* pKey)
{
    LoadBenchKeys();
    UpdateChartMode();
    InitChartDrawSecs();
    if (pKey != NULL && IsDrawSecs())
        CalcDrawSecs(0, GetTickCurrentIndex(pKey, m_nPointSeries));
    SubscribeIndicator();
}

void CTickChartWnd::OnWindowStatus(BOOL bActive)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    if (!bActive) {
        SubscribeExtraSeries(pKey, FALSE);
        RemoveBenchKeys();
        RemoveTradeCenterNotify();
        ClearDeals();
        delete m_pIndicator;
        // Cleared at once because other methods test this pointer and the destructor deletes it
        // again.
        m_pIndicator = NULL;
        return;
    }
    SubscribeExtraSeries(pKey, TRUE);
    const int n = GetTickCurrentIndex(pKey, m_nTickSeries);
    if (n >= 0 && !IsTickByTick() && !HasAvgTickData())
        CalcAvgPoints(pKey, m_nTickSeries, 0, n);
    ResetChartState(TRUE);
    RebuildForKey(pKey);
    AddTradeCenterNotify();
    LoadDealMarks();
    LoadAlertPrices();
    ResetDrawExtents();
    ResetLastValues();
    m_redrawAnchors.Reset();
    RecalcScales(NULL, pKey, TRUE);
    Invalidate();
}

void CTickChartWnd::OnSymbolChange()
{
    // Empties the average points, so it has to come before CalcAvgPoints fills them for the new
    // symbol.
    ResetChartState(TRUE);
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL) {
        SubscribeExtraSeries(pKey, TRUE);
        m_nLastState = pKey->GetField(MU_FIELD_STATE);
        m_nLastStateFlag = pKey->GetField(MU_FIELD_FLAG);
        const int n = GetTickCurrentIndex(pKey, m_nTickSeries);
        // The average is computed here only for the time-based chart and only when the key has no
        // average series of its own; starting at 0 takes in the whole day.
        if (n >= 0 && !IsTickByTick() && !HasAvgTickData())
            CalcAvgPoints(pKey, m_nTickSeries, 0, n);
    }
    RebuildForKey(pKey);
    LoadTrialTicks(0);
    LoadDealMarks();
    LoadAlertPrices();
    ResetDrawExtents();
    ResetLastValues();
    m_redrawAnchors.Reset();
    if (pKey != NULL) {
        RecalcScales(NULL, pKey, TRUE);
        // Replaces the values stored above, now read through the virtual accessor, so that a
        // derived class reading its quotes elsewhere has its own state remembered.
        m_nLastState = GetQuoteField(pKey, MU_FIELD_STATE);
        m_nLastStateFlag = GetQuoteField(pKey, MU_FIELD_FLAG);
    }
    Invalidate();
}

void CTickChartWnd::OnRefresh()
{
    ResetChartState(TRUE);
    UpdateChartMode();
    InitChartDrawSecs();
    if (IsBenchmarkShown()) {
        const CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
        for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
            if (auto* pBench = static_cast<CStockKey*>(keys[i])) {
                // The old data is dropped before the new is requested. Only the compare keys of
                // the selected list are reloaded here; the chart's own key is just rescaled.
                pBench->ClearBuffer(1);
                pBench->UpdateQuote();
                pBench->UpdateData(1);
            }
        }
    }
    m_redrawAnchors.Reset();
    if (CStockKey* pKey = GetStockKey())
        RecalcScales(NULL, pKey, TRUE);
    ResetDrawExtents();
    ResetLastValues();
    Invalidate();
    // Paints at once instead of waiting for the next paint message.
    UpdateWindow();
}

void CTickChartWnd::OnChangeFontSize()
{
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL) {
        if (IsTickByTick())
            ScrollAndLoadSecsTimes(pKey, NULL);
        m_redrawAnchors.Reset();
        // The tick-by-tick scroll was settled just above, so the scales are redone without the
        // scrolling steps.
        RecalcScalesNoScroll(NULL, pKey);
    }
    Invalidate();
}

// The order matters: the first call finds the first trade shown, and the second loads the times
// from that trade on. Callers that do not need to know whether it moved pass NULL.
void CTickChartWnd::ScrollAndLoadSecsTimes(CStockKey* pKey, int* pMoved)
{
    CalcScrollFirst(pKey, 0, pMoved);
    LoadSecsTimes(pKey);
}

void CTickChartWnd::OnChangeChartSetting()
{
    // FALSE keeps the average points and the cursor state, since a new setting leaves the trades
    // themselves unchanged.
    ResetChartState(FALSE);
    UpdateChartMode();
    m_redrawAnchors.Reset();
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL) {
        if (IsDrawSecs())
            CalcDrawSecs(0, GetTickCurrentIndex(pKey, m_nPointSeries));
        RecalcScales(NULL, pKey, TRUE);
        if (GetModeData() != NULL) {
            SubscribeExtraSeries(pKey, TRUE);
            if (m_bShowIndicator)
                SubscribeIndicator();
        }
    }
    ResetLastValues();
    Invalidate();
}

// Goes through the price scale only, not RecalcScales: the old range is dropped first so that
// prices of the former compare keys cannot keep it wide, then range and labels are taken again
// with the new keys.
void CTickChartWnd::OnChangeBenchmark()
{
    ResetPriceRange();
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL) {
        const int n = GetTickCurrentIndex(pKey, m_nTickSeries);
        if (n >= 0 && !IsTickByTick() && !HasAvgTickData())
            CalcAvgPoints(pKey, m_nTickSeries, 0, n);
    }
    LoadBenchKeys();
    UpdateChartMode();
    m_redrawAnchors.Reset();
    CalcPriceRange(NULL);
    CalcPriceLabelsAndWidth(NULL);
    if (m_nVolumeMode == 2)
        CalcMaxVolume(NULL);
    Invalidate();
}

void CTickChartWnd::OnChangeIndicator()
{
    ResetIndicatorRange();
    // Settles whether an indicator is shown before SubscribeIndicator runs; the test below needs
    // both the flag and a series, as either may be absent.
    UpdateShowIndicator(NULL, NULL);
    SubscribeIndicator();
    if (m_bShowIndicator && m_pIndicator != NULL) {
        m_redrawAnchors.Reset();
        // The new kind's scale at once: lists folded from the trades bring no record until the next trade.
        int bChanged = FALSE;
        // The answer in bChanged is not used, because the whole window is repainted in any case.
        CalcIndicatorRange(NULL, &bChanged);
    }
    Invalidate();
}

void CTickChartWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0) {
        // A minimised or empty window has no plot to scale, so the scales and the scroll stay as
        // they were until a real size arrives.
        m_nPointWidth = 1;
        return;
    }
    // A client width of 100 gives 1 pixel per point, 101 to 200 gives 2, and 201 or more gives 4.
    m_nPointWidth = cx <= kClientWidthOneTick ? 1 : cx <= kClientWidthTwoTicks ? 2 : 4;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    // Remembered because the scroll below changes it. A value of -1 means that no first trade had
    // been chosen, as after ResetChartState; the scroll is then worked out a second time at the
    // end, when the scales have been recalculated.
    const int nFirst = m_nFirstShown;
    if (IsTickByTick())
        ScrollAndLoadSecsTimes(pKey, NULL);
    m_redrawAnchors.Reset();
    // The scroll was just worked out for the new width: the scales come first.
    RecalcScalesScrollLast(NULL, pKey);
    if (nFirst == -1 && IsTickByTick())
        ScrollAndLoadSecsTimes(pKey, NULL);
}

// Forgets the scroll position and the three ranges; bAll also drops the average points and the
// cursor. The running sums behind the average are not touched here, as CalcAvgPoints starts afresh
// when called from 0.
BOOL CTickChartWnd::ResetChartState(BOOL bAll)
{
    m_nFirstShown = -1;
    m_arrSecsTimes.RemoveAll();
    ResetPriceRange();
    ResetVolumeMax();
    ResetIndicatorRange();
    if (bAll) {
        m_vecAvgPoints.clear();
        m_nCursorState = 0;
        for (int& value : m_anCursor)
            value = 0;
    }
    return TRUE;
}

BOOL CTickChartWnd::ResetVolumeMax()
{
    m_nMaxVolume = 0;
    // The next maximum is taken over every record again, not only those
    // after the last update of another symbol or scale.
    m_nVolumeStart = -1;
    return TRUE;
}

BOOL CTickChartWnd::ResetIndicatorRange()
{
    for (double& label : m_adIndLabels)
        label = 0;
    m_dIndHigh = 0;
    m_dIndLow = 0;
    m_nIndState = 0;
    return TRUE;
}

BOOL CTickChartWnd::ResetDrawExtents()
{
    m_nLowTime = MU_NOVALUE;
    // The lows start at the largest int and the highs at the smallest, so that the first price
    // compared with them takes their place.
    m_nDayLow = INT_MAX;
    m_nDayLow2 = INT_MAX;
    m_nHighTime = MU_NOVALUE;
    m_nDayHigh = INT_MIN;
    m_nDayHigh2 = INT_MIN;
    for (CRect& rc : m_rcMarkLabel)
        rc.SetRectEmpty();
    return TRUE;
}

BOOL CTickChartWnd::ResetLastValues()
{
    m_nLastLimitUp = MU_NOVALUE;
    m_nLastLimitDown = MU_NOVALUE;
    return TRUE;
}

// The arrays run in parallel: entry i of both makes one session, so a pair of 34200 and 43200 is
// 09:30 to 12:00. The pairs are stored in the order given, without sorting, and must therefore
// come in trading order.
void CTickChartWnd::SetSessions(const std::vector<std::pair<UINT, UINT>>& sessions)
{
    m_arrTradeStart.RemoveAll();
    m_arrTradeEnd.RemoveAll();
    for (const auto& session : sessions) {
        m_arrTradeStart.Add(session.first);
        m_arrTradeEnd.Add(session.second);
    }
}

void CTickChartWnd::SetLabelWidths(int nPrice, int nVolume, int nIndicator)
{
    m_nPriceLabelWidth = nPrice;
    m_nVolumeLabelWidth = nVolume;
    m_nIndLabelWidth = nIndicator;
}
