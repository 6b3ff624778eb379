// The navigator/help pane of a main window (pane 6704) on the kit's docking
// panes: its widths and whether its caption may hide it.
#pragma once

#include "platform/kit.h"

class CKWPane : public CXTPDockingPane {
    DECLARE_DYNCREATE(CKWPane)
public:
    CKWPane();

    // The width each layout offers becomes the pane's ideal width first.
    void OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout) override;

    int m_nMinWidth;
    int m_nLastWidth;
    // While set, loading and saving the dialog's state is skipped and told done.
    BOOL m_bSkipStateExchange;
    BYTE m_bHideAllowed;
};
