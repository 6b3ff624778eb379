/*
 * Draws the order list from one record that also carries a check box, command buttons and a detail
 * button. GetCellCaption has the view load the row's order into the scratch order, colours the
 * cell and then lets the view's FormatCell produce the text. CellText is the static formatter for
 * an order: quantities go through QuantityText in the order's units, a zero price through
 * PriceTypeText and the reply through StateText. OpenQuantity decides what still counts as open,
 * and a refused order has nothing open.
 */
#include "trade/queryviews/edition/RAVStockQueryOrderRec.h"

#include "base/OrderKindText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/queryviews/ViewRAVStockQueryOrder.h"
#include "panes/reports/QuickReportRowTexts.h"
#include "trade/editions/RAVStockDetailRec.h"
#include "trade/records/QuickRecCells.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/RecordItemVirtualCheck.h"
#include "trade/viewbase/RecordItemVirtualImageButtons.h"
#include "trade/viewbase/RecordItemVirtualText.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVStockQueryOrderRec, CStockTradeRec)

namespace {
const COLORREF kRefusedColor = RGB(255, 0, 0);
// The record's state of an order the service accepted.
const int kAccepted = 1;
// The state column of the quick report's stock order list.
const int kQuickStateItem = 12;

// Makes an empty number cell. Its value of 0 is a placeholder, as the text comes from
// GetCellCaption.
CXTPReportRecordItem* NewNumber()
{
    return new CReportRecordItemNumber(0, -1, CString(), CString(), 0);
}
}

CRAVStockQueryOrderRec::CRAVStockQueryOrderRec(COrder* pOrder, HWND hOwner)
{
    // Cells are found by position through GetItem, so the order of these calls must stay in step
    // with the RAVQO_ values; inserting one shifts every cell after it.
    AddItem(NewNumber());
    AddItem(new CRecordItemVirtualCheck(FALSE, CString()));
    // The row's three commands share one cell, each with its own command ID and caption.
    auto* pButtons = new CRowCmdLinkArray;
    pButtons->Add(new CRowCmdText(RAVQO_CMD_CANCEL, CStrUtil::LoadResourceString(61269), TRUE));
    pButtons->Add(new CRowCmdText(RAVQO_CMD_MODIFYPRICE, CStrUtil::LoadResourceString(61270), TRUE));
    pButtons->Add(new CRowCmdText(RAVQO_CMD_MODIFYQTY, CStrUtil::LoadResourceString(61271), TRUE));
    AddItem(new CMutRecItemTextButtons2(pButtons, 36));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(NewNumber());
    AddItem(NewNumber());
    AddItem(new CReportRecordItemProdID(CString(), CString()));
    AddItem(new CXTPReportRecordItemText(CString()));
    for (int i = 0; i < 3; ++i)
        AddItem(NewNumber());
    // This cell and the reply cell below are the two that receive hOwner, the owner window.
    AddItem(new CRecordItemVirtualNumber(hOwner, 0, -1, CString(), CString(), 0));
    AddItem(NewNumber());
    AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CRecordItemVirtualText(CString(), hOwner));
    AddItem(new CRecordItemVirtualImageButtons(NewQuickDetailButton(), QUICKREC_DETAIL_BITMAP, CSize(32, 16), 38));
    SetOrder(pOrder);
}

CRAVStockQueryOrderRec::~CRAVStockQueryOrderRec()
{
    // The record owns its scratch order and deletes it here, so the order must come from new and
    // belong to no other record.
    delete GetOrder();
}

void CRAVStockQueryOrderRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CalcCaptionMetrics(pDrawArgs, pItemMetrics);
}

CString CRAVStockQueryOrderRec::GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem)
{
    auto* pOrders = dynamic_cast<CViewRAVStockQueryOrder*>(pView);
    COrder* pOrder = GetOrder();
    CXTPReportRecordItem* pItem = GetItem(nItem);
    // One set of items draws every row, so the colour is reset first; without this, a refused
    // order's red would carry over to later rows.
    if (pItem != NULL)
        pItem->SetTextColor(XTP_REPORT_COLOR_DEFAULT);
    // The checks run from left to right, so GetRowOrder is called once the view, row and order are
    // known to exist. Everything after this line relies on the order it loaded.
    if (pOrders == NULL || pRow == NULL || pOrder == NULL || !pOrders->GetRowOrder(pRow->GetIndex(), *pOrder))
        return CString();
    if (nItem == RAVQO_KIND)
        SetSideTextColorByTSID(pItem, pOrder->GetTSID(), pOrder->GetSide());
    else if (nItem == RAVQO_REPLY && pItem != NULL && pOrder->m_nResult != kAccepted)
        pItem->SetTextColor(kRefusedColor);
    // The text is asked of the view rather than taken straight from CellText, so a change to
    // CellText alone need not be the whole of what a cell shows.
    return pOrders->FormatCell(*pOrder, nItem, pRow->GetIndex(), 0);
}

CString CRAVStockQueryOrderRec::CellText(const COrder& order, int nColumn, int nRow)
{
    CString strText;
    switch (nColumn) {
    case RAVQO_ROW:
        // nRow counts from 0 and the list shows numbers from 1.
        strText.Format("%d", nRow + 1);
        return strText;
    case RAVQO_ACCOUNT:
        // The account's name is preferred; the account itself is shown when the name is empty.
        return order.m_strAccountName.IsEmpty() ? order.GetAccount() : order.m_strAccountName;
    case RAVQO_ORDERNO:
        return order.GetOrderNo();
    case RAVQO_TRADETYPE:
        return COrderUtil::FormatTTString(order.GetTradeType());
    case RAVQO_KIND:
        return GetOrderSideText(&order, 3);
    case RAVQO_SYMBOL:
        return order.FormatSymbolString(1);
    case RAVQO_TIMEINFORCE:
        return CRAVStockDetailRec::ConditionText(order.GetTimeInForce());
    case RAVQO_QTY:
        return QuantityText(order, order.GetQuantity());
    case RAVQO_PRICE:
        // A price of 0 is not written as a number; the price type's text takes its place.
        if (order.GetPrice() == 0)
            return PriceTypeText(order);
        strText.Format(GetPriceFormat(order.GetPriceDecimals()), order.GetPrice());
        return strText;
    case RAVQO_CANCELLED:
        return QuantityText(order, order.m_nCancelQty);
    case RAVQO_MATCHED:
        return QuantityText(order, order.m_nMatchQty);
    case RAVQO_OPEN:
        // Zero means nothing is left open and shows "--", without a unit text.
        return OpenQuantity(order) > 0 ? QuantityText(order, OpenQuantity(order)) : CString("--");
    case RAVQO_TIME:
        return order.m_tOrderTime > 0 ? CTime(order.m_tOrderTime).Format("%Y/%m/%d %H:%M:%S") : CString();
    case RAVQO_DATE:
        return order.m_tOrderDate > 0 ? CTime(order.m_tOrderDate).Format("%Y/%m/%d") : CString();
    case RAVQO_SOURCE:
        return QuickSourceName(order);
    case RAVQO_REPLY:
        return StateText(order);
    default:
        return strText;
    }
}

int CRAVStockQueryOrderRec::OpenQuantity(const COrder& order)
{
    // Counted from m_nQty2, not from GetQuantity: 5000 with 2000 matched leaves 3000. A refused
    // order, or a match that reaches or passes m_nQty2, gives 0, so the result is never negative.
    const int nOpen = order.m_nQty2 - order.m_nMatchQty;
    return order.m_nResult == kAccepted && nOpen > 0 ? nOpen : 0;
}

CString CRAVStockQueryOrderRec::QuantityText(const COrder& order, int nQty)
{
    // A missing unit counts as 1 to avoid dividing by zero. With a unit of 1000, a quantity of
    // 3000 shows 3 and the unit text.
    const int nUnit = order.GetVolUnit() > 0 ? order.GetVolUnit() : 1;
    CString strText;
    strText.Format("%d%s", nQty / nUnit, order.GetVolUnitTypeString().GetString());
    return strText;
}

CString CRAVStockQueryOrderRec::PriceTypeText(const COrder& order)
{
    static const UINT kPriceTypes[] = { 37226, 37227, 37228, 37229 };
    const int nPriceType = order.GetPriceType();
    // For m_nDeal 0 or 1, price types 1 to 4 map to table entries 0 to 3, so type 4 reads
    // kPriceTypes[3], 37229. The range test keeps the index inside the table, and other types use
    // 39128.
    if (order.m_nDeal == 0 || order.m_nDeal == 1)
        return CStrUtil::LoadResourceString(nPriceType >= 1 && nPriceType <= 4 ? kPriceTypes[nPriceType - 1] : 39128);
    // From here on the price type no longer matters: 2 has a text of its own and the remaining
    // values share 39128.
    return CStrUtil::LoadResourceString(order.m_nDeal == 2 ? 37231 : 39128);
}

CString CRAVStockQueryOrderRec::StateText(const COrder& order)
{
    // An accepted order carries no reply: the quick report's state text
    // (working, filled, cancelled) says where it stands.
    return order.GetReplyText().IsEmpty() ? QuickOrderCellText(0, order, kQuickStateItem) : order.GetReplyText();
}
