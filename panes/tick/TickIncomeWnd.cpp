#include "panes/tick/TickIncomeWnd.h"

IMPLEMENT_DYNCREATE(CTickIncomeWnd, CTickChildWnd)

void CTickIncomeWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKINCOMEWND);
}
