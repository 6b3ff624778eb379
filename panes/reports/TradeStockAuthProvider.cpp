/*
 * Supplies sort keys for the stock orders of the trade report. Items 7, 13 and 16 are handled
 * apart, and the rest is left to CQuickStockAuthProvider.
 */
#include "panes/reports/QuickReportProviders.h"

#include "panes/reports/QuickSortColumn.h"
#include "trade/records/StockTradeRec.h"

CQuickReportSortValue CTradeStockAuthProvider::GetSortKey(const COrder& order, int nItem) const
{
    switch (nItem) {
    case 7:
        // An order priced 0 sorts by its price type text; with any other price the base class
        // supplies the key.
        if (order.GetPrice() == 0)
            return SortText(GetPriceTypeText(order.GetTradeType(), order.GetPriceType()));
        break;
    case 13:
        return SortNumber(static_cast<double>(order.m_tOrderTime));
    case 16:
        return SortNumber(static_cast<double>(order.m_tOrderDate));
    default:
        break;
    }
    return CQuickStockAuthProvider::GetSortKey(order, nItem);
}

BOOL CTradeStockAuthProvider::GetRecordSortKey(const BYTE* pRecord, int nItem, CQuickReportSortKey& key) const
{
    // These keys are the imported order's.
    if (nItem == 7 || nItem == 13 || nItem == 16)
        return FALSE;
    return CQuickStockAuthProvider::GetRecordSortKey(pRecord, nItem, key);
}

void CTradeStockAuthProvider::ShowReportedOrders()
{
    // Scrolls to the first row before the rows are rebuilt.
    m_pReport->SetTopRow(0);
    m_pReport->Populate();
}
