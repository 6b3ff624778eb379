/*
 * Draws the whole quote board afresh on each call, ignoring the clip rectangle, once a board
 * symbol's type is known.
 */
#include "panes/tick/TickOddLotTradeWnd.h"

#include "outside/muStock/StockKey.h"

IMPLEMENT_DYNCREATE(CTickOddLotTradeWnd, CTickQuoteWnd)

void CTickOddLotTradeWnd::DrawAll(CDC* pDC, CRect rcClient, CRect)
{
    CStockKey* pKey = GetStockKey();
    int nType = 0;
    if (pKey == NULL || !IsBoardSymbol(pKey) || !GetQDTType(pKey, &nType))
        return;
    DrawDisplayType(pDC, rcClient, pKey, nType, TRUE);
}
