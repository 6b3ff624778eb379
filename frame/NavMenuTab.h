// The navigator's page menu (kind 4): the menu a web page hands over, as
// folders and items; an item picked shows its address in the active page's
// HTML view, and the page may ask for the item of a code to be selected.
#pragma once

#include "frame/NavTab.h"

#include <map>

namespace pugi {
class xml_node;
}

class CNavMenuTab : public CNavTab {
public:
    BOOL FillTree(CTreeCtrl* pTree) override;
    BOOL OnSelChanged(NAVNOTIFY* p) override;
    BOOL OnItemExpanding(NAVNOTIFY* p) override;
    // 0 shows the menu of pText (the same text, whatever its letter case, is
    // built once), 1 selects the item whose code is written as pText.
    BOOL OnPageMenu(int nAction, CString* pText) override;
    // The texts go; the tree stays until the next menu is built.
    void Reset() override;

    CString GetUrl() const { return m_strUrl; }
    CString GetCode() const { return m_strCode; }

protected:
    BOOL GetTabInfo(NAVTABINFO* pInfo) const override;

private:
    BOOL BuildMenu();
    BOOL AddChildren(const pugi::xml_node& node, HTREEITEM hParent);
    BOOL SelectCode();
    void ClearTree();

    CString m_strUrl;
    CString m_strCode;
    CString m_strXml;
    std::map<int, CString> m_mapUrl;
    std::map<CString, HTREEITEM> m_mapItem;
    CTreeCtrl* m_pTree = NULL;
    BOOL m_bSelecting = FALSE;
};
