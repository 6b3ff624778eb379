/*
 * Compares order rows by small ranks instead of by the raw codes in the orders. Both Compare
 * methods let CompareWithTotalRow decide first, then fetch the two orders through their records
 * and compare ranks with Order3. A tie on the first rank falls through to the side, except for
 * sort kind 2.
 */
#include "trade/viewbase/ReportRecordTypeSortItem.h"

#include "outside/muTrade/Order.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCol.h"

IMPLEMENT_DYNAMIC(CQuickRecordItemType, CMutBaseRecItemText)
IMPLEMENT_DYNAMIC(CReportRecordTypeSortItem, CMutBaseRecItemText)

namespace {

int Order3(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// The rank swaps codes 1 and 2, so ascending order is 0, 2, 1. Code 9 comes last with
// bWithForeign; otherwise it shares -1 with unknown codes and sorts first.
int TradeTypeRank(int nTradeType, BOOL bWithForeign)
{
    switch (nTradeType) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 1;
    case 9:
        return bWithForeign ? 9 : -1;
    default:
        return -1;
    }
}

int SideRank(int nBS)
{
    return nBS == 'B' ? 0 : nBS == 'S' ? 1 : -1;
}

int OrderTypeRank(int nOrderType)
{
    if (nOrderType == 0)
        return 0;
    if (nOrderType == 1 || nOrderType == 3 || nOrderType == 5)
        return 1;
    if (nOrderType == 2 || nOrderType == 4 || nOrderType == 6)
        return 2;
    return -1;
}

}

CQuickRecordItemType::CQuickRecordItemType(CString strText) : CMutBaseRecItemText(strText) { }

int CQuickRecordItemType::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    BOOL bDecided = FALSE;
    int nResult = CompareWithTotalRow(pColumn, pItem, bDecided);
    if (bDecided)
        return nResult;
    COrder* pMine = CStockTradeRec::OrderOfItem(this);
    COrder* pOther = CStockTradeRec::OrderOfItem(pItem);
    // A row without an order ties with every other row that gets this far.
    if (pMine == NULL || pOther == NULL)
        return 0;
    nResult = Order3(TradeTypeRank(pMine->m_nTradeType, FALSE), TradeTypeRank(pOther->m_nTradeType, FALSE));
    return nResult != 0 ? nResult : Order3(SideRank(pMine->m_nBS), SideRank(pOther->m_nBS));
}

CReportRecordTypeSortItem::CReportRecordTypeSortItem(CString strText) : CMutBaseRecItemText(strText) { }

int CReportRecordTypeSortItem::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    BOOL bDecided = FALSE;
    int nResult = CompareWithTotalRow(pColumn, pItem, bDecided);
    if (bDecided)
        return nResult;
    auto* pMutColumn = dynamic_cast<CMutReportCol*>(pColumn);
    int nKind = pMutColumn != NULL ? pMutColumn->GetSortKind() : 0;
    // Other sort kinds, and columns that are not CMutReportCol, use the base text comparison and
    // need no orders.
    if (nKind != 1 && nKind != 2)
        return CMutBaseRecItemText::Compare(pColumn, pItem);
    COrder* pMine = CStockTradeRec::OrderOfItem(this);
    COrder* pOther = CStockTradeRec::OrderOfItem(pItem);
    if (pMine == NULL || pOther == NULL)
        return 0;
    if (nKind == 2)
        return Order3(TradeTypeRank(pMine->m_nTradeType, TRUE), TradeTypeRank(pOther->m_nTradeType, TRUE));
    nResult = Order3(OrderTypeRank(pMine->m_nOrderType), OrderTypeRank(pOther->m_nOrderType));
    // The raw side codes are compared here, not SideRank; 'B' is still below 'S'.
    return nResult != 0 ? nResult : Order3(pMine->m_nBS, pOther->m_nBS);
}
