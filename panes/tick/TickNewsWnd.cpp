#include "panes/tick/TickNewsWnd.h"

IMPLEMENT_DYNCREATE(CTickNewsWnd, CTickChildWnd)

void CTickNewsWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKNEWSWND);
}
