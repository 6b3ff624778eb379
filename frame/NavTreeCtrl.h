// The navigator's one tree. Folders open and close by their image (the tree
// has no buttons): images 0/1 open/closed and 2 a leaf, 7/8/9 the symbol
// tab's set. Double clicks are swallowed and only the arrows walk the tree.
#pragma once

#include "platform/mfc/TreeCtrl.h"

#define NAVIMAGE_OPEN 0
#define NAVIMAGE_CLOSED 1
#define NAVIMAGE_LEAF 2
#define NAVIMAGE_OPEN2 7
#define NAVIMAGE_CLOSED2 8
#define NAVIMAGE_LEAF2 9

class CNavTreeCtrl : public CTreeCtrl {
public:
    CNavTreeCtrl() = default;

    // The kind of the tab shown; -1 outside the visible kinds.
    int m_nKind = 0;

    // The click on an item's icon or label: an open folder closes, a closed one opens.
    void ToggleItem(HTREEITEM hItem);
    void OnNavKey(UINT nChar);

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    // FALSE off any item: the default handling runs.
    BOOL ClickItem(CPoint point);
    void CloseItem(HTREEITEM hItem, int nImage);
    void OpenItem(HTREEITEM hItem, int nImage);
    int ImageOf(HTREEITEM hItem) const;
    // The lowest open descendant shown last, for Up onto an open folder.
    HTREEITEM LastShown(HTREEITEM hFolder) const;
};
