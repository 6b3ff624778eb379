/*
 * Runs a chart window that shows a range of bar slots from its chart object. A full load turns the
 * width into a number of visible slots, adds reserve slots to the right of the newest bar, loads
 * the bars with enough history for the indicators, computes those and then the value ranges and
 * the time axis. The first and last bar, the visible count and the slot total are shared by all
 * these steps and mirrored in the pane's scroll bar. Layout has to come before loading, since the
 * chart rectangle's width decides how many bars fit.
 */
#include "charts/TAChartWnd.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTAChartWnd, CTABaseWnd)

BEGIN_MESSAGE_MAP(CTAChartWnd, CTABaseWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnBadgeTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnBadgeTipText)
    ON_WM_SETCURSOR()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CTAChartWnd::CTAChartWnd() : m_pTAObj(std::make_unique<CTAObj>()) {}

// The window takes over the chart object, which must not be NULL: the other methods use it
// untested.
CTAChartWnd::CTAChartWnd(std::unique_ptr<CTAObj> pTAObj) : m_pTAObj(std::move(pTAObj)) {}

// Defined here, where CTAObj is a complete type, because unique_ptr needs that to delete it.
CTAChartWnd::~CTAChartWnd() = default;

BOOL CTAChartWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the chart's own painting from drawing over its child windows, such as the news panel
    // and the value and time labels.
    cs.style |= WS_CLIPCHILDREN;
    return CTABaseWnd::PreCreateWindow(cs);
}

int CTAChartWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTABaseWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (HasNewsPanel() && !m_wndNewsPanel.Create(this))
        return -1;
    const UINT nToolLabelID = 9000;
    if (!m_wndToolValue.Create(this, nToolLabelID) || !m_wndToolTime.Create(this, nToolLabelID))
        return -1;
    m_pTAObj->SetModeData(GetModeData());
    EnableToolTips(TRUE);
    return 0;
}

void CTAChartWnd::OnDestroy()
{
    // All of this precedes the base handler: the window handle still names the alert marks to
    // remove, and the stock key still comes from the parent pane.
    EndBorderDrag(TRUE);
    if (IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr())
        pMgr->RemoveMarks(GetSafeHwnd(), "");
    m_pTAObj->ClearData(GetStockKey(), FALSE);
    CTABaseWnd::OnDestroy();
}

// Two pixels of the width are left out. A width of 402 at step 8 gives 400 / 8 = 50 bars; a zero
// step or a width of 2 or less gives 1, so the result is at least 1.
int CTAChartWnd::CalcVisibleBars(int nWidth, int nStep)
{
    if (nStep <= 0 || nWidth - 2 <= 0)
        return 1;
    return std::max(1, (nWidth - 2) / nStep);
}

// The empty slots kept to the right of the newest bar. With 50 visible slots a tick chart gets 10
// and other charts 3; with 3 or fewer, all but one are reserved, so a bar still fits.
int CTAChartWnd::CalcReserveBars(int nFreq, int nVisible)
{
    if (nVisible <= 0)
        return 0;
    if (nVisible <= 3)
        return nVisible - 1;
    return CFrequencyUtility::IsTick(nFreq) ? nVisible / 5 : 3;
}

// Sets the slot total and shrinks the view when the bars do not fill it. With 100 bars, 3 reserved
// and 50 visible, the total is 103 and the view stays 50; with 20 bars both become 23. Neither
// drops below 1, even without bars.
void CTAChartWnd::ApplySlotRule(int nBars, int nReserve, int* pVisible, int* pTotal)
{
    if (*pVisible < nBars + nReserve) {
        *pTotal = nBars + nReserve;
        return;
    }
    *pVisible = *pTotal = std::max(1, nBars + nReserve);
}

// Splits the view into real bars and history to its left. With 100 bars and slots 53 to 102 on
// view, 3 slots are blank and 47 bars count. A look-back of 20 then asks for 19 earlier bars,
// fewer if the view starts closer to bar 0. At bar 0 there is no history; elsewhere it is at least
// 1.
void CTAChartWnd::CalcLoadRange(int nVisible, int nFirst, int nLast, int nLookBack, int nBars, int* pCount,
                                int* pHistory)
{
    const int nBlank = nLast < nBars ? 0 : nLast - nBars + 1;
    *pCount = nVisible - nBlank;
    *pHistory = nFirst > 0 ? std::max(1, std::min(nLookBack - 1, nFirst)) : 0;
}

// Pulls the view back inside the slots and returns how far its right end moved left. With 50
// visible, 100 bars and 3 reserved, a last slot of 110 becomes 102, the first becomes 53 and the
// result is 8. A last slot below 0 is raised to 0 and gives a negative result.
int CTAChartWnd::AdjustBarWindow(int nVisible, int nBars, int nReserve, int* pFirst, int* pLast)
{
    const int nOldLast = *pLast;
    const int nTotal = std::max(nVisible, nBars + nReserve);
    *pLast = std::max(0, std::min(*pLast, nTotal - 1));
    *pFirst = nVisible == 0 ? *pLast : std::max(0, *pLast - nVisible + 1);
    return nOldLast - *pLast;
}

int CTAChartWnd::GetBarStep()
{
    CKChartModeData* pData = GetModeData();
    return pData != NULL ? pData->GetBarWidth() : 8;
}

BOOL CTAChartWnd::IsNewsShown()
{
    CKChartModeData* pData = GetModeData();
    return pData != NULL && pData->IsExtraSubChartShown(pData->GetFreq());
}

int CTAChartWnd::InstantDataUpdate(CStockKey* pKey, BOOL bFlag)
{
    return m_pTAObj->InstantDataUpdate(pKey, bFlag);
}

BOOL CTAChartWnd::LoadBars(CStockKey* pKey, int nVisible, int nCount, int nLookBack, int nMoved, BOOL bNewest)
{
    return m_pTAObj->LoadBarData(pKey, nVisible, nCount, nLookBack, nMoved, bNewest);
}

BOOL CTAChartWnd::UpdateBars(CStockKey* pKey, int nNew, int nVisible, int nCount, int nLookBack)
{
    return m_pTAObj->UpdateDataByInstant(pKey, nNew, nVisible, nCount, nLookBack);
}

int CTAChartWnd::GetLoadedBarCount() const
{
    return m_pTAObj->GetBarCount();
}

// Indicators are built only once the bars have been set up; if either step fails the load is given
// up.
BOOL CTAChartWnd::ResetChartObject(CStockKey* pKey, int nVisible, BOOL bRefresh)
{
    return m_pTAObj->InitBarData(GetChartColorSet(), pKey, nVisible, FALSE, bRefresh)
           && m_pTAObj->BuildIndicators(pKey);
}

// Loads everything afresh and puts the view at the newest bar, so an earlier scroll position is
// lost. The slot total is cleared first and stays 0 on failure; OnSize reads that as a chart that
// needs a full load, not a refit.
BOOL CTAChartWnd::LoadChartData(CStockKey* pKey, int nFreq, BOOL bRefresh)
{
    m_nTotalSlots = 0;
    m_pTAObj->SetColorSet(GetChartColorSet());
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    // A window that has no size yet loads as if 200 bars fitted; a later OnSize adjusts the count.
    int nVisible = rcClient.Width() > 0 && rcClient.Height() > 0 ? CalcVisibleBars(m_rcChart.Width(), GetBarStep())
                                                                 : 200;
    m_nReserveBars = CalcReserveBars(nFreq, nVisible);
    m_pTAObj->SetReservedBars(m_nReserveBars);
    if (!ResetChartObject(pKey, nVisible, bRefresh))
        return FALSE;
    const int nBars = GetLoadedBarCount();
    int nTotal = 0;
    ApplySlotRule(nBars, m_nReserveBars, &nVisible, &nTotal);
    m_nVisibleBars = nVisible;
    // The view ends on the last slot, reserve included: 103 slots with 50 visible show 53 to 102.
    m_nLastBar = std::max(0, nTotal - 1);
    m_nFirstBar = nVisible < 1 ? m_nLastBar : std::max(0, m_nLastBar - nVisible + 1);
    int nCount = 0;
    int nHistory = 0;
    CalcLoadRange(nVisible, m_nFirstBar, m_nLastBar, m_pTAObj->GetMaxIndicatorParam(), nBars, &nCount, &nHistory);
    // The last argument tells whether the view reaches the newest bar. Indicators come last, as
    // they are computed over the bars and sub-chart data loaded before them.
    if (!LoadBars(pKey, nVisible, nCount, nHistory, 0, m_nLastBar >= nBars - 1) || !LoadSubChartData(pKey, pData)
        || !CalcCurrentTA(m_nFirstBar, m_nLastBar)) {
        m_nTotalSlots = 0;
        return FALSE;
    }
    // Set only now, so that a total above 0 means bars and indicators were loaded.
    m_nTotalSlots = nTotal;
    CalcLastBarRect();
    int nChanged = 0;
    CalcKChartInfo(TRUE, &nChanged);
    return FinishLoad();
}

BOOL CTAChartWnd::FinishLoad()
{
    CalcTimeAxis(m_rcChart, TRUE);
    PlaceChildren();
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane == NULL)
        return FALSE;
    // SendMessage returns only after the pane has handled the relayout, so the repaint asked for
    // next uses the new positions.
    pPane->SendMessage(WM_KCHART_RELAYOUT);
    pPane->Invalidate(FALSE);
    return TRUE;
}

BOOL CTAChartWnd::LoadSubChartData(CStockKey*, CKChartModeData*)
{
    return TRUE;
}

// An empty range, with the last bar before the first, is refused. Old values are cleared before
// the new ones are computed, and the sub-charts are skipped if the main chart fails.
BOOL CTAChartWnd::CalcCurrentTA(int nFirst, int nLast)
{
    CStockKey* pKey = GetStockKey();
    if (nLast < nFirst || pKey == NULL)
        return FALSE;
    m_pTAObj->ResetIndicatorValues();
    return m_pTAObj->CalcMainChartTA(pKey, nFirst, nLast) && m_pTAObj->CalcSubChartTA(pKey, nFirst, nLast);
}

BOOL CTAChartWnd::CalcCurrentTAInstant(int nFirst, int nLast, int nCount)
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (nLast < nFirst || pKey == NULL || pData == NULL)
        return FALSE;
    // Chart type 5 is treated as having no main chart, so its main indicators are skipped and only
    // the sub-charts are updated.
    if (pData->GetChartTypeOf(pData->GetFreq()) != 5 && !m_pTAObj->CalcMainChartTAInstant(pKey, nFirst, nLast, nCount))
        return FALSE;
    return m_pTAObj->CalcSubChartTAInstant(pKey, nFirst, nLast, nCount);
}

// Rebuilds the indicators after a settings change while the loaded bars and the visible range stay
// as they are, which spares a full load.
BOOL CTAChartWnd::ReloadIndicators(CStockKey* pKey, CKChartModeData* pData)
{
    if (GetToolMgr() == NULL || pKey == NULL || pData == NULL)
        return FALSE;
    m_pTAObj->ClearIndicators();
    if (!m_pTAObj->BuildIndicators(pKey))
        return FALSE;
    const MainChartParam* pMain = pData->GetMainChartParam(pData->GetFreq());
    // Cleared first, then set if at least one average is shown; without main chart parameters it
    // stays FALSE.
    m_bMAShown = FALSE;
    for (int i = 0; pMain != NULL && i < MainChartParam::MA_COUNT; ++i)
        m_bMAShown |= pMain->IsMAShown(i);
    if (!LoadSubChartData(pKey, pData) || !CalcCurrentTA(m_nFirstBar, m_nLastBar))
        return FALSE;
    pData->SyncIndicatorInfo();
    int nChanged = 0;
    if (!CalcKChartInfo(TRUE, &nChanged))
        return FALSE;
    CalcTimeAxis(m_rcChart, TRUE);
    return TRUE;
}

void CTAChartWnd::SyncScrollBar(int nTotal, int nPage, int nPos)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane == NULL)
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    // The range is inclusive, hence the total less one. Windows limits the position to maximum -
    // page + 1: for 103 slots and a page of 50 that is 102 - 50 + 1 = 53, just the first bar of
    // the newest view.
    info.nMax = nTotal > 0 ? nTotal - 1 : 0;
    info.nPage = static_cast<UINT>(std::max(0, nPage));
    info.nPos = nPos;
    pPane->SetHScrollInfo(info);
    ReanchorTools(FALSE);
}

void CTAChartWnd::InitChart()
{
    // The base call marks the chart initialized; until then OnSize leaves out layout and loading.
    CTABaseWnd::InitChart();
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    m_pTAObj->SetModeData(pData);
    m_pTAObj->SetLogScale(pData->GetCurrentCoord() == 2);
    const MainChartParam* pMain = pData->GetMainChartParam(pData->GetFreq());
    m_bMAShown = FALSE;
    for (int i = 0; pMain != NULL && i < MainChartParam::MA_COUNT; ++i)
        m_bMAShown |= pMain->IsMAShown(i);
    m_nSelectedArea = pData->GetSelectedArea();
    // Type 5 has no main area to select, so the selection moves to area 1, in the settings as
    // well.
    if (pData->GetChartTypeOf(pData->GetFreq()) == 5) {
        m_nSelectedArea = 1;
        pData->SetSelectedArea(1);
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    // Layout goes first, because LoadChartData derives the visible bars from the width of
    // m_rcChart.
    CalcLayout(rcClient);
    CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, FALSE);
    MoveNewsPanel(m_rcNews);
    CStockKey* pKey = GetStockKey();
    LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
    if (IsNewsShown())
        OnDrawToolDisabled();
    pData->SyncIndicatorInfo();
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    Invalidate(FALSE);
    UpdateWindow();
    RefreshInspector();
}

void CTAChartWnd::OnSize(UINT nType, int cx, int cy)
{
    CTABaseWnd::OnSize(nType, cx, cy);
    CKChartModeData* pData = GetModeData();
    // Leaving here also skips SetLastSize, so after a minimize the last real size is still there
    // to compare with.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || pData == NULL)
        return;
    if (IsInitialized()) {
        CalcLayout(CRect(0, 0, cx, cy));
        CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, FALSE);
        for (int i = 0; i < m_nAreaCount; ++i) {
            if (!m_rcArea[static_cast<size_t>(i)].IsRectEmpty()
                && m_rcArea[static_cast<size_t>(i)].bottom != m_rcChart.bottom) {
                pData->SetLoadedFlag(0);
                CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, FALSE);
                break;
            }
        }
        MoveNewsPanel(m_rcNews);
        CStockKey* pKey = GetStockKey();
        // A loaded chart is refitted around its present position; one whose last load failed has a
        // total of 0 and is loaded anew.
        if (pKey != NULL && m_nTotalSlots > 0)
            RefitAfterSize(pKey, pData, cx);
        else
            LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
        SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    }
    PlaceChildren();
    // Stored after the refit, which compares the new width with the previous one.
    SetLastSize(CSize(cx, cy));
    Invalidate(FALSE);
}

void CTAChartWnd::RefitAfterSize(CStockKey* pKey, CKChartModeData* pData, int cx)
{
    const int nFreq = GetEffectiveFrequency(pKey, pData);
    int nVisible = CalcVisibleBars(m_rcChart.Width(), GetBarStep());
    const int nBars = GetLoadedBarCount();
    // A change of height alone leaves the bars untouched and only the value ranges and the time
    // axis are redone.
    if (cx != GetLastSize().cx || nVisible != m_nVisibleBars) {
        m_nReserveBars = CalcReserveBars(nFreq, nVisible);
        m_pTAObj->SetReservedBars(m_nReserveBars);
        int nTotal = 0;
        ApplySlotRule(nBars, m_nReserveBars, &nVisible, &nTotal);
        m_nVisibleBars = nVisible;
        m_nTotalSlots = nTotal;
        // The right end is held and the first bar follows from it; the last is then derived again
        // in case the first was cut at 0. With the last at 20 and 50 visible, the first becomes 0
        // and the last 49, which AdjustBarWindow then checks against the slots.
        m_nFirstBar = nVisible < 1 ? m_nLastBar : std::max(0, m_nLastBar - nVisible + 1);
        m_nLastBar = m_nFirstBar + nVisible - 1;
        const int nMoved = AdjustBarWindow(m_nVisibleBars, nBars, m_nReserveBars, &m_nFirstBar, &m_nLastBar);
        int nCount = 0;
        int nHistory = 0;
        CalcLoadRange(m_nVisibleBars, m_nFirstBar, m_nLastBar, m_pTAObj->GetMaxIndicatorParam(), nBars, &nCount,
                      &nHistory);
        if (!m_pTAObj->ResizeBarData(pKey, m_nVisibleBars, nCount, nHistory, nMoved, m_nLastBar >= nBars)
            || !LoadSubChartData(pKey, pData) || !CalcCurrentTA(m_nFirstBar, m_nLastBar))
            return;
    }
    int nChanged = 0;
    if (!CalcKChartInfo(TRUE, &nChanged))
        return;
    CalcTimeAxis(m_rcChart, TRUE);
}

void CTAChartWnd::ReloadChart()
{
    CStockKey* pKey = GetStockKey();
    LoadChartData(pKey, GetEffectiveFrequency(pKey, GetModeData()), FALSE);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    if (IsNewsShown())
        OnDrawToolDisabled();
    Invalidate(FALSE);
}

// Unlike ReloadChart, this passes TRUE for the refresh flag on to InitBarData, and it also resets
// the news panel and its date.
void CTAChartWnd::OnRefresh()
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), TRUE);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    if (IsNewsShown()) {
        m_wndNewsPanel.ResetNews();
        UpdateNewsDate(pKey, pData, TRUE);
    }
    Invalidate(FALSE);
    UpdateWindow();
}

void CTAChartWnd::OnColorSetChange()
{
    // The child windows paint themselves and are not repainted when the chart is invalidated, so
    // each needs its own call.
    if (!m_rcNews.IsRectEmpty())
        m_wndNewsPanel.OnColorSetChange();
    if (m_wndToolValue.IsWindowVisible() || m_wndToolTime.IsWindowVisible()) {
        m_wndToolValue.Invalidate(FALSE);
        m_wndToolTime.Invalidate(FALSE);
    }
    Invalidate(FALSE);
    UpdateWindow();
}

void CTAChartWnd::OnLoginStateChange(int nState)
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    // Only state 0 reloads the data; other states just repaint what is there.
    if (pKey != NULL && pData != NULL && nState == 0) {
        LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
        SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    }
    Invalidate(FALSE);
    UpdateWindow();
}

void CTAChartWnd::OnFrequencyChange()
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (GetToolMgr() == NULL || pKey == NULL || pData == NULL)
        return;
    // Unlike GetEffectiveFrequency, this stores the plain frequency in the settings, so everything
    // that reads GetFreq afterwards sees it.
    if (!pKey->IsAdjustDataAvailable() && CFrequencyUtility::IsAdjustDWM(pData->GetFreq()))
        pData->SetFreq(pData->GetFreq() - 3);
    CRect rcClient;
    GetClientRect(&rcClient);
    CalcLayout(rcClient);
    CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, TRUE);
    PlaceChildren();
    LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    if (IsNewsShown())
        OnDrawToolDisabled();
    Invalidate(FALSE);
    UpdateWindow();
}

void CTAChartWnd::OnIndicatorChange()
{
    CKChartModeData* pData = GetModeData();
    // Passing the current settings as the new ones makes ApplyModeData skip the copy and only work
    // out what has to be redone.
    if (pData != NULL)
        ApplyModeData(pData, pData, FALSE);
}

void CTAChartWnd::ApplyModeData(CKChartModeData*, CKChartModeData* pNew, BOOL)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    CKChartModeData* pData = GetModeData();
    if (pPane == NULL || pData == NULL || pNew == NULL)
        return;
    CStockKey* pKey = GetStockKey();
    // Symbol and effective frequency are noted before the copy overwrites the settings; the choice
    // of reload below compares against them.
    const CString strOldSymbol = pData->GetSymbol();
    const int nOldFreq = GetEffectiveFrequency(pKey, pData);
    if (pNew != pData)
        pData->CopyFrom(pNew);
    m_pTAObj->SetLogScale(pData->GetCurrentCoord() == 2);
    // Fetched again, since the copied settings may bring another symbol.
    pKey = GetStockKey();
    const int nFreq = pData->GetFreq();
    const BOOL bMain = pData->GetChartTypeOf(nFreq) != 5;
    const MainChartParam* pMain = pData->GetMainChartParam(nFreq);
    for (int i = 0; pMain != NULL && i < MainChartParam::MA_COUNT; ++i) {
        if (pMain->IsMAShown(i))
            m_bMAShown = TRUE;
    }
    int nCount = 1;
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot)
        nCount += pData->IsSubChartShown(nFreq, nSlot) ? 1 : 0;
    const BOOL bAreasChanged = nCount != m_nAreaCount || bMain != m_bMainAtLayout;
    if (bAreasChanged) {
        // Weights that never fill the chart: the next split is even.
        if (bMain)
            pData->SetMainChartY(nFreq, 10);
        for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot) {
            if (pData->IsSubChartShown(nFreq, nSlot))
                pData->SetSubChartY(nFreq, nSlot, 5);
        }
    } else {
        // With the same areas as before, their present heights are saved to the settings before
        // the layout is computed again.
        StoreAreaHeights(pData, m_rcArea.data());
    }
    pData->SetLoadedFlag(0);
    CRect rcClient;
    GetClientRect(&rcClient);
    CalcLayout(rcClient);
    CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, TRUE);
    PlaceChildren();
    // A new symbol reloads the chart, an unchanged effective frequency needs only new indicators,
    // and anything else goes through the full frequency change.
    if (pData->GetSymbol() != strOldSymbol)
        ReloadChart();
    else if (GetEffectiveFrequency(pKey, pData) == nOldFreq)
        ReloadIndicators(pKey, pData);
    else
        OnFrequencyChange();
    // The remainder keeps the selection within the areas left: with 3 areas, a stored 4 becomes 1.
    // Area 0 is then passed over when there is no main chart.
    m_nSelectedArea = m_nAreaCount > 0 ? pData->GetSelectedArea() % m_nAreaCount : 0;
    if (m_nSelectedArea == 0 && !bMain)
        m_nSelectedArea = 1;
    pData->SetSelectedArea(m_nSelectedArea);
    // Whichever branch ran, this load puts the view back at the newest bars, and the scroll bar is
    // set from its result.
    LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    Invalidate(FALSE);
    UpdateWindow();
}

BOOL CTAChartWnd::CheckBarData(CStockKey* pKey)
{
    return TRUE;
}
