/*
 * Draws stock fills through a record with seven empty text cells. GetItemMetrics chooses the kind
 * of pane by m_bTradeReport, PaneColumnText fetches the drawn row's fill from the pane's match
 * provider into the scratch order m_pOrder, and FormatColumnText builds the column's text and sets
 * cell colours. The scratch order is refreshed when the provider's stamp differs from the last one
 * taken, and the row's destructor deletes it.
 */
#include "trade/records/QuickStockMatchQuery.h"

#include "base/TextUtil.h"
#include "base/OrderKindText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muTrade/TradeUnitConverter.h"
#include "panes/reports/QuickReportPane.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportProvider.h"
#include "panes/reports/TradeReportPane.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "platform/kit/XTPReportRow.h"
#include "trade/records/QuickRecCells.h"

IMPLEMENT_DYNAMIC(CQuickStockMatchQuery, CStockTradeRec)

namespace {

// Must agree with the cases of FormatColumnText, 0 to 6: the constructors add this many cells, and
// the side case colours the cell at kSideColumn.
const int kColumns = 7;
const int kSideColumn = 3;
// The small volume unit word.
const UINT kSmallUnit = 37274;

void AddTextCells(CStockTradeRec& row)
{
    for (int i = 0; i < kColumns; ++i)
        row.AddItem(new CXTPReportRecordItemText(CString()));
}

// The volume suffix: the small unit word for a product traded in lots,
// the product's own small unit where a converter names one.
CString VolumeSuffix(const COrder& order)
{
    if (order.GetVolUnitType() != 1)
        return CString();
    if (const CTradeUnitConverter* pConverter = DealMgr()->GetTradeUnitConverter(order.m_strSymbol))
        return pConverter->GetQuerySmallUnit();
    return LoadResString(kSmallUnit);
}

} // namespace

CQuickStockMatchQuery::CQuickStockMatchQuery()
{
    AddTextCells(*this);
}

CQuickStockMatchQuery::CQuickStockMatchQuery(std::unique_ptr<COrder> pOrder, BOOL bTradeReport)
    : m_bTradeReport(bTradeReport)
{
    AddTextCells(*this);
    SetOrder(pOrder.release());
}

CQuickStockMatchQuery::~CQuickStockMatchQuery()
{
    // The row owns the order it was built with; deleting that order elsewhere too would free it
    // twice.
    delete m_pOrder;
}

CString CQuickStockMatchQuery::FormatColumnText(COrder* pOrder, int nColumn)
{
    if (pOrder == NULL)
        return CString();
    // Reset for each cell drawn, since the same cell objects can serve row after row; the side
    // case below replaces the black.
    if (m_bTradeReport)
        if (CXTPReportRecordItem* pItem = GetItem(nColumn))
            pItem->SetTextColor(0);
    // The volume column divides by this, so a unit of 0 or less is replaced by 1.
    const int nUnit = pOrder->GetVolUnit() > 0 ? pOrder->GetVolUnit() : 1;
    CString strText;
    switch (nColumn) {
    case 0:
        return pOrder->m_strOrderNo.IsEmpty() ? pOrder->m_strOrderSeq : pOrder->m_strOrderNo;
    case 1:
        return COrderUtil::FormatTTString(pOrder->m_nTradeType);
    case 2:
        // Format 0 is tested for emptiness, but format 1 is what the cell shows.
        return pOrder->FormatSymbolString(0).IsEmpty() ? CString() : pOrder->FormatSymbolString(1);
    case kSideColumn:
        if (CXTPReportRecordItem* pItem = GetItem(nColumn))
            pItem->SetTextColor(GetColor(pOrder->m_nBS == 'B' ? 0 : pOrder->m_nBS == 'S' ? 1 : 5));
        return GetOrderSideText(pOrder, 7);
    case 4:
        // The price is first written with six decimals, then ConvertNumber gets that text and the
        // wanted number of decimals; a setting of -1 is passed as 2.
        strText.Format("%f", pOrder->m_dPrice);
        return COrderUtil::ConvertNumber(strText, QuickPriceDecimals(pOrder->m_nPriceDecimals));
    case 5:
        // 3500 at a unit of 1000 shows 3 and the suffix, the remainder being dropped.
        strText.Format("%d%s", pOrder->m_nQty / nUnit, (LPCTSTR)VolumeSuffix(*pOrder));
        return strText;
    case 6:
        // A time of 0 or less is blank; milliseconds keep three digits, so 42 is written .042.
        if (pOrder->m_tmTime3.GetTime().GetTime() <= 0)
            return CString();
        strText.Format("%s.%03d", (LPCTSTR)pOrder->m_tmTime3.GetTime().Format("%H:%M:%S"), pOrder->m_tmTime3.GetMillis());
        return strText;
    default:
        return CString();
    }
}

CString CQuickStockMatchQuery::PaneColumnText(CReportPaneDlg* pPane, CXTPReportRow* pRow, int nItem)
{
    if (pPane == NULL || pRow == NULL || pPane->GetImpl() == NULL)
        return CString();
    CQuickReportProvider* pFills = pPane->GetImpl()->GetMatchProvider();
    if (pFills == NULL || m_pOrder == NULL)
        return FormatColumnText(NULL, nItem);
    unsigned long long nStamp = 0;
    const COrder& order = pFills->HeldOrder(pRow->GetIndex(), nStamp);
    // One copy serves the cells of a drawn row as long as the stamp stays the same. The first draw
    // copies too, unless the stamp is 0, which is the field's starting value.
    if (nStamp != m_nOrderStamp) {
        *m_pOrder = order;
        m_nOrderStamp = nStamp;
    }
    return FormatColumnText(m_pOrder, nItem);
}

CString CQuickStockMatchQuery::GetTradeReportColumnText(CTradeReportPane* pPane, CXTPReportRow* pRow, int nItem)
{
    return PaneColumnText(pPane, pRow, nItem);
}

CString CQuickStockMatchQuery::GetQuickReportColumnText(CQuickReportPane* pPane, CXTPReportRow* pRow, int nItem)
{
    return PaneColumnText(pPane, pRow, nItem);
}

void CQuickStockMatchQuery::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (pDrawArgs == NULL || pDrawArgs->pRow == NULL || pItemMetrics == NULL)
        return;
    // A virtual list's drawn record is this template, whose mark the panes
    // never set: its rows are drawn unselected.
    auto* pRecord = dynamic_cast<CStockTradeRec*>(pDrawArgs->pRow->GetRecord());
    pDrawArgs->pRow->SetSelected(pRecord != NULL && pRecord->IsMarked());
    CWnd* pParent = pDrawArgs->pControl != NULL ? pDrawArgs->pControl->GetParent() : NULL;
    // By the column's item: the panes move columns to the user's order.
    const int nColumn = pDrawArgs->pColumn != NULL ? pDrawArgs->pColumn->GetItemIndex() : -1;
    // The cast gives NULL when the grid sits in a window of another class, and PaneColumnText
    // answers a NULL pane with empty text. The text is made before the metrics are calculated
    // because formatting also sets cell colours.
    if (m_bTradeReport)
        pItemMetrics->strText = GetTradeReportColumnText(dynamic_cast<CTradeReportPane*>(pParent), pDrawArgs->pRow, nColumn);
    else
        pItemMetrics->strText = GetQuickReportColumnText(dynamic_cast<CQuickReportPane*>(pParent), pDrawArgs->pRow, nColumn);
    if (m_bTradeReport)
        CalcItemMetrics(pDrawArgs, pItemMetrics);
    else
        CalcItemMetricsColorSet(pDrawArgs, pItemMetrics);
}
