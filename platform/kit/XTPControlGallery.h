// A block of choices inside a bar or popup: its items laid out in rows, a
// scroll bar along its right side when they do not fit, the item under the
// mouse highlighted; choosing one runs the control with that item selected,
// under its items' id when they have one.
#pragma once

#include "platform/kit/XTPControl.h"
#include "platform/kit/XTPControlGalleryItems.h"

class CXTPControlGallery : public CXTPControl {
    DECLARE_DYNCREATE(CXTPControlGallery)
public:
    CXTPControlGallery();
    ~CXTPControlGallery() override;

    // The control's whole size, the scroll bar's width included.
    void SetControlSize(CSize szControl) { m_szControl = szControl; }
    // The gallery shares pItems (held by reference); NULL shows none.
    void SetItems(CXTPControlGalleryItems* pItems);
    CXTPControlGalleryItems* GetItems() const { return m_pItems; }
    void ShowLabels(BOOL bShow) { m_bShowLabels = bShow; }
    BOOL IsShowLabels() const { return m_bShowLabels; }
    // A frame around the items and the scroll bar.
    void ShowBorders(BOOL bShow) { m_bShowBorders = bShow; }
    BOOL IsShowBorders() const { return m_bShowBorders; }

    // The chosen item, kept when its popup closes, or the one under the
    // mouse while tracking; -1 none.
    int GetSelectedItem() const { return m_nSelected; }
    void SetSelectedItem(int nIndex) { m_nSelected = nIndex; }
    // The item whose id is checked is drawn checked.
    void SetCheckedItem(int nId) { m_nCheckedId = nId; }
    int GetCheckedItem() const { return m_nCheckedId; }

    // Where item nIndex lies in the bar's coordinates at the current scroll
    // position; empty for a hidden label or an index out of range.
    CRect GetItemRect(int nIndex);
    // The item at point, labels and the scroll bar excluded; -1 none.
    int HitTestItem(CPoint point);
    // The rows scrolled out of view above.
    int GetScrollPos() const { return m_nScrollPos; }
    void SetScrollPos(int nPos);
    // A label's band, drawn in the bar's colours.
    void DrawLabel(CDC* pDC, CRect rcLabel, LPCTSTR lpszCaption);

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnExecute() override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    void OnLButtonUp(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnSetSelected(int bSelected) override;

protected:
    // The items' area and the scroll bar's, in the bar's coordinates, inside
    // the frame when it has one.
    CRect GetItemsRect() const;
    CRect GetScrollBarRect() const;
    // Each item's place from the items' area top, without scrolling; the
    // height of all rows.
    int LayoutItems(std::vector<CRect>& rects);
    int GetRowHeight() const;
    int GetMaxScrollPos();
    void DrawScrollBar(CDC* pDC);

    CSize m_szControl;
    CXTPControlGalleryItems* m_pItems;
    BOOL m_bShowLabels;
    BOOL m_bShowBorders;
    int m_nSelected;
    BOOL m_bChosen;
    int m_nCheckedId;
    int m_nScrollPos;
};
