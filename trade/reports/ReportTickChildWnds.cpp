/*
 * Paints the report's tick chart and relays mouse input from both sub-windows to their parent. The
 * chart's painting is one pass: background, layout, then axes, labels, areas and series, drawn in
 * a buffer and copied to the screen at the end. The mouse handlers do no work of their own; they
 * send the same message on and wait until the parent has handled it.
 */
#include "trade/reports/ReportTickChildWnds.h"

namespace {

const int kColorBackground = 20;
const int kColorChart = 41;

BOOL ArrowCursor()
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    // TRUE ends the handling of WM_SETCURSOR, so no default handler replaces the arrow afterwards.
    return TRUE;
}

void PassToPane(CWnd* pWnd, UINT nMsg)
{
    // Flags and position go out as 0, so the parent learns that a click came but not where.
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

void CReportTickChartWnd::DrawContent(CDC* pDC)
{
    // Only painting through a CPaintDC is done; a call with another kind of DC draws nothing.
    if (dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // The buffer can be NULL; everything is then drawn straight on the paint DC and the final copy
    // is skipped.
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    pDraw->FillSolidRect(&rcClient, GetSetColor(kColorBackground));
    if (GetStockKey() != NULL) {
        if (IsTickByTick())
            ResetDrawExtents();
        CRect r[9];
        // One call fills all nine rectangles that the drawing steps share; when it fails, only the
        // background shows.
        if (CalcLayout(pDraw, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom, &r[0], &r[1], &r[2], &r[3],
                &r[4], &r[5], &r[6], &r[7], &r[8])) {
            pDraw->FillSolidRect(&r[0], GetSetColor(kColorChart));
            DrawTimeAxis(pDraw, r[8], r[0]);
            DrawPriceLabels(pDraw, r[2], r[1]);
            DrawVolumeLabels(pDraw, r[3], r[4], r[5]);
            FillChartAreas(pDraw, r[0], r[1], r[3], r[6]);
            DrawSeries(pDraw, r[1], r[3], r[0]);
        }
    }
    if (pDraw != pDC)
        pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), pDraw, 0, 0, SRCCOPY);
}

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
