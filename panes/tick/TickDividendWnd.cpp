#include "panes/tick/TickDividendWnd.h"

IMPLEMENT_DYNCREATE(CTickDividendWnd, CTickChildWnd)

void CTickDividendWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKDIVIDENDWND);
}
