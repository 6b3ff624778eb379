#include "panes/tick/TickMatchStatisticsWnd.h"

IMPLEMENT_DYNCREATE(CTickMatchStatisticsWnd, CTickChildWnd)

void CTickMatchStatisticsWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKMATCHSTATISTICSWND);
}
