/*
 * Builds a row of three cells from two neighbouring slots starting at MUT_HOLD_ODD, with no lot
 * conversion: a link, then a plain number that is blank at zero.
 */
#include "trade/records/ModeViewStockHoldingTT1Rec.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockHoldingImport.h"

IMPLEMENT_DYNAMIC(CModeViewStockHoldingTT1Rec, CModeViewHoldingRec)

CModeViewStockHoldingTT1Rec::CModeViewStockHoldingTT1Rec(const std::shared_ptr<COrder>& spOrder)
    : CModeViewHoldingRec(spOrder)
{
    AddSymbolCell(*spOrder);
    AddLinkCell(spOrder->m_anExt[MUT_HOLD_ODD]);
    AddNumberCell(spOrder->m_anExt[MUT_HOLD_ODD + 1]);
}
