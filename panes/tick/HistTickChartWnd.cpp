#include "panes/tick/HistTickChartWnd.h"

IMPLEMENT_DYNCREATE(CHistTickChartWnd, CTickChildWnd)

void CHistTickChartWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_HISTTICKCHARTWND);
}
