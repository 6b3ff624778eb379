// CQuickSortColumn: a sortable column of a quick report list and the key an
// order gives it, so that a list's sorting is its table of columns; and the
// sort values and column keys the lists share.
#pragma once

#include "panes/reports/QuickReportProviders.h"

#include <span>

class COrder;

CQuickReportSortValue SortNothing();
CQuickReportSortValue SortText(const CString& strText);
CQuickReportSortValue SortNumber(double dValue);

// The column keys more than one list has.
CQuickReportSortValue SortAccount(const COrder& order);
CQuickReportSortValue SortOrderType(const COrder& order);
CQuickReportSortValue SortSymbol(const COrder& order);
CQuickReportSortValue SortTradeType(const COrder& order);
CQuickReportSortValue SortPrice(const COrder& order);
CQuickReportSortValue SortQty(const COrder& order);
// The order time with its milliseconds; nothing without a time.
CQuickReportSortValue SortTime(const COrder& order);
CQuickReportSortValue SortSide(const COrder& order);

struct CQuickSortColumn {
    int nItem;
    CQuickReportSortValue (*pKey)(const COrder& order);
};

// The key of item nItem by the columns; nothing for an item they have not.
CQuickReportSortValue SortKeyOf(std::span<const CQuickSortColumn> columns, const COrder& order, int nItem);
