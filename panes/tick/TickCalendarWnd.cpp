#include "panes/tick/TickCalendarWnd.h"

IMPLEMENT_DYNCREATE(CTickCalendarWnd, CTickChildWnd)

void CTickCalendarWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKCALENDARWND);
}
