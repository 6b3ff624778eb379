/*
 * Draws the past order list from a single record: its cells hold no data, and a cell's text is
 * made when the list asks for it. GetCellCaption has the view load the row's order into the
 * record's scratch order, sets the cell's colour, then passes the order to CellText. CellText and
 * its helpers work from the order and row number they are given, so they need no list. The next
 * load reuses the same scratch order, so nothing read from it should be kept from one cell to the
 * next.
 */
#include "trade/queryviews/edition/RAVStockHisOrderRec.h"

#include "base/OrderKindText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/queryviews/edition/ViewRAVStockHisOrder.h"
#include "trade/viewbase/RecordItemVirtualText.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVStockHisOrderRec, CStockTradeRec)

namespace {
const UINT kFailedText = 61115;
const UINT kFilledText = 37291;
const UINT kPartFilledText = 37370;
const UINT kUnfilledText = 41416;
const UINT kMarketPriceText = 37229;
const UINT kLimitPriceText = 59340;
// Compared with GetPriceType when the price is 0: this type shows kMarketPriceText, every other
// type kLimitPriceText.
const int kMarketPriceType = 4;

// A past order carries no decimal count: its symbol's, else the fewest that
// write its price.
int PriceDecimalsOf(const COrder& order)
{
    // A negative count means unknown, while 0 is a valid count. An order with -1 whose symbol
    // gives 2 is written with 2 decimals; if the symbol gives a negative count too, the price
    // itself decides.
    if (order.GetPriceDecimals() >= 0)
        return order.GetPriceDecimals();
    const int nDecimals = CStockHistoryListView::SymbolDecimals(order.GetSymbol(), nullptr);
    return nDecimals >= 0 ? nDecimals : COrderUtil::PriceDecimals(order.GetPrice());
}
}

CRAVStockHisOrderRec::CRAVStockHisOrderRec(COrder* pOrder, HWND hOwner)
{
    // The order of the AddItem calls fixes each cell's index, and GetItem(nItem) relies on it
    // matching the RAVHO_ values: a cell added or moved here needs the same change in the enum.
    AddItem(new CReportRecordItemNumber(0, -1, CString(), CString(), 0));
    AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CReportRecordItemProdID(CString(), CString()));
    AddItem(new CXTPReportRecordItemText(CString()));
    for (int i = 0; i < 4; ++i)
        AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CRecordItemVirtualText(CString(), hOwner));
    SetOrder(pOrder);
}

CRAVStockHisOrderRec::~CRAVStockHisOrderRec()
{
    // The record deletes the order given to the constructor, so the caller must neither delete it
    // nor share it with another record.
    delete GetOrder();
}

void CRAVStockHisOrderRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CalcCaptionMetrics(pDrawArgs, pItemMetrics);
}

CString CRAVStockHisOrderRec::GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem)
{
    auto* pOrders = dynamic_cast<CViewRAVStockHisOrder*>(pView);
    COrder* pOrder = GetOrder();
    CXTPReportRecordItem* pItem = GetItem(nItem);
    // The same item serves every row, so the colour set for the last drawn row must be undone
    // first; otherwise a red reply would tint the rows drawn after it.
    if (pItem != NULL)
        pItem->SetTextColor(XTP_REPORT_COLOR_DEFAULT);
    // GetRowOrder comes last because it needs the view, the row and the scratch order, and it
    // fills *pOrder for the lines below. If it fails, the cell is blank rather than showing the
    // previous row's order.
    if (pOrders == NULL || pRow == NULL || pOrder == NULL || !pOrders->GetRowOrder(pRow->GetIndex(), *pOrder))
        return CString();
    if (nItem == RAVHO_KIND)
        SetSideTextColorByTSID(pItem, pOrder->GetTSID(), pOrder->GetSide());
    if (nItem == RAVHO_REPLY && pItem != NULL && pOrder->m_nResult != 1)
        pItem->SetTextColor(RGB(255, 0, 0));
    return CellText(*pOrder, nItem, pRow->GetIndex());
}

CString CRAVStockHisOrderRec::QuantityText(int nQuantity)
{
    if (nQuantity < 1)
        return "--";
    CString strText;
    strText.Format("%d", nQuantity);
    return COrderUtil::ConvertNumber(strText, -1);
}

CString CRAVStockHisOrderRec::StateText(const COrder& order)
{
    // Refusal is tested first, so a refused order never reads as unfilled.
    if (order.m_nResult != 1)
        return CStrUtil::LoadResourceString(kFailedText);
    if (order.m_nMatchQty <= 0)
        return CStrUtil::LoadResourceString(kUnfilledText);
    // With a quantity of 5, a match of 5 or more is filled and a match of 3 is partly filled.
    return CStrUtil::LoadResourceString(order.m_nMatchQty >= order.GetQuantity() ? kFilledText : kPartFilledText);
}

CString CRAVStockHisOrderRec::CellText(const COrder& order, int nColumn, int nRow)
{
    CString strText;
    switch (nColumn) {
    case RAVHO_ROW:
        strText.Format("%d", nRow + 1);
        return strText;
    case RAVHO_TIME:
        return order.m_tOrderTime > 0 ? CTime(order.m_tOrderTime).Format("%Y/%m/%d %H:%M:%S") : CString();
    case RAVHO_ORDERNO:
        // An order without an order number shows its sequence text instead.
        return order.GetOrderNo().IsEmpty() ? order.m_strOrderSeq : order.GetOrderNo();
    case RAVHO_TRADETYPE:
        return COrderUtil::FormatTTString(order.GetTradeType());
    case RAVHO_KIND:
        return GetOrderSideText(&order, 3);
    case RAVHO_SYMBOL:
        return order.FormatSymbolString(1);
    case RAVHO_TIMEINFORCE:
        return GetTimeInForceName(order.GetTimeInForce());
    case RAVHO_QTY:
        return QuantityText(order.GetQuantity());
    case RAVHO_PRICE:
        if (order.GetPrice() == 0)
            return CStrUtil::LoadResourceString(order.GetPriceType() == kMarketPriceType ? kMarketPriceText : kLimitPriceText);
        strText.Format(GetPriceFormat(PriceDecimalsOf(order)), order.GetPrice());
        return strText;
    case RAVHO_CANCELQTY:
        return QuantityText(order.m_nCancelQty);
    case RAVHO_MATCHQTY:
        return QuantityText(order.m_nMatchQty);
    case RAVHO_STATE:
        return StateText(order);
    case RAVHO_REPLY:
        return order.GetReplyText();
    default:
        return strText;
    }
}
