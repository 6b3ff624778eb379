#include "panes/tick/TickHoldingStockWnd.h"

IMPLEMENT_DYNCREATE(CTickHoldingStockWnd, CTickChildWnd)

void CTickHoldingStockWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKHOLDINGSTOCKWND);
}
