/*
 * Builds the eighteen-cell row of one futures or options order, and for a combination a child row
 * with the second leg's side and symbol. The constructor adds the cells in column order, stores
 * the order and then calls AddLegRow, which reads it back. Both rows point at the same order, so
 * it must outlive both and be deleted once.
 */
#include "trade/records/FutOptQueryOrder.h"

#include "base/OrderKindText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportHyperlink.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CFutOptQueryOrder, CStockTradeRec)

namespace {

const UINT kNeitherSide = 37142;
const UINT kBuySide = 37143;
const UINT kSellSide = 37144;
const UINT kMarketPrice = 37229;
const UINT kROD = 37279;
const UINT kFOK = 37282;
const UINT kIOC = 37283;
// The leg row is padded with these two numbers; they must change whenever the constructor gains,
// loses or moves a cell.
const int kLegSideColumn = 5;
const int kCellCount = 18;

// AddLegRow and GetSideColor share this test, so the rows with a child are the ones coloured by
// the second leg.
BOOL IsCombination(const COrder& order)
{
    return order.m_nTradeType == 8 || order.m_nTradeType == 10;
}

CXTPReportRecordItem* Time(time_t tTime)
{
    auto* pTime = new CXTPReportRecordItemDateTime(COleDateTime(tTime));
    pTime->SetFormatString("%H:%M:%S");
    return pTime;
}

// Returns the item it was given, so that the call can sit inside AddItem.
CXTPReportRecordItem* Fixed(CXTPReportRecordItem* pItem)
{
    pItem->SetEditable(FALSE);
    pItem->SetFocusable(FALSE);
    return pItem;
}

CXTPReportRecordItem* Count(int nValue)
{
    return new CReportRecordItemNumber(nValue, -1, "", "", 0);
}

}

CFutOptQueryOrder::CFutOptQueryOrder() = default;

// pOrder must not be null, as it is read at once. Either button array may be null; its cell then
// gets an empty one.
CFutOptQueryOrder::CFutOptQueryOrder(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, BOOL bCheckable,
    std::unique_ptr<CRowCmdLinkArray> pButtons2)
{
    const COrder& order = *pOrder;
    AddItem(new CMutRecItemCheck(bChecked, ""))->SetEditable(bCheckable);
    AddItem(new CMutRecItemButtons(pButtons != nullptr ? pButtons : new CRowCmdLinkArray));
    AddItem(new CXTPReportRecordItemText(order.m_strAccountName));
    AddItem(order.m_tOrderTime != 0 ? Time(order.m_tOrderTime) : new CXTPReportRecordItemText(""));
    AddItem(new CXTPReportRecordItemText(order.m_strOrderNo));
    SetSideTextColor(AddItem(new CXTPReportRecordItemText(GetSideText(order.m_nBS))), pOrder, FALSE);
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(0), ""));
    AddItem(Count(order.m_nQty));
    // Price type 4 shows the market word when the price is zero; with a nonzero price it prints
    // the number.
    if (order.m_nPriceType == 4 && order.m_dPrice == 0)
        AddItem(new CReportRecordItemNumber(CStrUtil::LoadResourceString(kMarketPrice), -1, "", "", 0));
    else
        AddItem(new CXTPReportRecordItemNumber(order.m_dPrice, GetPriceFormat(order.m_nPriceDecimals)));
    AddItem(Fixed(new CXTPReportRecordItemText(GetOrderKindName(order.m_nOpenClose))));
    AddItem(Fixed(new CXTPReportRecordItemText(GetConditionText(order.m_nCondition))));
    AddItem(Count(order.m_nCancelQty));
    AddItem(Count(order.m_nMatchQty));
    // Without a filled quantity there is no fill price to show, hence the dashes.
    if (order.m_nMatchQty <= 0)
        AddItem(new CReportRecordItemNumber(CString("--"), -1, "", "", 0));
    else
        AddItem(new CXTPReportRecordItemNumber(order.m_dMatchPrice, GetPriceFormat(order.m_nMatchDecimals)));
    AddItem(new CXTPReportRecordItemText(order.m_strSourceText));
    if (order.m_tTime2 > 0) {
        CXTPReportRecordItem* pLast = AddItem(Time(order.m_tTime2));
        // The cell shows the clock time alone, so the tooltip supplies the date.
        pLast->SetTooltip(COleDateTime(order.m_tTime2).Format("%Y/%m/%d %H:%M:%S"));
    } else {
        AddItem(new CXTPReportRecordItemText(""));
    }
    CXTPReportRecordItem* pMessage = AddItem(new CXTPReportRecordItemText(order.m_strMessage));
    // Any result other than 1 makes the whole message a link.
    if (order.m_nResult != 1)
        pMessage->AddHyperlink(new CXTPReportHyperlink(0, order.m_strMessage.GetLength()));
    AddItem(new CMutRecItemButtons(pButtons2 != nullptr ? pButtons2.release() : new CRowCmdLinkArray));
    // Must come before AddLegRow, which finds the order through GetOrder and adds nothing without
    // one.
    SetOrder(pOrder);
    AddLegRow();
}

BOOL CFutOptQueryOrder::AddLegRow()
{
    COrder* pOrder = GetOrder();
    if (pOrder == nullptr || !IsCombination(*pOrder) || GetChilds() == nullptr)
        return FALSE;
    auto* pLeg = new CFutOptQueryOrder;
    pLeg->SetOrder(pOrder);
    // Blank cells fill columns 0 to 4, so that the side lands in column 5 under the parent's side.
    for (int i = 0; i < kLegSideColumn; ++i)
        pLeg->AddItem(new CXTPReportRecordItem);
    // The futures import keeps the second leg's side apart from the
    // extension block the base reads.
    SetSideTextColorByTSID(
        pLeg->AddItem(new CXTPReportRecordItemText(GetSideText(pOrder->m_cSide2))), pOrder->m_strTSID, pOrder->m_cSide2);
    CString strSymbol;
    CString strDisp;
    COrderUtil::ConvertSymbol(pOrder->GetSymbol2(), pOrder->m_nDeal, strSymbol, strDisp);
    pLeg->AddItem(new CReportRecordItemProdID(COrderUtil::FormatSymbolString(strSymbol, strDisp, 0), ""));
    // Columns 7 to 17 stay blank: 5 before, 2 filled and 11 here make the 18 of the parent row.
    for (int i = kLegSideColumn + 2; i < kCellCount; ++i)
        pLeg->AddItem(new CXTPReportRecordItem);
    GetChilds()->Add(pLeg);
    return TRUE;
}

// For a combination the colour follows the second leg's side, on the parent row as well as the
// child, since both hold the same order. Other orders, and a row without one, use the base's
// colour.
COLORREF CFutOptQueryOrder::GetSideColor()
{
    COrder* pOrder = GetOrder();
    if (pOrder == nullptr || !IsCombination(*pOrder))
        return CStockTradeRec::GetSideColor();
    return GetColor(pOrder->m_cSide2 == 'B' ? 39 : pOrder->m_cSide2 == 'S' ? 40 : 4);
}

// Any side other than 'B' or 'S', including 0, gives the kNeitherSide text.
CString CFutOptQueryOrder::GetSideText(int nSide)
{
    return CStrUtil::LoadResourceString(nSide == 'B' ? kBuySide : nSide == 'S' ? kSellSide : kNeitherSide);
}

// 'F' and 'I' have their own texts; every other value, including 0, reads as ROD.
CString CFutOptQueryOrder::GetConditionText(int nCondition)
{
    return CStrUtil::LoadResourceString(nCondition == 'F' ? kFOK : nCondition == 'I' ? kIOC : kROD);
}
