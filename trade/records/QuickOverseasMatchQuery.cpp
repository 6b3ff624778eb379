/*
 * Fills eleven cells from one foreign fill, in a fixed sequence, and attaches the fill to the row
 * at the end. The texts and the side colour are set once, in the constructor; drawing runs the
 * base metrics and then copies the record's mark to the grid row's selection. m_bTradeReport is
 * kept for IsTradeReport and does not affect the drawing here.
 */
#include "trade/records/QuickOverseasMatchQuery.h"

#include "outside/muTrade/Order.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "platform/kit/XTPReportRow.h"
#include "trade/records/QuickRecCells.h"
#include "trade/viewbase/QuickRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CQuickOverseasMatchQuery, CStockTradeRec)

CQuickOverseasMatchQuery::CQuickOverseasMatchQuery() = default;

CQuickOverseasMatchQuery::CQuickOverseasMatchQuery(std::unique_ptr<COrder> pOrder, BOOL bTradeReport)
    : m_bTradeReport(bTradeReport)
{
    COrder* pFill = pOrder.release();
    // m_strOrderSeq is shown while the order number is empty.
    AddItem(new CXTPReportRecordItemText(pFill->m_strOrderNo.IsEmpty() ? pFill->m_strOrderSeq : pFill->m_strOrderNo));
    AddItem(new CQuickRecordItemNumber(pFill->m_adExt[0], "%.2f", TRUE));
    const CString strSymbol = pFill->FormatSymbolString(1);
    AddItem(new CReportRecordItemProdID(strSymbol, CString()))->SetTooltip(strSymbol);
    SetQuickSideColor(AddItem(new CXTPReportRecordItemText(QuickOverseasSideText(*pFill))), pFill->m_nBS);
    AddItem(new CQuickRecordItemNumber(pFill->m_dPrice, GetPriceFormat(pFill->m_nPriceDecimals), TRUE));
    // The quantity is shown as it stands, not divided by the volume unit as in the order rows'
    // cells.
    AddItem(new CReportRecordItemNumber(pFill->m_nQty, -1, CString(), CString(), 0));
    AddItem(NewQuickTimeCell(pFill->m_tOrderTime, "%H:%M:%S"));
    AddItem(new CReportRecordItemNumber(pFill->m_adExt[2], "%.2f", -1, CString(), CString(), 0));
    AddItem(new CReportRecordItemNumber(pFill->m_anExt[6], -1, CString(), CString(), 0));
    AddItem(new CXTPReportRecordItemText(pFill->m_strMarketName));
    AddItem(new CXTPReportRecordItemText(pFill->m_strCurrencyName));
    SetOrder(pFill);
}

void CQuickOverseasMatchQuery::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (pDrawArgs == NULL || pItemMetrics == NULL)
        return;
    CalcItemMetrics(pDrawArgs, pItemMetrics);
    // The mark decides, not the grid's own selection: a row selected in the grid but unmarked is
    // set back to unselected when drawn.
    if (pDrawArgs->pRow != NULL)
        pDrawArgs->pRow->SetSelected(IsMarked());
}
