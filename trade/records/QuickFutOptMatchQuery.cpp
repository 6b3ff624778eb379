/*
 * Builds a row of seven cells for one fill and, for a combination, a child row for the second leg
 * that shares the same order pointer. Because of that sharing, drawing code can't tell the two
 * rows apart by their order and looks at the row's parent instead. The trade report pane recolours
 * cells at each metrics request, while the other pane uses the colour set.
 */
#include "trade/records/QuickFutOptMatchQuery.h"

#include "base/TextUtil.h"
#include "base/OrderKindText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "platform/kit/XTPReportRow.h"
#include "trade/records/QuickRecCells.h"
#include "trade/viewbase/QuickRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CQuickFutOptMatchQuery, CStockTradeRec)

namespace {

// The side is the fourth cell in both the fill's row and its leg row, so one index serves both.
const int kSideItem = 3;
// The side word alone.
const UINT kSideWordOnly = 2;

// Codes 0 to 3 pick a word from the table, so 1 loads 37277; -1 or 4 gives an empty text instead
// of reading past the table.
CString OpenCloseText(int nOpenClose)
{
    static const UINT kWords[] = {37276, 37277, 37278, 37369};
    return nOpenClose >= 0 && nOpenClose < 4 ? LoadResString(kWords[nOpenClose]) : CString();
}

BOOL IsCombination(const COrder& order)
{
    return order.m_nTradeType == MUT_TT_OPTION_COMBO || order.m_nTradeType == MUT_TT_FUTURES_COMBO;
}

}

CQuickFutOptMatchQuery::CQuickFutOptMatchQuery() = default;

CQuickFutOptMatchQuery::CQuickFutOptMatchQuery(std::unique_ptr<COrder> pOrder, BOOL bTradeReport)
    : m_bTradeReport(bTradeReport)
{
    COrder* pFill = pOrder.release();
    AddItem(new CXTPReportRecordItemText(pFill->m_strOrderNo));
    CXTPReportRecordItem* pSymbol = AddItem(new CReportRecordItemProdID(pFill->FormatSymbolString(0), CString()));
    pSymbol->SetTooltip(pFill->FormatSymbolString(1));
    AddItem(new CXTPReportRecordItemText(OpenCloseText(pFill->m_nOpenClose)));
    SetQuickSideColor(AddItem(new CXTPReportRecordItemText(GetLegSideText(pFill, pFill->m_nBS, kSideWordOnly))), pFill->m_nBS);
    AddItem(new CQuickRecordItemNumber(pFill->m_dPrice, GetPriceFormat(pFill->m_nPriceDecimals), TRUE));
    AddItem(new CReportRecordItemNumber(pFill->m_nMatchQty, -1, CString(), CString(), 0));
    AddItem(NewQuickTimeCell(pFill->m_tOrderTime, "%H:%M:%S"));
    // Must come before AddLegRow, which finds the order through GetOrder and adds nothing without
    // one.
    SetOrder(pFill);
    AddLegRow(bTradeReport);
}

BOOL CQuickFutOptMatchQuery::AddLegRow(BOOL bTradeReport)
{
    COrder* pOrder = GetOrder();
    if (pOrder == NULL || !IsCombination(*pOrder) || GetChilds() == NULL)
        return FALSE;
    auto* pLeg = new CQuickFutOptMatchQuery;
    pLeg->m_bTradeReport = bTradeReport;
    pLeg->SetOrder(pOrder);
    CString strSymbol;
    CString strDisp;
    COrderUtil::ConvertSymbol(pOrder->m_strSymbol2, pOrder->m_nDeal, strSymbol, strDisp);
    // Order number, open or close word and time are blank in the leg row, as the parent already
    // shows them; the blanks keep the seven columns aligned.
    pLeg->AddItem(new CXTPReportRecordItemText(CString()));
    CXTPReportRecordItem* pSymbol
        = pLeg->AddItem(new CReportRecordItemProdID(COrderUtil::FormatSymbolString(strSymbol, strDisp, 0), CString()));
    pSymbol->SetTooltip(COrderUtil::FormatSymbolString(strSymbol, strDisp, 1));
    pLeg->AddItem(new CXTPReportRecordItemText(CString()));
    SetQuickSideColor(
        pLeg->AddItem(new CXTPReportRecordItemText(GetLegSideText(pOrder, pOrder->m_cSide2, kSideWordOnly))), pOrder->m_cSide2);
    // The leg's price is shown with three fixed decimals, unlike the first leg's, which follows
    // m_nPriceDecimals.
    pLeg->AddItem(new CQuickRecordItemNumber(pOrder->m_dPrice1, "%.3f", TRUE));
    pLeg->AddItem(new CReportRecordItemNumber(pOrder->m_nQty2, -1, CString(), CString(), 0));
    pLeg->AddItem(new CXTPReportRecordItemText(CString()));
    GetChilds()->Add(pLeg);
    return TRUE;
}

void CQuickFutOptMatchQuery::UpdateCellColors(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, int nColumn)
{
    COrder* pOrder = GetOrder();
    if (pDrawArgs == NULL || pOrder == NULL)
        return;
    // The reset to colour 0 comes before the side colour is set; the other way round, the side
    // cell would lose its colour when it is the one being drawn.
    if (m_bTradeReport)
        if (CXTPReportRecordItem* pItem = GetItem(nColumn))
            pItem->SetTextColor(0);
    // A row with a parent is the leg row and takes the second side; a top row, or a call without a
    // row, takes the first.
    const BOOL bLeg = pDrawArgs->pRow != NULL && pDrawArgs->pRow->GetParentRow() != NULL;
    // The side cell is coloured on each call, whichever column is being drawn.
    SetQuickSideColor(GetItem(kSideItem), bLeg ? pOrder->m_cSide2 : pOrder->m_nBS);
}

void CQuickFutOptMatchQuery::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (pDrawArgs == NULL || pItemMetrics == NULL)
        return;
    if (m_bTradeReport) {
        UpdateCellColors(pDrawArgs, pDrawArgs->pColumn != NULL ? pDrawArgs->pColumn->GetItemIndex() : -1);
        CalcItemMetrics(pDrawArgs, pItemMetrics);
    } else {
        CalcItemMetricsColorSet(pDrawArgs, pItemMetrics);
    }
    // The row's selected state follows the record's mark in both panes, renewed each time a cell
    // is measured.
    if (pDrawArgs->pRow != NULL)
        pDrawArgs->pRow->SetSelected(IsMarked());
}
