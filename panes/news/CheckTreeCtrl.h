// CCheckTreeCtrl: a two-level tree with tri-state check marks. Checking an
// item checks or clears its children, a parent shows whether all, some or
// none of its children are checked, and the owner hears of every change:
// WM_LBUTTONDOWN with the control's id and whether anything is checked.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ImageList.h"
#include "platform/mfc/TreeCtrl.h"

enum : int {
    CHECKTREE_NONE = 0,
    CHECKTREE_ALL = 1,
    CHECKTREE_SOME = 2,
};

class CCheckTreeCtrl : public CTreeCtrl {
public:
    CCheckTreeCtrl() = default;

    // The three check images of bitmap 30996; call once the control exists.
    BOOL InitImages();
    // Every item gets the image and loses its check.
    void SetAllItems(int nImage);
    int GetCheckImage(HTREEITEM hItem) const;
    void Toggle(HTREEITEM hItem);
    BOOL IsAnyChecked() const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;

    afx_msg void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void SetState(HTREEITEM hItem, int nState);
    void UpdateParent(HTREEITEM hParent);

    CImageList m_images;
};
