/*
 * Makes the sort keys of list columns from an order's raw values, not from its shown texts;
 * SortKeyOf picks the key function from a list's column table.
 */
#include "panes/reports/QuickSortColumn.h"

#include "outside/muTrade/Order.h"

CQuickReportSortValue SortNothing()
{
    return {};
}

CQuickReportSortValue SortText(const CString& strText)
{
    return {1, strText, 0};
}

CQuickReportSortValue SortNumber(double dValue)
{
    return {2, CString(), dValue};
}

CQuickReportSortValue SortAccount(const COrder& order)
{
    return SortText(order.m_strAccountName.IsEmpty() ? order.GetAccount() : order.m_strAccountName);
}

CQuickReportSortValue SortOrderType(const COrder& order)
{
    return SortNumber(order.GetOrderType());
}

CQuickReportSortValue SortSymbol(const COrder& order)
{
    return SortText(order.GetSymbol());
}

CQuickReportSortValue SortTradeType(const COrder& order)
{
    return SortNumber(order.GetTradeType());
}

CQuickReportSortValue SortPrice(const COrder& order)
{
    // An order without a price of its own has 0 here and sorts as that number.
    return SortNumber(order.m_dPrice);
}

CQuickReportSortValue SortQty(const COrder& order)
{
    return SortNumber(order.m_nQty);
}

CQuickReportSortValue SortTime(const COrder& order)
{
    const time_t tTime = order.m_tmTime3.GetTime().GetTime();
    // Unlike QuickRowSequence this includes the date: second 1700000000 with 250 ms gives
    // 1700000000250, which a double holds exactly.
    return tTime > 0 ? SortNumber(static_cast<double>(tTime) * 1000 + order.m_tmTime3.GetMillis()) : SortNothing();
}

CQuickReportSortValue SortSide(const COrder& order)
{
    // Sorts by character code, so 'B' (66) comes before 'S' (83).
    return SortNumber(order.GetSide());
}

CQuickReportSortValue SortKeyOf(std::span<const CQuickSortColumn> columns, const COrder& order, int nItem)
{
    // The first entry for an item wins. An unknown item gives all orders the same empty key.
    for (const CQuickSortColumn& column : columns)
        if (column.nItem == nItem)
            return column.pKey(order);
    return SortNothing();
}
