// CPopupMenuButton: a kit button with a drop-down arrow that owns a menu;
// each item may name a member function of the owner that it runs.
#pragma once

#include "platform/kit/XTButton.h"
#include "platform/mfc.h"

#include <map>

class CPopupMenuButton : public CXTButton {
public:
    using MenuCallback = void (CWnd::*)();

    BOOL AppendMenu(UINT nFlags, UINT nID, LPCTSTR pszText);
    UINT CheckMenuItem(UINT nID, UINT nCheck);
    void SetMenuCallback(UINT nID, MenuCallback pfn);
    // Every item and callback goes.
    void ClearMenu();
    // The chosen id, 0 for none; a chosen item with a callback runs it on pTarget.
    UINT TrackMenu(CWnd* pTarget, UINT nFlags, int x, int y, CWnd* pWnd);
    int GetMenuItemCount() const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    CMenu m_menu;
    std::map<UINT, MenuCallback> m_callbacks;
};
