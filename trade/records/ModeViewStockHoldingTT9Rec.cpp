/*
 * Builds a row of three cells in which each quantity is the sum of a cash slot and an odd-share
 * slot.
 */
#include "trade/records/ModeViewStockHoldingTT9Rec.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockHoldingImport.h"

IMPLEMENT_DYNAMIC(CModeViewStockHoldingTT9Rec, CModeViewHoldingRec)

CModeViewStockHoldingTT9Rec::CModeViewStockHoldingTT9Rec(const std::shared_ptr<COrder>& spOrder)
    : CModeViewHoldingRec(spOrder)
{
    const int* anExt = spOrder->m_anExt;
    AddSymbolCell(*spOrder);
    // Both terms are in shares, so 2000 and 150 simply show 2150.
    AddLinkCell(anExt[MUT_HOLD_CASH + MUT_HOLD_PREV] + anExt[MUT_HOLD_ODD]);
    AddNumberCell(anExt[MUT_HOLD_CASH + MUT_HOLD_CUR] + anExt[MUT_HOLD_ODD + 1]);
}
