/*
 * Chooses a cell layout by the order's m_nDeal, lets the base class add the cells and then
 * attaches the order; a null order leaves a row without cells.
 */
#include "trade/editions/RAVStockTradeRec.h"

#include "outside/muTrade/Order.h"
#include "trade/viewbase/MutRecItemButtons.h"

IMPLEMENT_DYNAMIC(CRAVStockTradeRec, CStockTradeRec)

CRAVStockTradeRec::CRAVStockTradeRec(BOOL bSelected, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2)
{
    if (pOrder == nullptr) {
        // No cell will take the button lists, so they are freed here.
        delete pButtons;
        delete pButtons2;
        return;
    }
    const int nDeal = pOrder->m_nDeal;
    if (nDeal == 1 || nDeal == 2 || nDeal == 3 || nDeal == 6)
        AddFutOptOrderCells(bSelected, pButtons, pOrder, pButtons2);
    else
        AddStockOrderCells(bSelected, pButtons, pOrder, pButtons2);
    SetOrder(pOrder);
}
