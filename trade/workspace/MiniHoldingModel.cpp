/*
 * Holds the rules for each kind of holdings: which ones show and what order a clicked cell
 * prefills. AddRow puts the holding in a record for the report, and FillActionOrder later works on
 * a copy of that same holding, so quantities rewritten in AddRow are the ones a click uses.
 * MakeHoldingModel links the menu's kind numbers to the models.
 */
#include "trade/workspace/MiniHoldingModel.h"

#include "base/LotQuantity.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "trade/records/ModeViewStockHoldingTT1Rec.h"
#include "trade/records/ModeViewStockHoldingTT3Rec.h"
#include "trade/records/ModeViewStockHoldingTT9Rec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>

namespace {

// Returns a reference, so the emerging model can rewrite a quantity through it.
int& Qty(COrder& order, int nIndex)
{
    return order.m_anExt[nIndex];
}

int Lots(const COrder& order, int nShares)
{
    return GetLotQuantity(nShares, order.GetVolUnit());
}

// Takes over the new record: without a report it is deleted here, otherwise it goes to the report.
BOOL Added(CMutReportCtrl* pReport, CXTPReportRecord* pRow)
{
    if (pReport == nullptr) {
        delete pRow;
        return FALSE;
    }
    return pReport->AddRecord(pRow) != nullptr;
}

}

BOOL CMiniHoldingModel::IsEmerging(const COrder& holding)
{
    return holding.GetTradeType() == 9 || holding.GetLegKind() == 5;
}

void CMiniHoldingModel::Prefill(COrder& order, int nQuantity, char cSide, CStockKey* pKey)
{
    order.SetQuantity(nQuantity);
    order.SetSide(cSide);
    // Without a quote the order keeps the price it already had.
    if (pKey != nullptr)
        order.SetPrice(COrderUtil::GetFitPrice(pKey, cSide));
}

BOOL CMiniStockHoldingModel::AddRow(const std::shared_ptr<COrder>& spHolding, CMutReportCtrl* pReport)
{
    COrder& holding = *spHolding;
    bool bAny = false;
    // One whole lot in the previous or current part of any block is enough for a row.
    for (int nBlock : {MUT_HOLD_CASH, MUT_HOLD_MARGIN, MUT_HOLD_SHORT})
        for (int nPart : {MUT_HOLD_PREV, MUT_HOLD_CUR})
            bAny = bAny || Lots(holding, Qty(holding, nBlock + nPart)) > 0;
    return bAny && Added(pReport, new CModeViewStockHoldingTT3Rec(spHolding));
}

void CMiniStockHoldingModel::FillActionOrder(int nItem, COrder& order, CStockKey* pKey, BOOL bDayTrade) const
{
    const int nPrev = Qty(order, MUT_HOLD_CASH + MUT_HOLD_PREV);
    const int nSold = Qty(order, MUT_HOLD_CASH + MUT_HOLD_SO);
    // Cells 1, 3 and 5 are the previous balances of cash, margin and short. The short one is
    // bought back, and what it has already bought is taken off instead of what was sold. The
    // current balances prefill nothing.
    switch (nItem) {
    case 1:
        // With 5000 previous, 2000 bought and 3000 sold, a day-trade symbol offers min(5000, 4000)
        // = 4000, and another offers 5000 - 3000 = 2000. The minimum keeps shares bought today
        // from raising the offer above the previous balance.
        Prefill(order, bDayTrade ? std::min(nPrev, nPrev + Qty(order, MUT_HOLD_CASH + MUT_HOLD_BF) - nSold) : nPrev - nSold,
            'S', pKey);
        break;
    case 3:
        Prefill(order, Qty(order, MUT_HOLD_MARGIN + MUT_HOLD_PREV) - Qty(order, MUT_HOLD_MARGIN + MUT_HOLD_SO), 'S', pKey);
        order.SetOrderType(5);
        break;
    case 5:
        Prefill(order, Qty(order, MUT_HOLD_SHORT + MUT_HOLD_PREV) - Qty(order, MUT_HOLD_SHORT + MUT_HOLD_BO), 'B', pKey);
        order.SetOrderType(6);
        break;
    default:
        break;
    }
}

BOOL CMiniOddLotHoldingModel::AddRow(const std::shared_ptr<COrder>& spHolding, CMutReportCtrl* pReport)
{
    COrder& holding = *spHolding;
    if (Qty(holding, MUT_HOLD_ODD + MUT_HOLD_PREV) <= 0 && Qty(holding, MUT_HOLD_ODD + MUT_HOLD_CUR) <= 0)
        return FALSE;
    return Added(pReport, new CModeViewStockHoldingTT1Rec(spHolding));
}

void CMiniOddLotHoldingModel::FillActionOrder(int nItem, COrder& order, CStockKey* pKey, BOOL) const
{
    if (nItem != 1)
        return;
    Prefill(order, Qty(order, MUT_HOLD_ODD + MUT_HOLD_CUR), 'S', pKey);
    order.SetTradeType(11);
}

BOOL CMiniEmergingHoldingModel::AddRow(const std::shared_ptr<COrder>& spHolding, CMutReportCtrl* pReport)
{
    COrder& holding = *spHolding;
    // A unit of zero or less becomes 1, which avoids dividing by zero and leaves the quantities
    // unrounded.
    const int nUnit = std::max(holding.GetVolUnit(), 1);
    int& nPrev = Qty(holding, MUT_HOLD_CASH + MUT_HOLD_PREV);
    // With a unit of 1000, 5500 previous and 1200 sold, 4300 becomes 4000. The result replaces the
    // previous balance, so a second call on the same holding would take the sold shares off again;
    // BuildRows makes a fresh one per record.
    nPrev = (nPrev - Qty(holding, MUT_HOLD_CASH + MUT_HOLD_SO)) / nUnit * nUnit;
    Qty(holding, MUT_HOLD_CASH + MUT_HOLD_CUR) = Qty(holding, MUT_HOLD_CASH + MUT_HOLD_BF) / nUnit * nUnit;
    return Added(pReport, new CModeViewStockHoldingTT9Rec(spHolding));
}

void CMiniEmergingHoldingModel::FillActionOrder(int nItem, COrder& order, CStockKey* pKey, BOOL) const
{
    if (nItem != 1)
        return;
    Prefill(order, Qty(order, MUT_HOLD_CASH + MUT_HOLD_PREV), 'S', pKey);
    order.SetTradeType(9);
}

std::shared_ptr<CMiniHoldingModel> MakeHoldingModel(int nKind)
{
    // The numbers must match kKinds in the dialog and the nKind each model sets for itself.
    switch (nKind) {
    case 2:
        return std::make_shared<CMiniStockHoldingModel>();
    case 11:
        return std::make_shared<CMiniOddLotHoldingModel>();
    case 9:
        return std::make_shared<CMiniEmergingHoldingModel>();
    default:
        return nullptr;
    }
}
