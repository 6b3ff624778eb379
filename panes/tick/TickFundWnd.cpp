#include "panes/tick/TickFundWnd.h"

IMPLEMENT_DYNCREATE(CTickFundWnd, CTickChildWnd)

void CTickFundWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKFUNDWND);
}
