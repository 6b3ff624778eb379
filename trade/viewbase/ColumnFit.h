// Fitting columns to their contents: the report grids of the account views
// and their small list controls.
#pragma once

class CXTListCtrl;
class CXTPReportControl;

// Widens, never narrows, each captioned column to the widest caption of its
// cells in the top-level rows, numbers measured as they are formatted.
void AutoSizeReportColumns(CXTPReportControl* pReport);
// Each captioned column becomes as wide as its header or widest cell text,
// in the regular font, plus a margin; a column without caption is left.
void AutoFitListColumns(CXTListCtrl* pList);
