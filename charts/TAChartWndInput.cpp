#include "charts/TAChartWnd.h"

#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/MaximizeAreaCommand.h"
#include "charts/settings/ScrollCommand.h"
#include "charts/settings/SelectAreaCommand.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

// The least of the chart's input: the bar window scrolls, areas maximize and
// are selected, by keys too, and the zoom buttons change the bar width.

BOOL CTAChartWnd::OnHotKey(UINT nChar, UINT, UINT)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane == NULL)
        return FALSE;
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    switch (nChar) {
    case VK_RETURN:
    case VK_SPACE:
    case VK_UP:
        if (bCtrl && nChar != VK_SPACE)
            CMaximizeAreaCommand().Execute(pPane);
        else if (nChar != VK_UP)
            CSelectAreaCommand(TRUE).Execute(pPane);
        else
            return FALSE;
        return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
        CScrollCommand(nChar == VK_LEFT ? -1 : 1).Execute(pPane);
        return TRUE;
    case VK_PRIOR:
    case VK_NEXT:
        CScrollCommand(nChar == VK_PRIOR ? 1 - m_nVisibleBars : m_nVisibleBars - 1).Execute(pPane);
        return TRUE;
    default:
        return FALSE;
    }
}

void CTAChartWnd::ScrollChart(int nBars)
{
    if (m_nTotalSlots <= 0 || nBars == 0)
        return;
    const int nLast = std::max(m_nVisibleBars - 1, std::min(m_nTotalSlots - 1, m_nLastBar + nBars));
    if (nLast == m_nLastBar)
        return;
    m_nLastBar = nLast;
    m_nFirstBar = std::max(0, m_nLastBar - m_nVisibleBars + 1);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    int nChanged = 0;
    CalcKChartInfo(TRUE, &nChanged);
    Invalidate(FALSE);
}

void CTAChartWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    switch (nSBCode) {
    case SB_LINELEFT:
        ScrollChart(-1);
        break;
    case SB_LINERIGHT:
        ScrollChart(1);
        break;
    case SB_PAGELEFT:
        ScrollChart(1 - m_nVisibleBars);
        break;
    case SB_PAGERIGHT:
        ScrollChart(m_nVisibleBars - 1);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollChart(static_cast<int>(nPos) - m_nFirstBar);
        break;
    default:
        break;
    }
}

void CTAChartWnd::ToggleMaximizeArea()
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const int nFreq = pData->GetFreq();
    if (pData->IsChartAreaMaximized(nFreq)) {
        pData->RestoreChartAreas(nFreq);
    } else if (m_nSelectedArea == 0) {
        pData->MaximizeChartArea(nFreq, 0, -1);
    } else {
        int nShown = 0;
        for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot) {
            if (pData->IsSubChartShown(nFreq, nSlot) && ++nShown == m_nSelectedArea) {
                pData->MaximizeChartArea(nFreq, -1, nSlot);
                break;
            }
        }
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    CalcLayout(rcClient);
    CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, FALSE);
    ReloadIndicators(GetStockKey(), pData);
    Invalidate(FALSE);
}

void CTAChartWnd::SelectNextArea(BOOL bForward)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || m_nAreaCount <= 0 || pData->IsChartAreaMaximized(pData->GetFreq()))
        return;
    const BOOL bMain = pData->GetChartTypeOf(pData->GetFreq()) != 5;
    const int nFirst = bMain ? 0 : 1;
    const int nSpan = m_nAreaCount - nFirst;
    if (nSpan <= 0)
        return;
    const int nStep = bForward ? 1 : nSpan - 1;
    m_nSelectedArea = nFirst + (std::max(0, m_nSelectedArea - nFirst) + nStep) % nSpan;
    pData->SetSelectedArea(m_nSelectedArea);
    Invalidate(FALSE);
}

void CTAChartWnd::OnZoomCommand(UINT nID)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    BOOL bChanged = FALSE;
    switch (nID) {
    case KCHART_ID_NARROW:
        bChanged = pData->DecreaseBarWidth();
        break;
    case KCHART_ID_WIDEN:
        bChanged = pData->IncreaseBarWidth();
        break;
    case KCHART_ID_ZOOM_RESET:
        bChanged = pData->GetStatusIdx() != CKChartModeData::DEFAULT_BAR_WIDTH_INDEX && pData->ResetBarWidth();
        break;
    default:
        break;
    }
    if (!bChanged)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CStockKey* pKey = GetStockKey();
    LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    Invalidate(FALSE);
}
