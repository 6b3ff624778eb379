// The command bars of every main window: the tool bars' context menu is the
// program's own.
#pragma once

#include "platform/kit.h"

class CMUBarsMgr : public CXTPCommandBars {
    DECLARE_DYNCREATE(CMUBarsMgr)
public:
    void ContextMenu(CXTPToolBar* pToolBar, CPoint point) override;
    // The controls the bar's row left out, cloned for good into its expand popup.
    void GetHiddenControls(CXTPToolBar* pToolBar, CXTPPopupBar* pExpandBar) override;
};
