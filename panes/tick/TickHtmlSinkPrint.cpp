/*
 * Prints the HTML view by fitting its client area to the device at a whole-number scale. Print
 * maps the DC, then PrintPage draws the control through a cached memory DC, or directly when none
 * is available. Each step puts back the viewport origin it moved.
 */
#include "base/MemDCCache.h"
#include "frame/MainFrame.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/views/muView.h"
#include "panes/tick/TickHtmlSink.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>

namespace {

// Room the printed page leaves for the header lines and the margins.
const int kPrintTopRoom = 400;
const int kPrintSideRoom = 300;
const int kPrintTopMargin = 200;

} // namespace

BOOL CTickHtmlSink::GetPrintPlace(CSize sizeDevice, CSize sizeClient, int nKind, CTickHtmlPrintPlace* pPlace)
{
    const int h = sizeDevice.cx;
    const int v = sizeDevice.cy;
    const int W = sizeClient.cx;
    const int H = sizeClient.cy;
    if (pPlace == NULL || W <= 0 || H <= 0 || h <= 0 || v <= 0)
        return FALSE;
    // The side with fewer whole multiples sets the scale. A 4800 x 6600 device and a 600 x 400
    // client compare 8 with 16, so the width decides: (4800 - 300) / 600 = 7, and centring gives
    // dx = (4800 - 4200) / 2 = 300.
    const int k = h / W > v / H ? (v - kPrintTopRoom) / H : (h - kPrintSideRoom) / W;
    // A device smaller than the reserved room would give zero or less, so the scale stops at 1.
    pPlace->nScale = std::max(1, k);
    const BOOL bCentred = nKind == 1 || nKind == 2;
    pPlace->dx = bCentred ? (h - W * pPlace->nScale) / 2 : 0;
    pPlace->dy = bCentred ? kPrintTopMargin : 0;
    return TRUE;
}

void CTickHtmlSink::Print(CDC* pDC, int, int nKind, CPrintInfo*)
{
    PrintScaled(pDC, nKind);
}

void CTickHtmlSink::PrintScaled(CDC* pDC, int nKind)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    CTickHtmlPrintPlace place;
    if (!GetPrintPlace(CSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES)), rc.Size(), nKind, &place))
        return;
    // The mode comes first because window and viewport extents have no effect in the fixed mapping
    // modes.
    const int nOldMode = pDC->SetMapMode(MM_ISOTROPIC);
    pDC->SetWindowExt(rc.Width(), rc.Height());
    pDC->SetViewportExt(rc.Width() * place.nScale, rc.Height() * place.nScale);
    // This call is made for its return value, the old origin, from which the next line measures
    // its offset.
    const CPoint ptOrigin = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOrigin.x + place.dx, ptOrigin.y + place.dy);
    PrintPage(pDC, place.nScale);
    pDC->SetViewportOrg(ptOrigin.x, ptOrigin.y);
    pDC->SetMapMode(nOldMode);
}

CDC* CTickHtmlSink::GetPrintMemDC(int cx, int cy, BOOL bRecreate)
{
    // One cache serves all views and lives until the program ends.
    static CMemDCCache s_cache;
    return s_cache.GetMemDC(cx, cy, bRecreate);
}

void CTickHtmlSink::PrintPage(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return;
    CMainFrame* pMain = GetMainFrameOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    const BOOL bPreview = pView != NULL && pView->IsPrintPreview();
    CRect rc;
    GetClientRect(&rc);
    CDC* pMemDC = GetPrintMemDC(rc.Width(), rc.Height(), !bPreview);
    if (pMemDC == NULL) {
        PrintHtmlCtrl(pDC, nScale);
        return;
    }
    PrintHtmlCtrl(pMemDC, 1);
    PaintFromMemDC(pDC, pMemDC, rc, bPreview);
}

void CTickHtmlSink::PrintHtmlCtrl(CDC* pDC, int nScale)
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml == NULL || pHtml->GetSafeHwnd() == NULL)
        return;
    CRect rc;
    pHtml->GetWindowRect(&rc);
    ScreenToClient(&rc);
    const CPoint ptOrigin = pDC->SetViewportOrg(0, 0);
    // The control's offset in the view is scaled too: 10 pixels at scale 7 move the origin by 70.
    pDC->SetViewportOrg(ptOrigin.x + nScale * rc.left, ptOrigin.y + nScale * rc.top);
    pHtml->Printing(pDC, nScale);
    pDC->SetViewportOrg(ptOrigin.x, ptOrigin.y);
}
