/*
 * Fits the table window to the client area and prints it enlarged by a whole factor. OnCreate
 * makes m_wndTable with an empty rectangle and OnSize gives it its real one; Print sets up a
 * scaled mapping, lets the table draw through it and puts the old mapping back.
 */
#include "tools/FXTableViewWnd.h"

#include "pages/views/muView.h"

IMPLEMENT_DYNCREATE(CFXTableViewWnd, CChildViewWnd)

namespace {
const int kPrintTop = 200;
} // namespace

BEGIN_MESSAGE_MAP(CFXTableViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

int CFXTableViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    return m_wndTable.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, FXTABLE_WND_ID) ? 0 : -1;
}

void CFXTableViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    // An empty client area leaves the table at its last size.
    if (cx != 0 && cy != 0)
        ShowAndMove(&m_wndTable, 0, 0, cx, cy);
}

void CFXTableViewWnd::OnShowView(BOOL bShow)
{
    if (m_wndTable.GetSafeHwnd() != NULL)
        m_wndTable.OnShowView(bShow ? TRUE : FALSE);
}

// With a page 4800 wide, a client width of 800 and scale 5 the origin is ((4800 - 4000) / 2, 200)
// = (400, 200); other modes start at the corner.
CPoint CFXTableViewWnd::PrintOrigin(int nHorzRes, int cx, int nScale, int nMode)
{
    if (nMode != 1 && nMode != 2)
        return CPoint(0, 0);
    return CPoint((nHorzRes - cx * nScale) / 2, kPrintTop);
}

void CFXTableViewWnd::Print(CDC* pDC, int, int nMode, CPrintInfo* pInfo)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int w = rc.Width();
    const int h = rc.Height();
    const int nHorzRes = pDC->GetDeviceCaps(HORZRES);
    const int nScale = CmuView::PrintScale(nHorzRes, pDC->GetDeviceCaps(VERTRES), w, h);
    if (nScale <= 0)
        return;
    // Drawn before the mapping changes, so in the caller's own units.
    if (pInfo != NULL && pInfo->GetMaxPage() != 0)
        PrintHeaderFooter(pDC, w, h, pInfo);
    const CPoint ptOrigin = PrintOrigin(nHorzRes, w, nScale, nMode);
    const int nOldMode = pDC->SetMapMode(MM_ISOTROPIC);
    // The extents take effect only in the mode just set, window before viewport; one client pixel
    // then covers nScale device units.
    const CSize oldWindow = pDC->SetWindowExt(w, h);
    const CSize oldViewport = pDC->SetViewportExt(w * nScale, h * nScale);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + ptOrigin.x, ptOld.y + ptOrigin.y);
    m_wndTable.PrintTo(pDC, nScale);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    pDC->SetMapMode(nOldMode);
    pDC->SetWindowExt(oldWindow.cx, oldWindow.cy);
    pDC->SetViewportExt(oldViewport.cx, oldViewport.cy);
}
