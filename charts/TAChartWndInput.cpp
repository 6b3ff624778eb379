/*
 * Turns keys, scroll bar messages and zoom commands into a new bar window, area selection or bar
 * width. Keys become commands run on the pane; OnHScroll works out a distance in bars and hands it
 * to ScrollBarWindow, long thumb moves first through MoveByUnit. ScrollBarWindow takes its target
 * from CalcScrollTarget, loads bars, recomputes indicators and updates the scroll bar. Zooming
 * changes the mode data first and then reloads the chart.
 */
#include "charts/TAChartWnd.h"

#include "base/SysParam.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/MaximizeAreaCommand.h"
#include "charts/settings/ScrollCommand.h"
#include "charts/settings/SelectAreaCommand.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cstdlib>

// The least of the chart's input: the bar window scrolls, areas maximize and
// are selected, by keys too, and the zoom buttons change the bar width.

BOOL CTAChartWnd::OnHotKey(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane == NULL)
        return FALSE;
    const BOOL bScheme1 = GetSysParam() != NULL && GetSysParam()->GetKeyBoardType() == 1;
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    const int nBars = GetLoadedBarCount();
    BOOL bNamed = TRUE;
    switch (nChar) {
    case VK_RETURN:
    case VK_UP:
        // Without Ctrl, Enter selects an area, while Up is left unnamed, so scheme 1 reports it as
        // handled just when the news panel takes it.
        if (bCtrl)
            CMaximizeAreaCommand().Execute(pPane);
        else if (nChar == VK_RETURN)
            CSelectAreaCommand(TRUE).Execute(pPane);
        else
            bNamed = FALSE;
        break;
    case VK_SPACE:
        CSelectAreaCommand(TRUE).Execute(pPane);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        // A page is one bar less than the window, so neighbouring pages share a bar: with 60
        // visible bars Page Up asks for -59.
        if (!bScheme1)
            CScrollCommand(nChar == VK_PRIOR ? 1 - m_nVisibleBars : m_nVisibleBars - 1).Execute(pPane);
        bNamed = !bScheme1;
        break;
    case VK_LEFT:
        CScrollCommand(bScheme1 ? 1 - m_nVisibleBars : -1).Execute(pPane);
        break;
    case VK_RIGHT:
        CScrollCommand(bScheme1 ? m_nVisibleBars - 1 : 1).Execute(pPane);
        break;
    case VK_HOME:
    case VK_END:
        if (bScheme1)
            CScrollCommand(nChar == VK_HOME ? 1 - nBars : nBars - 1).Execute(pPane);
        bNamed = bScheme1;
        break;
    default:
        bNamed = FALSE;
        break;
    }
    // Scheme 0 leaves every key to the pane's own tables as well.
    const BOOL bNews = IsNewsShown() && m_wndNewsPanel.OnKey(nChar, nRepCnt, nFlags);
    return (bScheme1 && bNamed) || bNews;
}

void CTAChartWnd::ScrollChart(int nBars)
{
    if (ScrollBarWindow(nBars))
        Invalidate(FALSE);
}

// Works out where a scroll would land without moving anything. The leading edge is cut to the
// scroll range, *pDelta is shortened to match, and the other edge follows from the page size. With
// first bar 10, page 60 and range start 0, a delta of -59 becomes -10 and the target is 0 to 59.
BOOL CTAChartWnd::CalcScrollTarget(int* pDelta, int* pFirst, int* pLast, int* pPage)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (GetModeData() == NULL || GetStockKey() == NULL || pPane == NULL)
        return FALSE;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    pPane->GetHScrollInfo(&info);
    *pPage = static_cast<int>(info.nPage);
    if (*pDelta < 0) {
        *pFirst = std::max(info.nMin, m_nFirstBar + *pDelta);
        *pDelta = *pFirst - m_nFirstBar;
        *pLast = *pFirst + *pPage - 1;
    } else {
        *pLast = std::min(info.nMax, m_nLastBar + *pDelta);
        *pDelta = *pLast - m_nLastBar;
        *pFirst = *pLast - *pPage + 1;
    }
    return *pFirst != m_nFirstBar || *pLast != m_nLastBar;
}

// Returns TRUE if the window moved and leaves painting to the caller. Bars are loaded for the
// target before the members change, so a failed load keeps the old window.
BOOL CTAChartWnd::ScrollBarWindow(int nDelta)
{
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    int nFirst = 0;
    int nLast = 0;
    int nPage = 0;
    // A target can differ from the window in width alone, so the shortened distance is tested as
    // well.
    if (!CalcScrollTarget(&nDelta, &nFirst, &nLast, &nPage) || nDelta == 0)
        return FALSE;
    const int nBars = GetLoadedBarCount();
    int nCount = 0;
    int nHistory = 0;
    CalcLoadRange(m_nVisibleBars, nFirst, nLast, m_pTAObj->GetMaxIndicatorParam(), nBars, &nCount, &nHistory);
    const int nOldFirst = m_nFirstBar;
    const int nOldLast = m_nLastBar;
    if (!LoadBars(pKey, m_nVisibleBars, nCount, nHistory, nDelta, nOldLast >= nBars)) {
        // The window still maps the bars the chart object holds.
        return FALSE;
    }
    // Set before the calculations, because CalcKChartInfo measures the reserve width from these
    // members.
    m_nFirstBar = nFirst;
    m_nLastBar = nLast;
    int nChanged = 0;
    if (!LoadSubChartData(pKey, pData) || !CalcCurrentTA(m_nFirstBar, m_nLastBar)
        || !CalcKChartInfo(TRUE, &nChanged)) {
        m_nFirstBar = nOldFirst;
        m_nLastBar = nOldLast;
        return FALSE;
    }
    if (m_nLastBar >= nBars - 1)
        CalcLastBarRect();
    CalcTimeAxis(m_rcChart, FALSE);
    // 300 bars with a reserve of 5 give 305 slots; 20 bars in a window of 60 give 60, so the range
    // is not shorter than the window.
    m_nTotalSlots = m_nVisibleBars < nBars + m_nReserveBars ? nBars + m_nReserveBars : m_nVisibleBars;
    SyncScrollBar(m_nTotalSlots, nPage, m_nFirstBar);
    // The news area lists the news of the bars in view.
    if (IsNewsShown())
        UpdateNewsDate(pKey, pData, FALSE);
    return TRUE;
}

// Covers a long distance in page steps and leaves the rest in *pMove for the caller: with 60
// visible bars, 150 is done as 59 and 59, and 32 remain. FALSE means that a step failed.
BOOL CTAChartWnd::MoveByUnit(int* pMove)
{
    if (*pMove == 0)
        return TRUE;
    const int nUnit = *pMove <= 0 ? 1 - m_nVisibleBars : m_nVisibleBars - 1;
    while (std::abs(nUnit) < std::abs(*pMove)) {
        if (!ScrollBarWindow(nUnit))
            return FALSE;
        *pMove -= nUnit;
    }
    Invalidate(FALSE);
    return TRUE;
}

void CTAChartWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    int nMove = 0;
    switch (nSBCode) {
    case SB_LINERIGHT:
    case SB_RIGHT:
        nMove = 1;
        break;
    case SB_LINELEFT:
    case SB_LEFT:
        nMove = -1;
        break;
    case SB_PAGELEFT:
        nMove = 1 - m_nVisibleBars;
        break;
    case SB_PAGERIGHT:
        nMove = m_nVisibleBars - 1;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        CKChartPaneWnd* pPane = GetKChartPane();
        if (pPane == NULL)
            return;
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        pPane->GetHScrollInfo(&info);
        // The thumb gives an absolute position, so going from 250 to 100 is a move of -150.
        nMove = static_cast<int>(nPos) - info.nPos;
        if (!MoveByUnit(&nMove))
            return;
        break;
    }
    default:
        return;
    }
    if (ScrollBarWindow(nMove)) {
        Invalidate(FALSE);
        UpdateWindow();
    }
}

void CTAChartWnd::ToggleMaximizeArea()
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const int nFreq = pData->GetFreq();
    const BOOL bMaximized = pData->IsChartAreaMaximized(nFreq);
    // The news area is no chart to maximise.
    if (!bMaximized && IsNewsShown() && m_nSelectedArea == m_nAreaCount - 1)
        return;
    if (bMaximized) {
        pData->RestoreChartAreas(nFreq);
    } else if (m_nSelectedArea == 0) {
        pData->MaximizeChartArea(nFreq, 0, -1);
    } else {
        int nShown = 0;
        for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot) {
            // Area numbers count the shown slots in order, starting at 1 after the main chart.
            // With slots 0, 2 and 3 shown, area 2 is slot 2.
            if (pData->IsSubChartShown(nFreq, nSlot) && ++nShown == m_nSelectedArea) {
                pData->MaximizeChartArea(nFreq, -1, nSlot);
                break;
            }
        }
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    // CalcLayout sets the m_rcChart that CalcAreaRects divides, and the children are placed in the
    // rectangles that result, so this order must hold.
    CalcLayout(rcClient);
    CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, FALSE);
    PlaceChildren();
    ReloadIndicators(GetStockKey(), pData);
    Invalidate(FALSE);
}

void CTAChartWnd::SelectNextArea(BOOL bForward)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || m_nAreaCount <= 0 || pData->IsChartAreaMaximized(pData->GetFreq()))
        return;
    // Going back adds the count less one, so the sum stays positive: with 4 areas, 0 goes back to
    // 3.
    m_nSelectedArea = (m_nSelectedArea + (bForward ? 1 : m_nAreaCount - 1)) % m_nAreaCount;
    // A hidden main chart is never selected.
    if (m_nSelectedArea == 0 && pData->GetChartTypeOf(pData->GetFreq()) == 5)
        m_nSelectedArea = std::min(1, m_nAreaCount - 1);
    pData->SetSelectedArea(m_nSelectedArea);
    Invalidate(FALSE);
}

BOOL CTAChartWnd::StepBarWidth(UINT nID)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    BOOL bChanged = FALSE;
    switch (nID) {
    case KCHART_ID_NARROW:
        // Narrower bars only when some are out of view.
        bChanged = m_nVisibleBars < GetLoadedBarCount() + m_nReserveBars && pData->DecreaseBarWidth();
        break;
    case KCHART_ID_WIDEN:
        // Few bars widen at once until they and the reserve fill the chart.
        bChanged = pData->IncreaseBarWidth();
        // Widening goes on while more slots fit than there are bars and reserve: with 40 bars and
        // 5 reserved, it stops once 45 or fewer fit or the width cannot grow.
        while (bChanged && GetLoadedBarCount() + m_nReserveBars < CalcVisibleBars(m_rcChart.Width(), GetBarStep())
               && pData->IncreaseBarWidth())
            ;
        break;
    case KCHART_ID_ZOOM_RESET:
        bChanged = pData->GetStatusIdx() != CKChartModeData::DEFAULT_BAR_WIDTH_INDEX && pData->ResetBarWidth();
        break;
    default:
        break;
    }
    return bChanged;
}

void CTAChartWnd::OnZoomCommand(UINT nID)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || !StepBarWidth(nID))
        return;
    CStockKey* pKey = GetStockKey();
    LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    Invalidate(FALSE);
}
