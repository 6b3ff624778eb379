/*
 * Builds and draws one foreign order row. The constructor turns the order into sixteen cells in a
 * fixed sequence, then attaches the order, which the colour code reads again when a cell is drawn.
 * Drawing enters at GetItemMetrics, which fetches the grid's text colour into m_clrText, recolours
 * the side and status cells and hands over to one of two base calculations, chosen by
 * m_bTradeReport. Cell texts are set at construction, so a later change to the order reaches the
 * colours but not the texts.
 */
#include "trade/records/QuickOverseasAuthQuery.h"

#include "base/TextUtil.h"
#include "outside/muTrade/Order.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "trade/records/QuickRecCells.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/QuickRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CQuickOverseasAuthQuery, CStockTradeRec)

namespace {

// Positions in the constructor's AddItem sequence, counted from 0: the side text is the fourth
// cell, the message the tenth. Adding or moving a cell before them means changing these too.
const int kSideItem = 3;
const int kStatusItem = 9;
const UINT kMarketPrice = 37229;
const UINT kNoPrice = 39128;
const char kNoValue[] = "--";

// Order type 10 is tested first, so it shows the kNoPrice text even when the price type is 4;
// m_dPrice is shown when neither test holds.
CXTPReportRecordItem* PriceCell(const COrder& order)
{
    if (order.m_nOrderType == 10)
        return new CQuickRecordItemNumber(LoadResString(kNoPrice), TRUE);
    if (order.m_nPriceType == 4)
        return new CReportRecordItemNumber(LoadResString(kMarketPrice), -1, CString(), CString(), 0);
    return new CQuickRecordItemNumber(order.m_dPrice, CStockTradeRec::GetPriceFormat(order.m_nPriceDecimals), TRUE);
}

}

CQuickOverseasAuthQuery::CQuickOverseasAuthQuery() = default;

CQuickOverseasAuthQuery::CQuickOverseasAuthQuery(
    BOOL bChecked, std::unique_ptr<CRowCmdLinkArray> pButtons, std::unique_ptr<COrder> pOrder, BOOL bTradeReport)
    : m_bTradeReport(bTradeReport)
{
    COrder* p = pOrder.release();
    const COrder& order = *p;
    // The box can be ticked when bit 0 or bit 3 of the flags is set: 0x8 allows it, 0x6 does not.
    AddItem(new CMutRecItemCheck(bChecked, CString()))->SetEditable((order.m_dwFlags2 & 0x9) != 0);
    // A null pButtons is replaced by an empty array, so the cell is still added and the item
    // positions hold.
    AddItem(new CQuickRecItemButton(pButtons != nullptr ? pButtons.release() : new CRowCmdLinkArray, 19));
    const CString strSymbol = order.FormatSymbolString(1);
    AddItem(new CReportRecordItemProdID(strSymbol, CString()))->SetTooltip(strSymbol);
    SetQuickSideColor(AddItem(new CXTPReportRecordItemText(QuickOverseasSideText(order))), order.m_nBS);
    AddItem(PriceCell(order));
    AddItem(NewQuickVolumeCell(order.m_nQty, order));
    AddItem(NewQuickVolumeCell(order.m_nMatchQty, order));
    AddItem(NewQuickVolumeCell(order.m_nCancelQty, order));
    // The fill price takes the price's decimals.
    if (order.m_dMatchPrice > 0)
        AddItem(new CQuickRecordItemNumber(order.m_dMatchPrice, GetPriceFormat(order.m_nPriceDecimals), TRUE));
    else
        AddItem(new CReportRecordItemNumber(CString(kNoValue), -1, CString(), CString(), 0));
    AddItem(NewQuickMessageCell(order));
    AddItem(NewQuickTimeCell(order.m_tOrderTime, "%H:%M:%S"));
    AddItem(new CXTPReportRecordItemText(order.m_strMarketName));
    AddItem(new CXTPReportRecordItemText(order.m_strCurrencyName));
    // The panes read the price kind back from this cell when they place a new row.
    AddItem(new CXTPReportRecordItemNumber(order.m_nPriceType));
    AddItem(new CXTPReportRecordItemText(order.m_strOrderNo.IsEmpty() ? order.m_strOrderSeq : order.m_strOrderNo));
    AddItem(new CXTPReportRecordItemText(order.m_strSourceText));
    SetOrder(p);
}

void CQuickOverseasAuthQuery::UpdateCellColors(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, int nColumn)
{
    UpdateQuickOrderColors(this, pDrawArgs, nColumn, m_bTradeReport, m_clrText, kSideItem, kStatusItem);
}

void CQuickOverseasAuthQuery::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (pDrawArgs == NULL || pItemMetrics == NULL)
        return;
    // Comes before the colouring, which passes m_clrText on for the status cell.
    TakeQuickTextColor(pDrawArgs, m_clrText);
    UpdateCellColors(pDrawArgs, pDrawArgs->pColumn != NULL ? pDrawArgs->pColumn->GetItemIndex() : -1);
    if (m_bTradeReport)
        CalcItemMetrics(pDrawArgs, pItemMetrics);
    else
        CalcItemMetricsColorSet(pDrawArgs, pItemMetrics);
}
