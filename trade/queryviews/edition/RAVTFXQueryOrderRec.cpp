/*
 * Lays out the nineteen cells of an order's row and supplies their text and colours. On each draw
 * GetCellCaption has the view load the row's order and leg into the row's own order, sets the
 * colour from them, then asks the view to format the cell. CellText and its helpers are static and
 * use just the order passed in, so they give the same text without a row.
 */
#include "trade/queryviews/edition/RAVTFXQueryOrderRec.h"

#include "base/OrderKindText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/editions/RAVStockDetailRec.h"
#include "trade/queryviews/edition/RAVStockQueryOrderRec.h"
#include "trade/queryviews/edition/ViewRAVTFXQueryOrder.h"
#include "trade/records/QuickRecCells.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/RecordItemVirtualCheck.h"
#include "trade/viewbase/RecordItemVirtualImageButtons.h"
#include "trade/viewbase/RecordItemVirtualText.h"
#include "trade/viewbase/ViewOrderUtil.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVTFXQueryOrderRec, CStockTradeRec)

namespace {
const COLORREF kRefusedColor = RGB(255, 0, 0);
const int kAccepted = 1;
const int kMarketPrice = 4;

CXTPReportRecordItem* NewNumber()
{
    return new CReportRecordItemNumber(0, -1, CString(), CString(), 0);
}
}

CRAVTFXQueryOrderRec::CRAVTFXQueryOrderRec(COrder* pOrder, HWND hOwner)
{
    // Items are added in the order of the TFXQO_ enum; the acting cells must land on 1, 2, 17 and
    // 18, the places the header asserts.
    AddItem(NewNumber());
    AddItem(new CRecordItemVirtualCheck(FALSE, CString()));
    auto* pButtons = new CRowCmdLinkArray;
    // The buttons carry the stock order list's command numbers, so the two lists send the same
    // commands.
    pButtons->Add(new CRowCmdText(RAVQO_CMD_CANCEL, CStrUtil::LoadResourceString(61269), TRUE));
    pButtons->Add(new CRowCmdText(RAVQO_CMD_MODIFYPRICE, CStrUtil::LoadResourceString(61270), TRUE));
    AddItem(new CMutRecItemTextButtons2(pButtons, 36));
    for (int i = 0; i < 3; ++i)
        AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(NewNumber());
    AddItem(new CReportRecordItemProdID(CString(), CString()));
    // Kind, price, time in force, quantity, cancelled, matched and open.
    for (int i = 8; i <= 14; ++i)
        AddItem(NewNumber());
    AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    AddItem(NewNumber());
    AddItem(new CRecordItemVirtualText(CString(), hOwner));
    AddItem(new CRecordItemVirtualImageButtons(NewQuickDetailButton(), QUICKREC_DETAIL_BITMAP, CSize(32, 16), 38));
    SetOrder(pOrder);
}

CRAVTFXQueryOrderRec::~CRAVTFXQueryOrderRec()
{
    delete GetOrder();
}

void CRAVTFXQueryOrderRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CalcCaptionMetrics(pDrawArgs, pItemMetrics);
}

CString CRAVTFXQueryOrderRec::GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem)
{
    auto* pOrders = dynamic_cast<CViewRAVTFXQueryOrder*>(pView);
    COrder* pOrder = GetOrder();
    CXTPReportRecordItem* pItem = GetItem(nItem);
    // The item is shared by the rows it draws, so a red reply or a side's colour would otherwise
    // carry over to the next row.
    if (pItem != NULL)
        pItem->SetTextColor(XTP_REPORT_COLOR_DEFAULT);
    int nLeg = 0;
    // GetRowOrder overwrites the scratch order and sets nLeg; nothing below may read either unless
    // it succeeded.
    if (pOrders == NULL || pRow == NULL || pOrder == NULL || !pOrders->GetRowOrder(pRow->GetIndex(), *pOrder, nLeg))
        return CString();
    // A second leg is coloured by its own side, m_cSide2. Red is kept to the first leg, because
    // the second leg's reply cell is blank.
    if (nItem == TFXQO_SIDE)
        SetSideTextColorByTSID(pItem, pOrder->GetTSID(), nLeg == 0 ? pOrder->GetSide() : pOrder->m_cSide2);
    else if (nItem == TFXQO_REPLY && pItem != NULL && nLeg == 0 && pOrder->m_nResult != kAccepted)
        pItem->SetTextColor(kRefusedColor);
    // The number counts orders, not rows: a second leg takes a row too, so the row index can run
    // ahead of it.
    return pOrders->FormatCell(*pOrder, nItem, pOrders->GetRowNumber(pRow->GetIndex()), nLeg);
}

CString CRAVTFXQueryOrderRec::CellText(const COrder& order, int nColumn, int nNumber, int nLeg)
{
    const BOOL bFirst = nLeg == 0;
    // A second leg's row shows only the account, its side and symbol and the source.
    if (!bFirst && nColumn != TFXQO_ACCOUNT && nColumn != TFXQO_SIDE && nColumn != TFXQO_SYMBOL && nColumn != TFXQO_SOURCE)
        return CString();
    CString strText;
    switch (nColumn) {
    case TFXQO_ROW:
        strText.Format("%d", nNumber + 1);
        return strText;
    case TFXQO_ACCOUNT:
        return order.m_strAccountName.IsEmpty() ? order.GetAccount() : order.m_strAccountName;
    case TFXQO_ORDERNO:
        // An order that has no order number yet is shown by its sequence instead.
        return !order.GetOrderNo().IsEmpty() ? order.GetOrderNo() : order.m_strOrderSeq;
    case TFXQO_SIDE:
        return COrderUtil::FormatBSString(bFirst ? order.GetSide() : order.m_cSide2);
    case TFXQO_SYMBOL:
        if (!bFirst)
            return SecondLegSymbolText(order);
        strText = order.FormatSymbolString(0);
        return strText.IsEmpty() ? CString(order.GetSymbol()) : strText;
    case TFXQO_KIND:
        return GetOrderKindName(order.GetOrderKind());
    case TFXQO_PRICE:
        // Both conditions count: type 4 with a price of 0 shows the fixed text, but type 4 with a
        // price still shows the number.
        if (order.GetPriceType() == kMarketPrice && order.GetPrice() == 0)
            return CStrUtil::LoadResourceString(37229);
        strText.Format(GetPriceFormat(order.GetPriceDecimals()), order.GetPrice());
        return strText;
    case TFXQO_TIMEINFORCE:
        return CRAVStockDetailRec::ConditionText(order.GetTimeInForce() == 'F' || order.GetTimeInForce() == 'I'
                ? order.GetTimeInForce() : 'R');
    case TFXQO_QTY:
        // A quantity of 0 is shown as 0, whereas CountText turns a count of 0 into a dash.
        if (order.GetQuantity() < 0)
            return "--";
        strText.Format("%d", order.GetQuantity());
        return strText;
    case TFXQO_CANCELLED:
        return CountText(order.m_nCancelQty);
    case TFXQO_MATCHED:
        return CountText(order.m_nMatchQty);
    case TFXQO_OPEN:
        return CountText(OutstandingQuantity(order));
    case TFXQO_TIME:
        // A time of 0 means none was set; formatting it would show a date in 1970.
        return order.m_tOrderTime != 0 ? CTime(order.m_tOrderTime).Format("%Y/%m/%d %H:%M:%S") : CString();
    case TFXQO_SOURCE:
        return QuickSourceName(order);
    case TFXQO_REPLY:
        return CRAVStockQueryOrderRec::StateText(order);
    // The check box, buttons, sub-account and detail columns have no text and end here with an
    // empty string.
    default:
        return strText;
    }
}

CString CRAVTFXQueryOrderRec::CountText(int nCount)
{
    if (nCount < 1)
        return "--";
    CString strText;
    strText.Format("%d", nCount);
    return strText;
}

CString CRAVTFXQueryOrderRec::SecondLegSymbolText(const COrder& order)
{
    CString strSymbol;
    CString strDisp;
    // The conversion yields both the symbol and its display name, and both go into the formatted
    // text.
    COrderUtil::ConvertSymbol(order.GetSymbol2(), order.m_nDeal, strSymbol, strDisp);
    const CString strText = COrderUtil::FormatSymbolString(strSymbol, strDisp, 0);
    return strText.IsEmpty() ? CString(order.GetSymbol2()) : strText;
}
