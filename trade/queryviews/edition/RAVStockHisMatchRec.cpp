/*
 * Supplies the cell texts of a historical fills list that keeps its data in the view and not in
 * the row. For each cell, GetCellCaption has the view load the fill at the row's index into the
 * record's own order, and CellText then formats the column from it. That order is scratch space,
 * overwritten at each call, so its contents mean nothing between calls.
 */
#include "trade/queryviews/edition/RAVStockHisMatchRec.h"

#include "base/OrderKindText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/queryviews/edition/RAVStockHisOrderRec.h"
#include "trade/queryviews/edition/RAVStockQueryMatchRec.h"
#include "trade/queryviews/edition/ViewRAVStockHisMatch.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVStockHisMatchRec, CStockTradeRec)

CRAVStockHisMatchRec::CRAVStockHisMatchRec(COrder* pOrder)
{
    // The eight items stand for the eight columns CellText handles. Their values are placeholders,
    // since the text comes from GetCellCaption.
    AddItem(new CReportRecordItemNumber(0, -1, CString(), CString(), 0));
    AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CReportRecordItemProdID(CString(), CString()));
    for (int i = 0; i < 3; ++i)
        AddItem(new CXTPReportRecordItemNumber(0));
    SetOrder(pOrder);
}

CRAVStockHisMatchRec::~CRAVStockHisMatchRec()
{
    // The record owns the order given to its constructor, so that must come from new and be
    // deleted nowhere else.
    delete GetOrder();
}

void CRAVStockHisMatchRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CalcCaptionMetrics(pDrawArgs, pItemMetrics);
}

CString CRAVStockHisMatchRec::GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem)
{
    auto* pMatches = dynamic_cast<CViewRAVStockHisMatch*>(pView);
    COrder* pOrder = GetOrder();
    CXTPReportRecordItem* pItem = GetItem(nItem);
    // The same item is drawn for row after row, so the colour is reset first; otherwise one row's
    // side colour would carry over to the next.
    if (pItem != NULL)
        pItem->SetTextColor(XTP_REPORT_COLOR_DEFAULT);
    // GetRowOrder fills the order as well as testing the index, so it has to succeed before the
    // side or any text is read.
    if (pMatches == NULL || pRow == NULL || pOrder == NULL || !pMatches->GetRowOrder(pRow->GetIndex(), *pOrder))
        return CString();
    if (nItem == RAVHM_KIND)
        SetSideTextColorByTSID(pItem, pOrder->GetTSID(), pOrder->GetSide());
    return CellText(*pOrder, nItem, pRow->GetIndex());
}

CString CRAVStockHisMatchRec::CellText(const COrder& order, int nColumn, int nRow)
{
    CString strText;
    switch (nColumn) {
    case RAVHM_ROW:
        // Row indexes start at 0, so the first row shows 1.
        strText.Format("%d", nRow + 1);
        return strText;
    case RAVHM_TIME:
        return CRAVStockQueryMatchRec::TimeText(order);
    case RAVHM_TRADETYPE:
        return COrderUtil::FormatTTString(order.GetTradeType());
    case RAVHM_KIND:
        return GetOrderSideText(&order, 3);
    case RAVHM_SYMBOL:
        return order.FormatSymbolString(1);
    case RAVHM_QTY:
        return CRAVStockHisOrderRec::QuantityText(order.m_nMatchQty);
    case RAVHM_PRICE:
        // A fill without a positive price shows dashes, not "0.00".
        if (order.m_dMatchPrice <= 0)
            return "--";
        strText.Format("%.2f", order.m_dMatchPrice);
        return strText;
    case RAVHM_AMOUNT:
        // The amount needs both a price and a quantity of at least 1; with either missing it shows
        // dashes.
        if (order.m_dMatchPrice <= 0 || order.m_nMatchQty < 1)
            return "--";
        strText.Format("%.0f", CRAVStockQueryMatchRec::Amount(order));
        return COrderUtil::ConvertNumber(strText, -1);
    default:
        return strText;
    }
}
