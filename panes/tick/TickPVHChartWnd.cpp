#include "panes/tick/TickPVHChartWnd.h"

IMPLEMENT_DYNCREATE(CTickPVHChartWnd, CTickChildWnd)

void CTickPVHChartWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKPVHCHARTWND);
}
