// The navigator's indicators (kind 2): the indicator catalogue by group, one
// group open at a time; an indicator picked goes to the main window as its
// command, which the active chart takes.
#pragma once

#include "frame/NavTab.h"

class CNavIndicatorTab : public CNavTab {
public:
    BOOL FillTree(CTreeCtrl* pTree) override;
    BOOL OnItemExpanding(NAVNOTIFY* p) override;
    BOOL OnSelChanged(NAVNOTIFY* p) override;

protected:
    BOOL GetTabInfo(NAVTABINFO* pInfo) const override;

private:
    static const int m_nGroups[5];
    HTREEITEM m_hOpenGroup = NULL;
};
