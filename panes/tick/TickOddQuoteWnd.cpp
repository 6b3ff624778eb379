#include "panes/tick/TickOddQuoteWnd.h"

IMPLEMENT_DYNCREATE(CTickOddQuoteWnd, CTickChildWnd)

void CTickOddQuoteWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKODDQUOTEWND);
}
