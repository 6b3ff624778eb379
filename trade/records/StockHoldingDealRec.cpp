/*
 * Builds the eight cells of an order line and colours its background by order type when it is
 * drawn. The constructor converts the order's quantity with GetLineVolUnit, which
 * CStockHRLTradeRec also calls, so both kinds of line count volumes alike. The price cell starts
 * at 0 in the column where the view writes the live price.
 */
#include "trade/records/StockHoldingDealRec.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CStockHoldingDealRec, CStockTradeRec)

CStockHoldingDealRec::CStockHoldingDealRec() = default;

CStockHoldingDealRec::CStockHoldingDealRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder)
{
    if (pOrder == nullptr)
        return;
    const COrder& order = *pOrder;
    AddItem(new CMutRecItemCheck(bChecked, ""));
    AddItem(new CMutRecItemButtons(pButtons != nullptr ? pButtons : new CRowCmdLinkArray));
    AddItem(new CXTPReportRecordItemText(order.FormatOTString(DealMgr()->GetCreditType(), 0, 0)));
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), ""));
    AddItem(new CXTPReportRecordItemNumber(0));
    // One value feeds both the text and the spin cell, so they start out equal; a remainder below
    // one unit is dropped.
    const int nVolume = order.m_nQty / GetLineVolUnit(order);
    // The unit's own word: the resource string this line once named is a
    // tick readout's word, not a volume's.
    CString strVolume;
    strVolume.Format("%4d %s", nVolume, order.GetVolUnitTypeString().GetString());
    AddItem(new CXTPReportRecordItemText(strVolume));
    AddItem(new CMutRecItemComboSpin(nVolume, MUT_SPIN_VOLUME));
    AddItem(new CMutRecItemComboSpinRadio(order.m_dPrice, MUT_SPIN_PRICE, order.m_nPriceType, 1));
    SetOrder(pOrder);
}

void CStockHoldingDealRec::GetItemMetrics(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    // The general metrics come first, since the background set next has to replace theirs.
    CalcItemMetrics(pDrawArgs, pItemMetrics);
    pItemMetrics->clrBackground = GetColor(GetOrderTypeColorIndex(GetOrder()));
}

int CStockHoldingDealRec::GetOrderTypeColorIndex(const COrder* pOrder)
{
    // A null order gets the same colour as an unknown type, so callers need no check of their own.
    if (pOrder == nullptr)
        return 29;
    switch (pOrder->GetOrderType()) {
    case 0:
        return 36;
    case 1:
    case 3:
    case 5:
        return 37;
    case 2:
    case 4:
    case 6:
        return 38;
    default:
        return 29;
    }
}

int CStockHoldingDealRec::GetLineVolUnit(const COrder& order)
{
    const int nType = order.GetTradeType();
    if (order.m_nDeal == 4 || nType == 1 || nType == 11)
        return 1;
    const int nUnit = order.GetVolUnit();
    // Callers divide by the result, so a unit of 0 or less becomes 1.
    return nUnit > 0 ? nUnit : 1;
}
