#include "panes/tick/TickCompareWnd.h"

IMPLEMENT_DYNCREATE(CTickCompareWnd, CTickChildWnd)

void CTickCompareWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKCOMPAREWND);
}
