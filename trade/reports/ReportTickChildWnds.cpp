#include "trade/reports/ReportTickChildWnds.h"

namespace {

BOOL ArrowCursor()
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

void PassToPane(CWnd* pWnd, UINT nMsg)
{
    if (CWnd* pPane = pWnd->GetParent())
        pPane->SendMessage(nMsg, 0, 0);
}

} // namespace

IMPLEMENT_DYNCREATE(CReportTickChartWnd, CTickChartWnd)

BEGIN_MESSAGE_MAP(CReportTickChartWnd, CTickChartWnd)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CReportTickChartWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return ArrowCursor();
}

void CReportTickChartWnd::OnMouseMove(UINT, CPoint)
{
    PassToPane(this, WM_MOUSEMOVE);
}

void CReportTickChartWnd::OnLButtonDown(UINT, CPoint)
{
    PassToPane(this, WM_LBUTTONDOWN);
}

void CReportTickChartWnd::OnLButtonDblClk(UINT, CPoint)
{
    PassToPane(this, WM_LBUTTONDBLCLK);
}

void CReportTickChartWnd::OnRButtonDown(UINT, CPoint)
{
    PassToPane(this, WM_RBUTTONDOWN);
}

IMPLEMENT_DYNCREATE(CReportTickQuoteWnd, CTickQuoteWnd)

BEGIN_MESSAGE_MAP(CReportTickQuoteWnd, CTickQuoteWnd)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CReportTickQuoteWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return ArrowCursor();
}

void CReportTickQuoteWnd::OnMouseMove(UINT, CPoint)
{
    PassToPane(this, WM_MOUSEMOVE);
}

void CReportTickQuoteWnd::OnLButtonDown(UINT, CPoint)
{
    PassToPane(this, WM_LBUTTONDOWN);
}

void CReportTickQuoteWnd::OnLButtonDblClk(UINT, CPoint)
{
    PassToPane(this, WM_LBUTTONDBLCLK);
}

void CReportTickQuoteWnd::OnRButtonDown(UINT, CPoint)
{
    PassToPane(this, WM_RBUTTONDOWN);
}
