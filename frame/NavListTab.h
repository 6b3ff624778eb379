// The navigator's list tab (kind 1): a list or a group picked becomes the
// active page's symbol list (0x602); a symbol of a list its symbol (0x601).
#pragma once

#include "frame/NavListModel.h"
#include "frame/NavTab.h"

class CNavListTab : public CNavTab {
public:
    BOOL FillTree(CTreeCtrl* pTree) override;
    BOOL OnItemExpanding(NAVNOTIFY* p) override;
    BOOL OnSelChanged(NAVNOTIFY* p) override;
    BOOL OnDataNotify(NAVNOTIFY* p, WPARAM w, LPARAM l) override;
    BOOL OnLoginNotify(NAVNOTIFY* p, WPARAM w, LPARAM l) override;

    CNavListModel& GetModel() { return m_model; }

protected:
    BOOL GetTabInfo(NAVTABINFO* pInfo) const override;

private:
    CNavListModel m_model;
};
