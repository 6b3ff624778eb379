/*
 * Turns one open position into a row of fourteen cells, added in exactly the order of the
 * FUTOI_COL_ constants, because cells are later found by position. The constructor attaches the
 * order first, fills its own cells and then calls AddLegRow, which reads the order back through
 * GetOrder. A combination's child row points to the same COrder as its parent, so the order must
 * outlive both rows. Price, profit and return start as placeholders that SetCell overwrites.
 */
#include "trade/records/FutOptTFXQueryOIRec.h"

#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <variant>

IMPLEMENT_DYNAMIC(CFutOptTFXQueryOIRec, CStockTradeRec)

namespace {

const UINT kNeitherSide = 37142;
const UINT kBuySide = 37143;
const UINT kSellSide = 37144;
const char* const kNoValue = "--";

CXTPReportRecordItem* Price(double dPrice, int nDecimals)
{
    return new CXTPReportRecordItemNumber(dPrice, CStockTradeRec::GetPriceFormat(nDecimals));
}

// A number cell of value 0 whose caption reads "--". Being a number cell, it can be found by the
// cast in SetCell and filled later; a text cell would be passed over.
CXTPReportRecordItem* NoValue()
{
    auto* pItem = new CXTPReportRecordItemNumber(0);
    pItem->SetCaption(kNoValue);
    return pItem;
}

}

CFutOptTFXQueryOIRec::CFutOptTFXQueryOIRec() = default;

CFutOptTFXQueryOIRec::CFutOptTFXQueryOIRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder)
{
    SetOrder(pOrder);
    COrder& order = *pOrder;
    CXTPReportRecordItem* pCheck = AddItem(new CMutRecItemCheck(bChecked, ""));
    // With no bit set in m_dwFlags2 the check box still shows but can't be changed.
    pCheck->SetEditable(order.m_dwFlags2 != 0);
    // Without buttons the cell gets an empty array, so it is never built on a null one.
    AddItem(new CMutRecItemButtons(pButtons != nullptr ? pButtons : new CRowCmdLinkArray));
    // A position without a date still needs a cell here, or everything after it would move one
    // column to the left.
    if (order.m_tOrderDate > 0) {
        auto* pDate = new CXTPReportRecordItemDateTime(COleDateTime(order.m_tOrderDate));
        pDate->SetFormatString("%Y/%m/%d");
        AddItem(pDate);
    } else {
        AddItem(new CXTPReportRecordItemText(""));
    }
    CXTPReportRecordItem* pSide = AddItem(new CXTPReportRecordItemText(GetSideText(order.m_nBS)));
    SetSideTextColor(pSide, pOrder, FALSE);
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(0), ""));
    AddItem(new CReportRecordItemNumber(order.GetQuantity(), -1, "", "", 0));
    AddItem(new CReportRecordItemNumber(GetClosableQuantity(order), -1, "", "", 0));
    AddItem(Price(order.m_dMatchPrice, order.m_nMatchDecimals));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(NoValue());
    AddItem(new CXTPReportRecordItemText(order.m_strCurrencyName));
    AddItem(NoValue());
    AddItem(new CReportRecordItemNumber(GetMargin(order), 2, "", "", 0));
    AddItem(Price(order.m_adExt[MUT_OI_REF_PRICE], order.m_nPriceDecimals));
    AddLegRow();
}

// The adjustments come from the opposite pair of slots for each side, and any other side keeps the
// plain quantity. A 'B' position of 5 with m_anOIAdjust[3] = 1 and [1] = 3 gives 5 + 1 - 3 = 3;
// with [1] = 8 the sum is -2 and the result 0.
int CFutOptTFXQueryOIRec::GetClosableQuantity(const COrder& order)
{
    int nQty = order.GetQuantity();
    if (order.m_nBS == 'B')
        nQty += order.m_anOIAdjust[3] - order.m_anOIAdjust[1];
    else if (order.m_nBS == 'S')
        nQty += order.m_anOIAdjust[2] - order.m_anOIAdjust[0];
    return nQty > 0 ? nQty : 0;
}

double CFutOptTFXQueryOIRec::GetMargin(const COrder& order)
{
    // m_nDeal decides how many figures count: 1 and 2 take the first, 3 and 6 add the second, and
    // any other value gives 0.
    switch (order.m_nDeal) {
    case 1:
    case 2:
        return COrder::ExtFigure(order.m_vExtValue1);
    case 3:
    case 6:
        return COrder::ExtFigure(order.m_vExtValue1) + COrder::ExtFigure(order.m_vExtValue2);
    default:
        return 0;
    }
}

BOOL CFutOptTFXQueryOIRec::IsCombination(const COrder& order)
{
    return order.GetTradeType() == MUT_TT_OPTION_COMBO || order.GetTradeType() == MUT_TT_FUTURES_COMBO;
}

BOOL CFutOptTFXQueryOIRec::AddLegRow()
{
    COrder* pOrder = GetOrder();
    if (pOrder == nullptr || !IsCombination(*pOrder) || GetChilds() == nullptr)
        return FALSE;
    auto* pLeg = new CFutOptTFXQueryOIRec;
    pLeg->SetOrder(pOrder);
    // Empty cells stand in for check, command and date, so that the side lands in the same column
    // as in the parent row.
    for (int i = 0; i < FUTOI_COL_SIDE; ++i)
        pLeg->AddItem(new CXTPReportRecordItem);
    CXTPReportRecordItem* pSide = pLeg->AddItem(new CXTPReportRecordItemText(GetSideText(pOrder->m_nLegBS)));
    SetSideTextColor(pSide, pOrder, TRUE);
    pLeg->AddItem(new CReportRecordItemProdID(GetLegSymbolText(*pOrder), ""));
    pLeg->AddItem(new CXTPReportRecordItem);
    pLeg->AddItem(new CXTPReportRecordItem);
    pLeg->AddItem(Price(pOrder->m_dLegMatchPrice, pOrder->m_nMatchDecimals));
    pLeg->AddItem(new CXTPReportRecordItemNumber(0));
    // Four blanks, for cells 9 to 12, bring the last price to FUTOI_COL_REFPRICE.
    for (int i = FUTOI_COL_PROFIT; i < FUTOI_COL_REFPRICE; ++i)
        pLeg->AddItem(new CXTPReportRecordItem);
    pLeg->AddItem(Price(pOrder->m_dLegRefPrice, pOrder->m_nPriceDecimals));
    GetChilds()->Add(pLeg);
    return TRUE;
}

COLORREF CFutOptTFXQueryOIRec::GetSideColor()
{
    COrder* pOrder = GetOrder();
    if (pOrder != nullptr && IsCombination(*pOrder))
        return GetLegSideColor(*pOrder);
    return CStockTradeRec::GetSideColor();
}

CString CFutOptTFXQueryOIRec::GetSideText(int nSide)
{
    return CStrUtil::LoadResourceString(nSide == 'B' ? kBuySide : nSide == 'S' ? kSellSide : kNeitherSide);
}

COLORREF CFutOptTFXQueryOIRec::GetLegSideColor(const COrder& order)
{
    // The colour is taken from the m_anExt slot, while the leg row's side word comes from
    // m_nLegBS.
    const int nSide = order.m_anExt[MUT_OI_LEG_SIDE];
    return GetColor(nSide == 'B' ? 39 : nSide == 'S' ? 40 : 4);
}

CString CFutOptTFXQueryOIRec::GetLegSymbolText(const COrder& order)
{
    const CString& strLeg = order.m_strSymbolDisp2.IsEmpty() ? order.GetSymbol2() : order.m_strSymbolDisp2;
    // The last dot splits the name: "AB.C.X" gives "AB.C" and "X". Without a dot the whole text is
    // used and the second part stays empty.
    const int nDot = strLeg.ReverseFind('.');
    return COrderUtil::FormatSymbolString(nDot < 0 ? strLeg : strLeg.Left(nDot), nDot < 0 ? CString() : strLeg.Mid(nDot + 1), 0);
}

double CFutOptTFXQueryOIRec::GetCellValue(int nColumn)
{
    auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(GetItem(nColumn));
    return pNumber != nullptr ? pNumber->GetValue() : 0;
}

void CFutOptTFXQueryOIRec::SetCell(int nColumn, double dValue, const CString& strCaption)
{
    // A blank or text cell, such as those of a leg row, fails the cast and is left as it was.
    if (auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(GetItem(nColumn))) {
        pNumber->SetValue(dValue);
        pNumber->SetCaption(strCaption);
    }
}
