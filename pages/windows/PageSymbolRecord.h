// A symbol a pane picked, as the page view hands it on.
#pragma once

#include "platform/afx.h"

class CWnd;

struct CPageSymbolRecord {
    const CString* pSymbol = NULL;
    // NULL: the active pane window.
    CWnd* pSender = NULL;
    // For the main window's active view alone.
    BOOL bToMainView = FALSE;
    // For the active pane and the panes of its sync group.
    BOOL bToSyncGroup = FALSE;
    // Recorded in place of the symbol when not empty.
    CString strText;
    // The pane's word on the pick: 1 a double click.
    int nArg = 0;
    // The page's sync flag of the pane.
    BYTE bFlag = 0;
};
