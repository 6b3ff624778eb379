#include "panes/tick/StockPriceWnd.h"

IMPLEMENT_DYNCREATE(CStockPriceWnd, CTickChildWnd)

void CStockPriceWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_STOCKPRICEWND);
}
