/*
 * Builds an order line in one of two shapes, chosen by the order's m_nDeal. Kinds 1, 2, 3 and 6
 * leave their cells to AddFutOptOrderCells, and the others get twelve cells here. Both paths end
 * in SetOrder, while a null order returns before that and leaves the row empty.
 */
#include "trade/records/StockHRLTradeRec.h"

#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "trade/records/StockHoldingDealRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutRecItemComboOT.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CStockHRLTradeRec, CStockTradeRec)

namespace {

const UINT kMarketPriceKind = 37230;

BOOL IsFutOpt(int nDeal)
{
    return nDeal == 1 || nDeal == 2 || nDeal == 3 || nDeal == 6;
}

}

CStockHRLTradeRec::CStockHRLTradeRec() = default;

CStockHRLTradeRec::CStockHRLTradeRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder)
{
    if (pOrder == nullptr)
        return;
    const COrder& order = *pOrder;
    if (IsFutOpt(order.m_nDeal)) {
        AddFutOptOrderCells(bChecked, pButtons, pOrder, nullptr);
        SetOrder(pOrder);
        return;
    }
    AddItem(new CMutRecItemCheck(bChecked, ""));
    AddItem(new CMutRecItemButtons(pButtons != nullptr ? pButtons : new CRowCmdLinkArray));
    AddItem(new CXTPReportRecordItemText(order.m_strAccountName));
    AddItem(new CMutRecItemComboOT(order.GetOrderType()));
    // The side becomes an index, 0 for buy and 1 for sell; -1 stands for neither.
    AddItem(new CMutRecItemBS(order.m_nBS == 'B' ? 0 : order.m_nBS == 'S' ? 1 : -1));
    AddItem(new CXTPReportRecordItemText(order.m_strMarketName));
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), ""));
    AddItem(new CXTPReportRecordItemNumber(0));
    // Whole units only: 2500 at a unit of 1000 gives 2. The unit is never below 1, so it can
    // divide.
    AddItem(new CMutRecItemComboSpin(order.m_nQty / CStockHoldingDealRec::GetLineVolUnit(order), MUT_SPIN_VOLUME));
    AddItem(new CMutRecItemComboSpin(order.m_dPrice, MUT_SPIN_PRICE));
    AddItem(new CXTPReportRecordItemText(order.m_strCurrencyName));
    const BOOL bMarketPrice = order.m_nMarketAttr != 0;
    // The box starts ticked when the price type is 5.
    CXTPReportRecordItem* pSwitch = AddItem(
        new CMutRecItemCheck(order.m_nPriceType == 5, bMarketPrice ? CStrUtil::LoadResourceString(kMarketPriceKind) : ""));
    // An order without the market attribute keeps the cell, so the column count holds, but loses
    // the box.
    if (!bMarketPrice)
        pSwitch->HasCheckbox(FALSE);
    SetOrder(pOrder);
}
