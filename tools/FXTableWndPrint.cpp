/*
 * Draws the table and its scroll bars into a DC for printing or preview. The table goes through a
 * cached memory DC, or straight to the target when none can be had.
 */
#include "tools/FXTableWnd.h"

#include "base/MemDCCache.h"
#include "frame/MainFrame.h"
#include "pages/views/muView.h"
#include "quotedata/DrawPrimitives.h"

void CFXTableWnd::PrintTo(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CMainFrame* pMain = GetMainFrameOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    const BOOL bPreview = pView != NULL && pView->IsPrintPreview();
    CDC* pMemDC = GetMemDCCache()->GetMemDC(rcClient.Width(), rcClient.Height(), !bPreview);
    if (pMemDC != NULL) {
        DrawTable(pMemDC, rcClient);
        PaintFromMemDC(pDC, pMemDC, rcClient, bPreview);
    } else {
        DrawTable(pDC, rcClient);
    }
    for (CFlatScrollbar* pBar : {&m_wndVScroll, &m_wndHScroll}) {
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        CRect rcBar;
        pBar->GetWindowRect(&rcBar);
        ScreenToClient(&rcBar);
        // Setting the origin to 0,0 is how the current one is read. A bar is then shifted by its
        // scaled position: origin 10, scale 2 and left 300 give 610.
        const CPoint ptOld = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(ptOld.x + nScale * rcBar.left, ptOld.y + nScale * rcBar.top);
        pBar->Printing(pDC);
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    }
}
