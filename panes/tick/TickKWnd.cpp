#include "panes/tick/TickKWnd.h"

IMPLEMENT_DYNCREATE(CTickKWnd, CTickChildWnd)

void CTickKWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKKWND);
}
