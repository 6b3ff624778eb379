/*
 * Offers the field under the pointer to the trade pane on each cursor message and falls back to
 * the arrow when refused. The handlers leave out the base class's; off a field the cursor stays
 * unchanged.
 */
#include "panes/option/CallReportTickQuoteWnd.h"

#include "frame/MainFrame.h"

IMPLEMENT_DYNCREATE(CCallReportTickQuoteWnd, CTickQuoteWnd)

BEGIN_MESSAGE_MAP(CCallReportTickQuoteWnd, CTickQuoteWnd)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

BOOL CCallReportTickQuoteWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    const auto [bHit, nField] = HitTestField(pt);
    CMainFrame* pMain = GetMainFrameOf(this);
    if (!bHit || pMain == NULL)
        return TRUE;
    if (!pMain->SendFieldToTradePane(GetStockKey(), nField, TRUE, -1))
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

void CCallReportTickQuoteWnd::OnMouseMove(UINT, CPoint)
{
}
