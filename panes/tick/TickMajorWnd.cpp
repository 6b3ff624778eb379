#include "panes/tick/TickMajorWnd.h"

IMPLEMENT_DYNCREATE(CTickMajorWnd, CTickChildWnd)

void CTickMajorWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKMAJORWND);
}
