/*
 * Replaces the tree control's own mouse and key handling, so that one click opens or closes a
 * folder and the arrow keys walk the items. A folder's image doubles as its state: open and closed
 * images come in two pairs, and ToggleItem and OnNavKey read the image, not the tree's expanded
 * flag. Whoever opens or closes a folder must therefore change its image too, as OpenItem and
 * CloseItem do.
 */
#include "frame/NavTreeCtrl.h"

#include "platform/user/Input.h"

namespace {
const int kMenuKind = 4;
}

BEGIN_MESSAGE_MAP(CNavTreeCtrl, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
END_MESSAGE_MAP()

int CNavTreeCtrl::ImageOf(HTREEITEM hItem) const
{
    int nImage = -1;
    int nSelected = -1;
    // No folder image is -1, so an item whose image cannot be read is treated like a leaf.
    return GetItemImage(hItem, nImage, nSelected) ? nImage : -1;
}

// The menu tab builds its whole tree at once, so its folders keep their items.
void CNavTreeCtrl::CloseItem(HTREEITEM hItem, int nImage)
{
    SetItemImage(hItem, nImage, nImage);
    Expand(hItem, m_nKind == kMenuKind ? TVE_COLLAPSE : (TVE_COLLAPSE | TVE_COLLAPSERESET));
}

void CNavTreeCtrl::OpenItem(HTREEITEM hItem, int nImage)
{
    SetItemImage(hItem, nImage, nImage);
    Expand(hItem, TVE_EXPAND);
}

void CNavTreeCtrl::ToggleItem(HTREEITEM hItem)
{
    switch (ImageOf(hItem)) {
    case NAVIMAGE_OPEN:
        CloseItem(hItem, NAVIMAGE_CLOSED);
        break;
    case NAVIMAGE_CLOSED:
        OpenItem(hItem, NAVIMAGE_OPEN);
        break;
    case NAVIMAGE_OPEN2:
        CloseItem(hItem, NAVIMAGE_CLOSED2);
        break;
    case NAVIMAGE_CLOSED2:
        OpenItem(hItem, NAVIMAGE_OPEN2);
        break;
    default:
        break;
    }
}

BOOL CNavTreeCtrl::ClickItem(CPoint point)
{
    UINT nFlags = 0;
    HTREEITEM hItem = HitTest(point, &nFlags);
    if (hItem == NULL)
        return FALSE;
    // HitTest also returns an item for a point beside its label; such a click selects without
    // opening or closing. The toggle comes before SelectItem, so the folder has its new state when
    // the selection handler runs.
    if ((nFlags & TVHT_ONITEM) != 0)
        ToggleItem(hItem);
    SelectItem(hItem);
    SetFocus();
    return TRUE;
}

void CNavTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!ClickItem(point))
        CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CNavTreeCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    UINT nHit = 0;
    // The press on an item never reached the base class, so its release is kept from it too.
    if (HitTest(point, &nHit) == NULL || (nHit & TVHT_ONITEM) == 0)
        CTreeCtrl::OnLButtonUp(nFlags, point);
}

// The button's release makes the context notification, so the item is
// opened and selected before it arrives.
void CNavTreeCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    ClickItem(point);
    CTreeCtrl::OnRButtonDown(nFlags, point);
}

// The first press of a double click has already toggled the folder; swallowing the second keeps it
// from being toggled back.
void CNavTreeCtrl::OnLButtonDblClk(UINT, CPoint) {}

void CNavTreeCtrl::OnRButtonDblClk(UINT, CPoint) {}

void CNavTreeCtrl::OnKeyUp(UINT, UINT, UINT) {}

void CNavTreeCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The base class is not called, so its own arrow handling cannot move the selection a second
    // time.
    OnNavKey(nChar);
    SetFocus();
}

HTREEITEM CNavTreeCtrl::LastShown(HTREEITEM hFolder) const
{
    HTREEITEM hChild = GetChildItem(hFolder);
    if (hChild == NULL)
        return NULL;
    HTREEITEM hLast = hChild;
    while (HTREEITEM hNext = GetNextSiblingItem(hLast))
        hLast = hNext;
    return ImageOf(hLast) == NAVIMAGE_OPEN ? LastShown(hLast) : hLast;
}

void CNavTreeCtrl::OnNavKey(UINT nChar)
{
    HTREEITEM hSel = GetSelectedItem();
    if (hSel == NULL)
        return;
    const int nImage = ImageOf(hSel);
    switch (nChar) {
    case VK_LEFT:
        if (nImage == NAVIMAGE_OPEN)
            CloseItem(hSel, NAVIMAGE_CLOSED);
        else if (nImage == NAVIMAGE_OPEN2)
            CloseItem(hSel, NAVIMAGE_CLOSED2);
        break;
    case VK_RIGHT:
        if (nImage == NAVIMAGE_CLOSED)
            OpenItem(hSel, NAVIMAGE_OPEN);
        else if (nImage == NAVIMAGE_CLOSED2)
            OpenItem(hSel, NAVIMAGE_OPEN2);
        break;
    case VK_UP:
        if (HTREEITEM hPrev = GetPrevSiblingItem(hSel)) {
            const int nPrev = ImageOf(hPrev);
            // Up from B, with an open folder A before it holding the leaves a1 and a2, goes to a2,
            // the row just above. An open folder without children gives NULL and is selected
            // itself.
            HTREEITEM hLast = nPrev == NAVIMAGE_OPEN || nPrev == NAVIMAGE_OPEN2 ? LastShown(hPrev) : NULL;
            SelectItem(hLast != NULL ? hLast : hPrev);
        } else if (HTREEITEM hParent = GetParentItem(hSel)) {
            SelectItem(hParent);
        }
        break;
    case VK_DOWN: {
        HTREEITEM hChild = GetChildItem(hSel);
        if ((nImage == NAVIMAGE_OPEN || nImage == NAVIMAGE_OPEN2) && hChild != NULL) {
            SelectItem(hChild);
            break;
        }
        // With no open children to enter, the next row is the next sibling of the item or of its
        // nearest ancestor that has one: down from a2, the last child of A, goes to B. On the last
        // row the selection stays where it is.
        for (HTREEITEM hItem = hSel; hItem != NULL; hItem = GetParentItem(hItem)) {
            if (HTREEITEM hNext = GetNextSiblingItem(hItem)) {
                SelectItem(hNext);
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}
