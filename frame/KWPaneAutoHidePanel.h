// The auto-hide side of the main window's panes takes no room: its strip has
// no thickness, and a pane hidden into it stays slid back.
#pragma once

#include "platform/kit.h"

class CKWPaneAutoHidePanel : public CXTPDockingPaneAutoHidePanel {
    DECLARE_DYNCREATE(CKWPaneAutoHidePanel)
public:
    void OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout) override;
};
