/*
 * Places an order page from the top left corner of the area, sized by its current window, with the
 * base handler stretching it across the area; a page without a window measures zero, so its
 * rectangle has no height.
 */
#include "outside/muTrade/TradeBarLayout.h"

#include "outside/muTrade/TradeBarCtxBase.h"

IMPLEMENT_DYNCREATE(CTradeBarLayout, CObject)
IMPLEMENT_DYNCREATE(CTradeBarRAVLayout, CTradeBarLayout)

namespace {
CRect PageRect(CTradeBarCtxBase* pPage)
{
    CRect rc(0, 0, 0, 0);
    if (pPage != NULL && pPage->GetSafeHwnd() != NULL)
        pPage->GetWindowRect(&rc);
    return rc;
}
}

CRect CTradeBarLayout::LayoutPage(CTradeBarCtxBase* pPage, const CRect& rcArea)
{
    return CRect(rcArea.left, rcArea.top, rcArea.right, rcArea.top + PageRect(pPage).Height());
}

CRect CTradeBarRAVLayout::LayoutPage(CTradeBarCtxBase* pPage, const CRect& rcArea)
{
    const CRect rc = PageRect(pPage);
    return CRect(rcArea.left, rcArea.top, rcArea.left + rc.Width(), rcArea.top + rc.Height());
}
