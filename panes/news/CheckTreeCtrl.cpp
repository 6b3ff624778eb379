/*
 * Flips the mark of a clicked or space-pressed item and brings the items around it into line. An
 * item carries two marks that SetState keeps in step: the image, which holds the three-way state
 * and drives the toggling, and the tree's own check box, which IsAnyChecked reads. Toggle writes
 * the new state to the children, recounts the parent and then reports to the owner window.
 */
#include "panes/news/CheckTreeCtrl.h"

#include "platform/user/Input.h"

namespace {

const UINT kCheckImages = 30996;
const int kImageWidth = 11;
const int kImageGrowth = 3;
const DWORD kTreeStyles = TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_CHECKBOXES;

} // namespace

BEGIN_MESSAGE_MAP(CCheckTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CCheckTreeCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CTreeCtrl::PreCreateWindow(cs))
        return FALSE;
    cs.style |= kTreeStyles;
    return TRUE;
}

void CCheckTreeCtrl::PreSubclassWindow()
{
    // A tree from a dialog template gets the same styles as a created one.
    ModifyStyle(0, kTreeStyles);
    CTreeCtrl::PreSubclassWindow();
}

BOOL CCheckTreeCtrl::InitImages()
{
    // A repeated call drops the earlier list first, because Create needs an object with no handle
    // attached.
    if (m_images.GetSafeHandle() != nullptr)
        m_images.DeleteImageList();
    if (!m_images.Create(kCheckImages, kImageWidth, kImageGrowth, RGB(255, 255, 255)))
        return FALSE;
    SetImageList(&m_images, TVSIL_NORMAL);
    return TRUE;
}

int CCheckTreeCtrl::GetCheckImage(HTREEITEM hItem) const
{
    int nImage = CHECKTREE_NONE;
    int nSelected = CHECKTREE_NONE;
    return hItem != nullptr && GetItemImage(hItem, nImage, nSelected) ? nImage : CHECKTREE_NONE;
}

// CHECKTREE_SOME sets the check box too, so a partly checked parent counts in IsAnyChecked.
void CCheckTreeCtrl::SetState(HTREEITEM hItem, int nState)
{
    SetItemImage(hItem, nState, nState);
    SetCheck(hItem, nState != CHECKTREE_NONE);
}

void CCheckTreeCtrl::SetAllItems(int nImage)
{
    for (HTREEITEM hTop = GetRootItem(); hTop != nullptr; hTop = GetNextSiblingItem(hTop)) {
        SetItemImage(hTop, nImage, nImage);
        SetCheck(hTop, FALSE);
        for (HTREEITEM hChild = GetChildItem(hTop); hChild != nullptr; hChild = GetNextSiblingItem(hChild)) {
            SetItemImage(hChild, nImage, nImage);
            SetCheck(hChild, FALSE);
        }
    }
}

// Only children at CHECKTREE_ALL count: 2 of 3 give CHECKTREE_SOME, 3 of 3 give CHECKTREE_ALL, and
// none, or no children at all, give CHECKTREE_NONE.
void CCheckTreeCtrl::UpdateParent(HTREEITEM hParent)
{
    int nChecked = 0;
    int nChildren = 0;
    for (HTREEITEM hChild = GetChildItem(hParent); hChild != nullptr; hChild = GetNextSiblingItem(hChild)) {
        ++nChildren;
        if (GetCheckImage(hChild) == CHECKTREE_ALL)
            ++nChecked;
    }
    if (nChecked == 0)
        SetState(hParent, CHECKTREE_NONE);
    else
        SetState(hParent, nChecked == nChildren ? CHECKTREE_ALL : CHECKTREE_SOME);
}

BOOL CCheckTreeCtrl::IsAnyChecked() const
{
    // The top level is enough, since UpdateParent checks a parent as soon as one child is checked.
    for (HTREEITEM hTop = GetRootItem(); hTop != nullptr; hTop = GetNextSiblingItem(hTop)) {
        if (GetCheck(hTop))
            return TRUE;
    }
    return FALSE;
}

void CCheckTreeCtrl::Toggle(HTREEITEM hItem)
{
    if (hItem == nullptr)
        return;
    // A partly checked parent is cleared, not completed: any state but CHECKTREE_NONE turns into
    // CHECKTREE_NONE.
    const int nState = GetCheckImage(hItem) == CHECKTREE_NONE ? CHECKTREE_ALL : CHECKTREE_NONE;
    SetState(hItem, nState);
    for (HTREEITEM hChild = GetChildItem(hItem); hChild != nullptr; hChild = GetNextSiblingItem(hChild))
        SetState(hChild, nState);
    if (HTREEITEM hParent = GetParentItem(hItem))
        UpdateParent(hParent);
    // Sent last, when children and parent already agree. The owner must not read these parameters
    // as key flags and a mouse position.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_LBUTTONDOWN, static_cast<WPARAM>(GetDlgCtrlID()), IsAnyChecked() ? 1 : 0);
}

// TRUE in the result makes the tree refuse the change, which happens for a plain collapse;
// expanding passes.
void CCheckTreeCtrl::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult)
{
    // An open list stays open: the choices are always in view.
    const auto* pTree = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    *pResult = (pTree->action & (TVE_COLLAPSE | TVE_EXPAND)) == TVE_COLLAPSE ? TRUE : FALSE;
}

void CCheckTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    UINT nHit = 0;
    HTREEITEM hItem = HitTest(point, &nHit);
    // A click on the indent, the expand button or the space beside the label toggles nothing.
    if (hItem != nullptr && (nHit & (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)) != 0)
        Toggle(hItem);
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CCheckTreeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE)
        Toggle(GetSelectedItem());
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
