/*
 * Builds a row of seven cells, the symbol and then a link and a plain number for each of three
 * quantity blocks, all converted by GetLotCount.
 */
#include "trade/records/ModeViewStockHoldingTT3Rec.h"

#include "base/OrderTradeUtil.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockHoldingImport.h"

IMPLEMENT_DYNAMIC(CModeViewStockHoldingTT3Rec, CModeViewHoldingRec)

CModeViewStockHoldingTT3Rec::CModeViewStockHoldingTT3Rec(const std::shared_ptr<COrder>& spOrder)
    : CModeViewHoldingRec(spOrder)
{
    COrder* pShared = spOrder.get();
    AddSymbolCell(*pShared);
    // The block order sets the columns: 1 + 3 * 2 = 7, which is MODEHOLD3_COL_COUNT.
    for (int nBlock : {MUT_HOLD_CASH, MUT_HOLD_MARGIN, MUT_HOLD_SHORT}) {
        AddLinkCell(GetLotCount(pShared, pShared->m_anExt[nBlock + MUT_HOLD_PREV]));
        AddNumberCell(GetLotCount(pShared, pShared->m_anExt[nBlock + MUT_HOLD_CUR]));
    }
}
