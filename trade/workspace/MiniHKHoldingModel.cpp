/*
 * Picks the Hong Kong holdings that get a row and turns a clicked quantity into a sell order of
 * order type 0.
 */
#include "trade/workspace/MiniHKHoldingModel.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "trade/records/ModeViewHKStockHoldingRec.h"
#include "trade/viewbase/MutReportCtrl.h"

BOOL CMiniHKHoldingModel::AddRow(const std::shared_ptr<COrder>& spHolding, CMutReportCtrl* pReport)
{
    CModeViewHKStockHoldingRec::DeriveQuantities(*spHolding);
    const int* anExt = spHolding->m_anExt;
    // The slots are tested after DeriveQuantities has run on the holding, and one positive value
    // is enough. The report is checked before the record is allocated, so a refusal leaves nothing
    // to delete.
    if ((anExt[0] <= 0 && anExt[1] <= 0 && anExt[2] <= 0) || pReport == nullptr)
        return FALSE;
    return pReport->AddRecord(new CModeViewHKStockHoldingRec(spHolding)) != nullptr;
}

void CMiniHKHoldingModel::FillActionOrder(int nItem, COrder& order, CStockKey* pKey, BOOL) const
{
    const int* anExt = order.m_anExt;
    const int nPrev = anExt[MUT_HOLD_CASH + MUT_HOLD_PREV];
    const int nBought = anExt[MUT_HOLD_CASH + MUT_HOLD_BF];
    int nQuantity = 0;
    switch (nItem) {
    case 1:
        nQuantity = nPrev;
        break;
    case 2:
        nQuantity = nBought;
        break;
    case 3:
        // With 1000 previous, 400 bought, 300 sold and 100 in m_nCancelQty, 1000 + 400 - 300 - 100
        // prefills 1000.
        nQuantity = nPrev + nBought - anExt[MUT_HOLD_CASH + MUT_HOLD_SO] - order.m_nCancelQty;
        break;
    default:
        return;
    }
    Prefill(order, nQuantity, 'S', pKey);
    order.SetOrderType(0);
}
