#include "panes/tick/TickTSOddWnd.h"

IMPLEMENT_DYNCREATE(CTickTSOddWnd, CTickChildWnd)

void CTickTSOddWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKTSODDWND);
}
