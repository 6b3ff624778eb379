// One tab page of the navigator panel: it fills the panel's shared tree and
// answers the tree's notifications while its tab is current.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/ToolTipCtrl.h"
#include "platform/mfc/TreeCtrl.h"

struct NAVNOTIFY {
    CTreeCtrl* pTree;
    // The main window; the pages send their messages to it.
    CWnd* pOwner;
    // NULL for the quote hub's data messages.
    NMHDR* pHdr;
    LRESULT* pResult;
};

// A page's tab: its text (a string id), image and tool-tip text and tool id.
struct NAVTABINFO {
    UINT nTextID;
    int nImage;
    UINT nToolID;
};

class CNavTab {
public:
    virtual ~CNavTab() = default;

    virtual BOOL InsertTab(CTabCtrl* pTabs, int nIndex);
    virtual BOOL AddTabTip(CTabCtrl* pTabs, CToolTipCtrl* pTip, int nPos);
    virtual BOOL FillTree(CTreeCtrl* pTree) = 0;
    virtual BOOL OnSelChanged(NAVNOTIFY* p);
    virtual BOOL OnSelChanging(NAVNOTIFY* p);
    virtual BOOL OnItemExpanding(NAVNOTIFY* p);
    virtual BOOL OnItemExpanded(NAVNOTIFY* p);
    virtual BOOL OnClick(NAVNOTIFY* p);
    virtual BOOL OnRClick(NAVNOTIFY* p);
    virtual BOOL OnDataNotify(NAVNOTIFY* p, WPARAM w, LPARAM l);
    virtual BOOL OnLoginNotify(NAVNOTIFY* p, WPARAM w, LPARAM l);
    virtual BOOL OnPageMenu(int nAction, CString* pText);
    virtual void RemoveTabTip(CTabCtrl* pTabs, CToolTipCtrl* pTip);
    virtual void Reset();

    // An empty-texted child standing for contents loaded on opening.
    static void AddPlaceholder(CTreeCtrl* pTree, HTREEITEM hItem);
    // Image nImage, collapsed with its children dropped, one placeholder again.
    static void CloseFolder(CTreeCtrl* pTree, HTREEITEM hItem, int nImage);

protected:
    // The three tab operations insert and register the tab a page names
    // here; a page without one inserts nothing.
    virtual BOOL GetTabInfo(NAVTABINFO* pInfo) const;
};

// The tree's notification as a tree view notification; NULL for other records.
NMTREEVIEW* NavTreeNotify(NAVNOTIFY* p);
