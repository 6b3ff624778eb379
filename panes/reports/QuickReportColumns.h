// The column tables of the report panes' lists, one per kind (0 stock,
// 1 futures and options, 2 Hong Kong) and list; both report panes build
// their lists' columns from them.
#pragma once

#include "trade/viewbase/MutReportCtrl.h"

#include <vector>

struct CQuickReportColumnTable {
    const COLUMNDESC* pColumns;
    int nCount;
};

CQuickReportColumnTable QuickReportColumns(int nKind, BOOL bMatches);

// The order list's columns in the order of the ids given, each shown (or,
// with bTableVisibility, as its table row says); the others after them as
// they were.
void ArrangeColumnsByList(CXTPReportControl* pReport, const std::vector<int>& ids, const COLUMNDESC* pTable, int nTableCount,
    BOOL bTableVisibility);
// The columns in table order with the table's visibility; hidden lists the
// ids forced hidden.
void ArrangeColumnsByTable(CXTPReportControl* pReport, const COLUMNDESC* pTable, int nTableCount, const std::vector<int>& hidden);
void ShowColumns(CXTPReportControl* pReport, const std::vector<int>& ids, BOOL bShow);
