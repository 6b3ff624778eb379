#include "panes/tick/OddTickChart.h"

IMPLEMENT_DYNCREATE(COddTickChart, CTickChildWnd)

void COddTickChart::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_ODDTICKCHART);
}
