/*
 * Shows the symbol and the first three m_anExt counts as links. DeriveQuantities overwrites the
 * second and third of these, so it must run before the row is built.
 */
#include "trade/records/ModeViewHKStockHoldingRec.h"

#include "outside/muTrade/Order.h"

IMPLEMENT_DYNAMIC(CModeViewHKStockHoldingRec, CModeViewHoldingRec)

CModeViewHKStockHoldingRec::CModeViewHKStockHoldingRec(const std::shared_ptr<COrder>& spOrder)
    : CModeViewHoldingRec(spOrder)
{
    AddSymbolCell(*spOrder);
    for (int i = 0; i < 3; ++i)
        AddLinkCell(spOrder->m_anExt[i]);
}

void CModeViewHKStockHoldingRec::DeriveQuantities(COrder& order)
{
    int* anExt = order.m_anExt;
    anExt[1] = anExt[3];
    // Slots 0, 3 and 4 of 1000, 500 and 300 with 200 cancelled give 1000 + 500 - 300 - 200 = 1000.
    anExt[2] = anExt[0] + anExt[3] - anExt[4] - order.m_nCancelQty;
}
