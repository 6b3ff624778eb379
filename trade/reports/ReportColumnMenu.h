// The header menu of an account report grid: show all or hide all offered
// columns (499), one item per offered column (500 + position), and fit the
// widths (498). Positions in excluded are never offered nor changed.
#pragma once

#include "platform/kit.h"

#include <set>

class CAuthMatchReportCtrl;

#define ID_REPORT_FITCOLUMNS 498
#define ID_REPORT_ALLCOLUMNS 499
#define ID_REPORT_COLUMN_FIRST 500

// *pResult TRUE when a choice changed the grid, FALSE when the menu was
// dismissed; the window then keeps the new layout.
void ShowColumnMenu(NMHDR* pNotifyStruct, BOOL* pResult, CAuthMatchReportCtrl* pReport, const std::set<int>& excluded);
