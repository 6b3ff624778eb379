#include "panes/tick/TickChartWnd.h"

IMPLEMENT_DYNCREATE(CTickChartWnd, CTickChildWnd)

void CTickChartWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKCHARTWND);
}
