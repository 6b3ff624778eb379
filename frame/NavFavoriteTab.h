// The navigator's favourites (kind 3): the user's Favorite folder, its
// sub-folders opened one per level and the page links in them; a link picked
// opens in the main window as the favourites menu opens it.
#pragma once

#include "frame/NavTab.h"

class CNavFavoriteTab : public CNavTab {
public:
    // The folder listed instead of the user's favourites folder.
    void SetFolder(const CString& strFolder) { m_strFolder = strFolder; }
    BOOL FillTree(CTreeCtrl* pTree) override;
    BOOL OnItemExpanding(NAVNOTIFY* p) override;
    BOOL OnSelChanged(NAVNOTIFY* p) override;
    // The folder joined with the texts from the top item down to hItem; empty
    // without a folder.
    CString FullPathOf(HTREEITEM hItem) const;

protected:
    BOOL GetTabInfo(NAVTABINFO* pInfo) const override;

private:
    CString Folder() const;
    void AddEntries(const CString& strPath, HTREEITEM hParent);

    CTreeCtrl* m_pTree = NULL;
    CString m_strFolder;
};
