/*
 * Builds a row of seventeen cells for one order and, for a combination, a child row of the same
 * length. The order is attached after the cells and before AddLegRow, which reads it through
 * GetOrder; both rows then share that one pointer. At drawing time GetItemMetrics passes the text
 * colour through m_clrText to UpdateCellColors and then picks the base metrics that suit the pane.
 */
#include "trade/records/QuickFutOptAuthQuery.h"

#include "base/TextUtil.h"
#include "base/OrderKindText.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "trade/records/QuickRecCells.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/QuickRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CQuickFutOptAuthQuery, CStockTradeRec)

namespace {

// Positions count from 0 in the order the constructor adds its cells: the side is the fifth and
// the message cell the eleventh. Adding or moving a cell means changing these numbers, and the
// symbol's 3 in AddLegRow, as well.
const int kSideItem = 4;
const int kStatusItem = 10;
const int kItems = 17;
const UINT kMarketPrice = 37229;
const char kNoValue[] = "--";

BOOL IsCombination(const COrder& order)
{
    return order.m_nTradeType == MUT_TT_OPTION_COMBO || order.m_nTradeType == MUT_TT_FUTURES_COMBO;
}

}

CQuickFutOptAuthQuery::CQuickFutOptAuthQuery() = default;

CQuickFutOptAuthQuery::CQuickFutOptAuthQuery(
    BOOL bChecked, std::unique_ptr<CRowCmdLinkArray> pButtons, std::unique_ptr<COrder> pOrder, BOOL bTradeReport)
    : m_bTradeReport(bTradeReport)
{
    // From here no smart pointer holds the order, and the row's destructor here doesn't free it.
    COrder* p = pOrder.release();
    const COrder& order = *p;
    // An order that has no number yet is shown by its sequence text.
    AddItem(new CXTPReportRecordItemText(order.m_strOrderNo.IsEmpty() ? order.m_strOrderSeq : order.m_strOrderNo));
    // Either bit 0x1 or bit 0x8 makes the check box editable: flags of 0x8 do, flags of 0x6 don't.
    AddItem(new CMutRecItemCheck(bChecked, CString()))->SetEditable((order.m_dwFlags2 & 0x9) != 0);
    AddItem(new CQuickRecItemButton(pButtons != nullptr ? pButtons.release() : new CRowCmdLinkArray, 19));
    const CString strSymbol = order.FormatSymbolString(0);
    AddItem(new CReportRecordItemProdID(strSymbol.IsEmpty() ? order.m_strSymbol : strSymbol, CString()))
        ->SetTooltip(order.FormatSymbolString(1));
    SetQuickSideColor(AddItem(new CXTPReportRecordItemText(GetLegSideText(p, order.m_nBS, 7))), order.m_nBS);
    // The market price word needs both type 4 and a zero price; type 4 with a price set still
    // shows the number.
    if (order.m_nPriceType == 4 && order.m_dPrice == 0)
        AddItem(new CQuickRecordItemNumber(LoadResString(kMarketPrice), TRUE));
    else
        AddItem(new CQuickRecordItemNumber(order.m_dPrice, GetPriceFormat(order.m_nPriceDecimals), TRUE));
    AddItem(NewQuickVolumeCell(order.m_nQty, order));
    // What is left after cancelling: 10 ordered and 3 cancelled show 7.
    AddItem(NewQuickVolumeCell(order.m_nQty - order.m_nCancelQty, order));
    // Nothing filled yet shows "--" rather than 0.
    if (order.m_nMatchQty < 1)
        AddItem(new CXTPReportRecordItemText(kNoValue));
    else
        AddItem(NewQuickVolumeCell(order.m_nMatchQty, order));
    if (order.m_dMatchPrice > 0)
        AddItem(new CQuickRecordItemNumber(order.m_dMatchPrice, GetPriceFormat(order.m_nMatchDecimals), TRUE));
    else
        AddItem(new CQuickRecordItemNumber(CString(kNoValue), TRUE));
    AddItem(NewQuickMessageCell(order));
    AddItem(NewQuickTimeCell(order.m_tOrderTime, "%H:%M:%S"));
    AddItem(NewQuickVolumeCell(order.m_nCancelQty, order));
    AddItem(NewQuickTimeCell(order.m_tTime2, "%H:%M:%S"));
    AddItem(NewQuickTimeCell(order.m_tOrderDate, "%Y/%m/%d"));
    AddItem(new CXTPReportRecordItemText(QuickSourceName(order)));
    AddItem(NewQuickDetailCell());
    SetOrder(p);
    AddLegRow(bTradeReport);
}

// Can be called only once the order is attached; a row without an order, or without a child list,
// gets no leg.
BOOL CQuickFutOptAuthQuery::AddLegRow(BOOL bTradeReport)
{
    COrder* pOrder = GetOrder();
    if (pOrder == NULL || !IsCombination(*pOrder) || GetChilds() == NULL)
        return FALSE;
    auto* pLeg = new CQuickFutOptAuthQuery;
    pLeg->m_bTradeReport = bTradeReport;
    pLeg->SetOrder(pOrder);
    CString strSymbol;
    CString strDisp;
    // ConvertSymbol fills strSymbol and strDisp, which the shown text and the tooltip below are
    // both made from.
    COrderUtil::ConvertSymbol(pOrder->m_strSymbol2, pOrder->m_nDeal, strSymbol, strDisp);
    const CString strShown = COrderUtil::FormatSymbolString(strSymbol, strDisp, 0);
    // The leg row gets all seventeen cells, blank except symbol and side, so that its columns line
    // up with the parent's.
    for (int i = 0; i < kItems; ++i) {
        if (i == 3)
            pLeg->AddItem(new CReportRecordItemProdID(strShown.IsEmpty() ? strSymbol : strShown, CString()))
                ->SetTooltip(COrderUtil::FormatSymbolString(strSymbol, strDisp, 1));
        else if (i == kSideItem)
            SetQuickSideColor(pLeg->AddItem(new CXTPReportRecordItemText(GetLegSideText(pOrder, pOrder->m_cSide2, 7))),
                pOrder->m_cSide2);
        else
            pLeg->AddItem(new CXTPReportRecordItem);
    }
    GetChilds()->Add(pLeg);
    return TRUE;
}

COLORREF CQuickFutOptAuthQuery::GetSideColor()
{
    const COrder* pOrder = GetOrder();
    if (pOrder == NULL || !IsCombination(*pOrder))
        return CStockTradeRec::GetSideColor();
    // Colour 39 stands for a buying second leg, 40 for a selling one and 4 for any other side.
    return GetColor(pOrder->m_cSide2 == 'B' ? 39 : pOrder->m_cSide2 == 'S' ? 40 : 4);
}

void CQuickFutOptAuthQuery::UpdateCellColors(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, int nColumn)
{
    UpdateQuickOrderColors(this, pDrawArgs, nColumn, m_bTradeReport, m_clrText, kSideItem, kStatusItem);
}

void CQuickFutOptAuthQuery::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (pDrawArgs == NULL || pItemMetrics == NULL)
        return;
    // The text colour is taken before UpdateCellColors runs, because that call passes m_clrText
    // on.
    TakeQuickTextColor(pDrawArgs, m_clrText);
    // Without a column the index is -1, which matches neither the side nor the status cell.
    UpdateCellColors(pDrawArgs, pDrawArgs->pColumn != NULL ? pDrawArgs->pColumn->GetItemIndex() : -1);
    if (m_bTradeReport)
        CalcItemMetrics(pDrawArgs, pItemMetrics);
    else
        CalcItemMetricsColorSet(pDrawArgs, pItemMetrics);
}
