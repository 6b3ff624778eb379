#include "panes/tick/TickMarginWnd.h"

IMPLEMENT_DYNCREATE(CTickMarginWnd, CTickChildWnd)

void CTickMarginWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKMARGINWND);
}
