#include "panes/tick/TickStockSimulate.h"

IMPLEMENT_DYNCREATE(CTickStockSimulate, CTickChildWnd)

void CTickStockSimulate::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKSTOCKSIMULATE);
}
