#include "panes/tick/TickTSWnd.h"

IMPLEMENT_DYNCREATE(CTickTSWnd, CTickChildWnd)

void CTickTSWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKTSWND);
}
