#include "panes/tick/TickDerivedOrdersWnd.h"

IMPLEMENT_DYNCREATE(CTickDerivedOrdersWnd, CTickChildWnd)

void CTickDerivedOrdersWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKDERIVEDORDERSWND);
}
