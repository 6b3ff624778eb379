// What the inbox and the communication log dialogs share: the program's icon
// and a report list in place of the template's placeholder control.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

// The program's icon as the window's big and small icon; returns it.
HICON SetProgramIcon(CWnd* pWnd);
// Minimised, the window shows the icon centred; FALSE when it is not minimised.
BOOL PaintIconWhenMinimised(CWnd* pWnd, HICON hIcon);
// The report takes the placeholder's place and id; FALSE when it cannot be made.
BOOL ReplaceWithReport(CWnd* pDlg, UINT nID, CXTPReportControl& report);
// A single-selection list with solid row lines, no column lines and the
// kit's texts for an empty list.
void SetUpReport(CXTPReportControl& report);
// A column that neither moves nor resizes.
CXTPReportColumn* AddFixedColumn(CXTPReportControl& report, int nItem, UINT nCaption, int nWidth, BOOL bAutoSize,
    BOOL bSortable, BOOL bVisible = TRUE);
