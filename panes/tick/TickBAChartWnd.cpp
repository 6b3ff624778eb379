#include "panes/tick/TickBAChartWnd.h"

IMPLEMENT_DYNCREATE(CTickBAChartWnd, CTickChildWnd)

void CTickBAChartWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKBACHARTWND);
}
