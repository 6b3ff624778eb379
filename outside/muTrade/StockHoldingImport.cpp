/*
 * Turns one holding record into a sell order, checking the record before the first change to the
 * order.
 */
#include "outside/muTrade/StockHoldingImport.h"

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"

namespace {
const int s_nEmergingType = 5;
const int s_nEmergingDeal = 5;
}

BOOL ImportStockHoldingRec(COrder* pOrder, const ZKP_HOLDING* pRecord)
{
    if (pOrder == NULL || pRecord == NULL)
        return FALSE;
    CString symbol = ZKPGetText(pRecord->data, ZKP_HOLDING_SYMBOL_OFFSET, ZKP_HOLDING_SYMBOL_SIZE);
    if (symbol.IsEmpty())
        return FALSE;
    const int nType = ZKPGetInt(pRecord->data, ZKP_HOLDING_TYPE_OFFSET);
    pOrder->m_nDeal = nType == s_nEmergingType ? s_nEmergingDeal : 0;
    pOrder->SetProductKind(0);
    pOrder->SetMarket(COrderUtil::Transform(0));
    // The product code is derived from the order's own market, so the market must be set first.
    pOrder->SetProductCode(COrderUtil::Convert(pOrder->GetMarket()));
    pOrder->SetSymbol(symbol);
    pOrder->SetName(ZKPGetText(pRecord->data, ZKP_HOLDING_NAME_OFFSET, ZKP_HOLDING_NAME_SIZE));
    pOrder->m_strSymbolName = pOrder->GetName();
    pOrder->SetTradeType(0);
    pOrder->SetOrderType(0);
    pOrder->SetSide('S');
    // The counts are 4-byte integers in a row, copied index for index: i = 7, read 28 bytes into
    // the block, is MUT_HOLD_MARGIN + MUT_HOLD_CUR, the current margin count.
    for (int i = 0; i < ZKP_HOLDING_QTY_COUNT; ++i)
        pOrder->m_anExt[i] = ZKPGetInt(pRecord->data, ZKP_HOLDING_QTY_OFFSET + 4 * i);
    return TRUE;
}
