// The command bars of every main window: the tool bars' context menu is the
// program's own.
#pragma once

#include "platform/kit.h"

class CMUBarsMgr : public CXTPCommandBars {
    DECLARE_DYNCREATE(CMUBarsMgr)
public:
    void ContextMenu(CXTPToolBar* pToolBar, CPoint point) override;
};
