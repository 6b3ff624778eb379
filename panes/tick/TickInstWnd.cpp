#include "panes/tick/TickInstWnd.h"

IMPLEMENT_DYNCREATE(CTickInstWnd, CTickChildWnd)

void CTickInstWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKINSTWND);
}
