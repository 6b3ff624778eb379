#include "base/AppPaths.h"
#include "charts/TAChartWnd.h"

#include "charts/TAObj.h"
#include "charts/tools/ToolMgr.h"
#include "html/SymbolBadgeStyle.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/ToolTipText.h"

// The quote-state badge beside the name explains itself in a tool tip, and
// each bar of the main chart shows its prices in one.

namespace {

constexpr INT_PTR kBadgeTool = 1;
// Bar tools count from here by the bar's place in the window, so that the
// tip changes with the bar.
constexpr INT_PTR kBarTool = 2;
constexpr int kStateField = 5;
constexpr int kFlagField = 12;

} // namespace

INT_PTR CTAChartWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    INT_PTR nTool = -1;
    CRect rcTool = m_rcBadge;
    CToolPoint cursor;
    if (!m_rcBadge.IsRectEmpty() && m_rcBadge.PtInRect(point)) {
        nTool = kBadgeTool;
    } else if (const_cast<CTAChartWnd*>(this)->ReadBarAt(point, &cursor)) {
        nTool = kBarTool + cursor.nPos;
        rcTool = m_rcArea[0];
    }
    if (nTool >= 0 && pTI != NULL) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(nTool);
        pTI->rect = rcTool;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nTool;
}

BOOL CTAChartWnd::ReadBarAt(CPoint point, CToolPoint* pCursor)
{
    CStockKey* pKey = GetStockKey();
    const CRect& rcMain = m_rcArea[0];
    if (pKey == NULL || m_nAreaCount <= 0 || !rcMain.PtInRect(point) || !m_pTAObj->GetMainDataSet())
        return FALSE;
    // A drawing or the inspection tool speaks for the bars itself; tool 0
    // only edits the placed drawings.
    if (CToolMgr* pMgr = GetToolMgr(); pMgr != NULL && pMgr->GetCurrentToolID() != 0)
        return FALSE;
    pCursor->nPos = -1;
    BOOL bBeyond = FALSE;
    m_pTAObj->GetCursorInfo(pKey, 0, rcMain, static_cast<UINT>(m_nReserveWidth), m_pTAObj->IsLogScale(), point,
        pCursor, &bBeyond);
    return pCursor->nPos >= 0 && !bBeyond;
}

BOOL CTAChartWnd::GetBarTip(CPoint point, CString* pTip)
{
    CToolPoint cursor;
    if (pTip == NULL || !ReadBarAt(point, &cursor))
        return FALSE;
    pTip->Empty();
    m_pTAObj->GetBarTooltip(GetStockKey(), cursor, pTip);
    return !pTip->IsEmpty();
}

BOOL CTAChartWnd::GetBadgeTip(CString* pTip)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pTip == NULL)
        return FALSE;
    const int nState = pKey->GetField(kStateField);
    return GetQuoteMarkTip(static_cast<char>(nState), static_cast<char>(pKey->GetField(kFlagField)), *pTip)
        || GetSymbolBadgeTip(nState, *pTip);
}

BOOL CTAChartWnd::OnBadgeTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CString strTip;
    if (pNMHDR == NULL)
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const BOOL bBadge = pNMHDR->idFrom == static_cast<UINT_PTR>(kBadgeTool);
    if (bBadge ? !GetBadgeTip(&strTip) : !GetBarTip(point, &strTip))
        return FALSE;
    HWND hTip = pNMHDR->hwndFrom;
    if (hTip != NULL) {
        ::SendMessage(hTip, TTM_SETMAXTIPWIDTH, 0, 500);
        ::SetWindowLong(hTip, GWL_STYLE, ::GetWindowLong(hTip, GWL_STYLE) | TTS_NOPREFIX);
    }
    FillLongToolTipText(pNMHDR, strTip, m_pTipText, m_pTipTextW);
    *pResult = 0;
    if (hTip != NULL)
        ::SetWindowPos(hTip, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    return TRUE;
}
