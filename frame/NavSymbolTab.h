// The navigator's symbol tab (kind 0): lists and groups down to single
// symbols. A symbol picked becomes the active page's symbol (0x601); a right
// click on one opens the main window's symbol menu for it.
#pragma once

#include "frame/NavSymbolModel.h"
#include "frame/NavTab.h"

class CNavSymbolTab : public CNavTab {
public:
    BOOL FillTree(CTreeCtrl* pTree) override;
    BOOL OnItemExpanding(NAVNOTIFY* p) override;
    BOOL OnSelChanged(NAVNOTIFY* p) override;
    BOOL OnRClick(NAVNOTIFY* p) override;
    BOOL OnDataNotify(NAVNOTIFY* p, WPARAM w, LPARAM l) override;
    BOOL OnLoginNotify(NAVNOTIFY* p, WPARAM w, LPARAM l) override;

    // The command text the symbol menu's commands read, "symbol|type,list";
    // empty for an item that is no symbol.
    CString SymbolCommandText(CTreeCtrl* pTree, HTREEITEM hItem, CString* pSymbol);

    CNavSymbolModel& GetModel() { return m_model; }

protected:
    BOOL GetTabInfo(NAVTABINFO* pInfo) const override;

private:
    CString SymbolOfItem(CTreeCtrl* pTree, HTREEITEM hItem);

    CNavSymbolModel m_model;
};
