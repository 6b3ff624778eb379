#include "panes/tick/TickDerivedWnd.h"

IMPLEMENT_DYNCREATE(CTickDerivedWnd, CTickChildWnd)

void CTickDerivedWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKDERIVEDWND);
}
