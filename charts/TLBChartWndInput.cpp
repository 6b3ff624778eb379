// Zoom keeps the history loaded so far and the right edge in view: a reload
// from the newest block would throw away what the user scrolled back to. The
// numpad's plus and minus zoom the blocks; the characters they type stay
// with the chart instead of reaching the symbol box.
#include "charts/TLBChartWnd.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TATLBObj.h"
#include "charts/settings/KChartModeData.h"

#include <algorithm>

void CTLBChartWnd::OnZoomCommand(UINT nID)
{
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (nID != KCHART_ID_NARROW && nID != KCHART_ID_WIDEN) {
        CTAChartWnd::OnZoomCommand(nID);
        return;
    }
    if (pData == NULL || pKey == NULL || !StepBarWidth(nID))
        return;
    const int nFreq = GetEffectiveFrequency(pKey, pData);
    const int nBlocks = m_pTLBObj->GetLineCount();
    m_nVisibleBars = CalcVisibleBars(m_rcChart.Width(), GetBarStep());
    m_nReserveBars = CalcReserveBars(nFreq, m_nVisibleBars);
    m_pTLBObj->SetReservedBars(m_nReserveBars);
    if (m_nVisibleBars < nBlocks + m_nReserveBars) {
        AdjustBarWindow(m_nVisibleBars, nBlocks, m_nReserveBars, &m_nFirstBar, &m_nLastBar);
        m_nTotalSlots = nBlocks + m_nReserveBars;
        if (m_nVisibleBars >= 1)
            m_nLastBar = m_nFirstBar + m_nVisibleBars - 1;
    } else {
        m_nTotalSlots = m_nVisibleBars;
        m_nFirstBar = 0;
        m_nLastBar = m_nTotalSlots - 1;
    }
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    if (LoadBars(pKey, m_nVisibleBars, 0, 0, 0, m_nLastBar >= nBlocks) && EnsureBlocks(pKey, pData, nFreq)) {
        // Blocks a growing history put in front push the view along with them.
        const int nAdded = std::max(0, m_pTLBObj->GetLineCount() - nBlocks);
        m_nTotalSlots = SlotsFor(m_pTLBObj->GetLineCount());
        m_nFirstBar += nAdded;
        m_nLastBar += nAdded;
        AdjustBarWindow(m_nVisibleBars, m_pTLBObj->GetLineCount(), m_nReserveBars, &m_nFirstBar, &m_nLastBar);
        int nChanged = 0;
        if (ShowWindowBlocks()) {
            if (m_nLastBar >= m_pTLBObj->GetLineCount() - 1)
                CalcLastBarRect();
            if (CalcKChartInfo(TRUE, &nChanged))
                CalcTimeAxis(m_rcChart, TRUE);
        }
        SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    }
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->SetFocus();
    Invalidate(FALSE);
    UpdateWindow();
}

BOOL CTLBChartWnd::OnHotKey(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane != NULL && (nChar == VK_ADD || nChar == VK_SUBTRACT)) {
        pPane->PostMessage(WM_COMMAND, nChar == VK_ADD ? KCHART_ID_WIDEN : KCHART_ID_NARROW);
        return TRUE;
    }
    return CTAChartWnd::OnHotKey(nChar, nRepCnt, nFlags);
}

BOOL CTLBChartWnd::WantKeyMessage(MSG* pMsg)
{
    if (pMsg != NULL && pMsg->message == WM_CHAR
        && ((pMsg->wParam == '+' && ::GetKeyState(VK_ADD) < 0) || (pMsg->wParam == '-' && ::GetKeyState(VK_SUBTRACT) < 0)))
        return TRUE;
    return CTAChartWnd::WantKeyMessage(pMsg);
}
