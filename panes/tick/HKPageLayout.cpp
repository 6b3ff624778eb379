/*
 * Creates the page's child windows and divides the client area among them. ApplyLayout makes
 * missing windows with an empty rectangle; DrawLayout later has CalcLayout measure the text and
 * move them into place. Slots count from 0, while window identifiers and the kinds in
 * CalcLayoutRects count from 1.
 */
#include "panes/tick/HKPageWnd.h"

#include "charts/TabContainerWnd.h"

#include "base/AppContext.h"

#include <algorithm>

namespace {

constexpr UINT kNoQuoteListMessage = 35083;

} // namespace

void CHKPageWnd::ApplyLayout(UINT)
{
    for (int nSlot = 0; nSlot < HK_PAGE_KIND_COUNT; ++nSlot) {
        // A kind whose window class the system lacks leaves its place empty.
        CTickChildWnd* pChild = GetChild(nSlot);
        if (pChild == NULL)
            continue;
        // Existing windows are kept, so a repeated call only sets tabs and shows them again. A
        // failed creation ends the loop.
        if (!::IsWindow(pChild->GetSafeHwnd())
            && !pChild->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this,
                static_cast<UINT>(nSlot + 1)))
            break;
        if (auto* pTabs = dynamic_cast<CTabContainerWnd*>(pChild)) {
            const auto it = m_mapTabSel.find(nSlot);
            // Selections must be loaded before this point; a slot without one opens on tab 1.
            pTabs->SetInitialTab(it != m_mapTabSel.end() ? it->second : 1);
        }
        pChild->ShowWindow(SW_SHOW);
        pChild->OnWindowStatus(TRUE);
    }
}

void CHKPageWnd::DrawLayout(CDC* pDC, int nLayout)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (m_pStockKey == NULL || nLayout != HK_PAGE_LAYOUT)
        return;
    if (!CalcLayout(pDC, rcClient))
        ShowMessageID(this, kNoQuoteListMessage, 0);
}

// With cx 800, cy 600 and h 15, K is 60, L 540 and q 200. Kind 1 ends at 472, kind 3 at 135, and
// kind 10 fills 540 to 600.
void CHKPageWnd::CalcLayoutRects(int cx, int cy, int h, CRect* pRects)
{
    const int W = cx;
    const int H = cy;
    const int K = 3 * (h + 5);
    const int L = H - K;
    const int q = W / 4;
    const auto column = [&](int nKind, int left, int top, int right, int bottom) {
        // A client too small for the fixed parts leaves a window empty, not inverted.
        pRects[nKind - 1].SetRect(left, top, right, bottom < top ? top : bottom);
    };
    column(1, 0, 0, q, (L * 7) / 8);
    column(2, 0, pRects[0].bottom, q, L);
    column(3, q, 0, q + q, L / 4);
    column(4, q, pRects[2].bottom, q + q, pRects[2].bottom + L / 10);
    column(5, q, pRects[3].bottom, q + q, pRects[3].bottom + (L * 6) / 20);
    column(6, q, pRects[4].bottom, q + q, L);
    // Below 4 * h + 21 this row would not fit above L, so it gets no height.
    column(7, q + q, 0, W, H < 4 * h + 21 ? 0 : h + 6);
    column(8, q + q, pRects[6].bottom, W, pRects[6].bottom + (H - 4 * h - 9) / 2);
    column(9, q + q, pRects[7].bottom, W, L);
    column(10, 0, L < 0 ? 0 : L, W, H);
}

BOOL CHKPageWnd::CalcLayout(CDC* pDC, const CRect& rcClient)
{
    CTickChildWnd* pList = GetChild(0);
    if (pList == NULL)
        return FALSE;
    const int h = std::max(pList->GetTextHeight(pDC, 0, FALSE, TRUE), pList->GetTextHeight(pDC, 1, FALSE, TRUE));
    CRect rects[HK_PAGE_KIND_COUNT];
    CalcLayoutRects(rcClient.Width(), rcClient.Height(), h, rects);
    for (int i = 0; i < HK_PAGE_KIND_COUNT; ++i) {
        CTickChildWnd* pChild = GetChild(i);
        if (pChild != NULL && ::IsWindow(pChild->GetSafeHwnd()))
            pChild->MoveWindow(&rects[i], TRUE);
    }
    return TRUE;
}
