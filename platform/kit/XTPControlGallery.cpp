/*
 * Lays out a shared set of items in rows, draws those in view and turns mouse input into a choice.
 * LayoutItems works in unscrolled coordinates and GetItemRect shifts its result by the scroll
 * position; drawing and hit testing both use GetItemRect, so they agree on where an item lies.
 * Mouse movement sets m_nSelected, a button release over an item runs the control, and
 * OnSetSelected then decides whether the highlight stays. The scroll position counts rows of the
 * items' common height, not pixels.
 */
#include "platform/kit/XTPControlGallery.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPDrawHelpers.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/mfc/DC.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CXTPControlGallery, CXTPControl)

namespace {

const int kLabelHeight = 20;

} // namespace

CXTPControlGallery::CXTPControlGallery()
    : m_szControl(0, 0), m_pItems(nullptr), m_bShowLabels(TRUE), m_bShowBorders(FALSE), m_nSelected(-1), m_bChosen(FALSE), m_nCheckedId(0), m_nScrollPos(0)
{
    m_controlType = xtpControlGallery;
}

CXTPControlGallery::~CXTPControlGallery()
{
    SetItems(nullptr);
}

void CXTPControlGallery::SetItems(CXTPControlGalleryItems* pItems)
{
    if (pItems == m_pItems)
        return;
    if (pItems != nullptr)
        pItems->InternalAddRef();
    if (m_pItems != nullptr)
        m_pItems->InternalRelease();
    m_pItems = pItems;
    // The index and the scroll position belonged to the old items and mean nothing for the new
    // ones.
    m_nSelected = -1;
    m_bChosen = FALSE;
    m_nScrollPos = 0;
}

CSize CXTPControlGallery::GetSize(CDC* pDC)
{
    (void)pDC;
    return m_szControl;
}

CRect CXTPControlGallery::GetItemsRect() const
{
    CRect rc = GetRect();
    if (m_bShowBorders)
        rc.DeflateRect(1, 1);
    // The strip is set aside even when everything fits, so the layout does not depend on whether
    // scrolling is needed.
    rc.right -= ::GetSystemMetrics(SM_CXHTHUMB);
    return rc;
}

CRect CXTPControlGallery::GetScrollBarRect() const
{
    CRect rc = GetRect();
    if (m_bShowBorders)
        rc.DeflateRect(1, 1);
    rc.left = rc.right - ::GetSystemMetrics(SM_CXHTHUMB);
    return rc;
}

int CXTPControlGallery::LayoutItems(std::vector<CRect>& rects)
{
    // Entries start out empty, and a hidden label's stays so; GetItemRect and Draw take an empty
    // rectangle to mean not shown.
    rects.assign(m_pItems != nullptr ? static_cast<size_t>(m_pItems->GetItemCount()) : 0, CRect(0, 0, 0, 0));
    const int cxArea = GetItemsRect().Width();
    int x = 0;
    int y = 0;
    int cyRow = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        CXTPControlGalleryItem* pItem = m_pItems->GetItem(static_cast<int>(i));
        if (pItem->IsLabel()) {
            if (!m_bShowLabels)
                continue;
            // A label ends the row before it and takes the full width, and the items after it
            // start a new row.
            y += cyRow;
            rects[i] = CRect(0, y, cxArea, y + kLabelHeight);
            y += kLabelHeight;
            x = 0;
            cyRow = 0;
            continue;
        }
        const CSize size = pItem->GetSize();
        // In an area 70 wide, items 20 wide sit at 0, 20 and 40; a fourth would end at 80, so it
        // starts the next row. An item wider than the whole area stays at the start of its row and
        // runs past the edge.
        if (x > 0 && x + size.cx > cxArea) {
            y += cyRow;
            x = 0;
            cyRow = 0;
        }
        rects[i] = CRect(x, y, x + size.cx, y + size.cy);
        x += size.cx;
        cyRow = std::max<int>(cyRow, size.cy);
    }
    // The last row is still open here, so its height has yet to be added.
    return y + cyRow;
}

int CXTPControlGallery::GetRowHeight() const
{
    // At least 1, because callers divide by it.
    return m_pItems != nullptr ? std::max<int>(1, m_pItems->GetItemSize().cy) : 1;
}

int CXTPControlGallery::GetMaxScrollPos()
{
    std::vector<CRect> rects;
    const int nHeight = LayoutItems(rects);
    const int nHidden = nHeight - GetItemsRect().Height();
    // Rounded up so that the last row can come fully into view: 50 hidden pixels with rows of 20
    // give (50 + 19) / 20 = 3 positions.
    return nHidden > 0 ? (nHidden + GetRowHeight() - 1) / GetRowHeight() : 0;
}

void CXTPControlGallery::SetScrollPos(int nPos)
{
    const int nClamped = std::clamp(nPos, 0, GetMaxScrollPos());
    if (nClamped == m_nScrollPos)
        return;
    m_nScrollPos = nClamped;
    RedrawParent();
}

CRect CXTPControlGallery::GetItemRect(int nIndex)
{
    std::vector<CRect> rects;
    LayoutItems(rects);
    if (nIndex < 0 || nIndex >= static_cast<int>(rects.size()) || rects[static_cast<size_t>(nIndex)].IsRectEmpty())
        return CRect(0, 0, 0, 0);
    CRect rc = rects[static_cast<size_t>(nIndex)];
    const CRect rcArea = GetItemsRect();
    // At scroll position 2 with rows of 20, everything moves up by 40 pixels, so rows above the
    // view end up over the area's top.
    rc.OffsetRect(rcArea.left, rcArea.top - m_nScrollPos * GetRowHeight());
    return rc;
}

int CXTPControlGallery::HitTestItem(CPoint point)
{
    // Items scrolled partly or wholly out still have rectangles beyond the area, so the point has
    // to lie inside the area first.
    if (m_pItems == nullptr || !GetItemsRect().PtInRect(point))
        return -1;
    for (int i = 0; i < m_pItems->GetItemCount(); ++i)
        if (!m_pItems->GetItem(i)->IsLabel() && GetItemRect(i).PtInRect(point))
            return i;
    return -1;
}

void CXTPControlGallery::DrawLabel(CDC* pDC, CRect rcLabel, LPCTSTR lpszCaption)
{
    CXTPPaintManager* pPaintManager = GetPaintManager();
    pDC->FillSolidRect(&rcLabel, pPaintManager->GetXtremeColor(XPCOLOR_TOOLBAR_FACE));
    pDC->FillSolidRect(rcLabel.left, rcLabel.bottom - 1, rcLabel.Width(), 1,
        pPaintManager->GetXtremeColor(XPCOLOR_SEPARATOR));
    CRect rcText = rcLabel;
    rcText.left += 6;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pPaintManager->GetXtremeColor(XPCOLOR_MENUBAR_TEXT));
    CFont* pOld = pDC->SelectObject(pPaintManager->GetRegularBoldFont());
    pDC->DrawText(CString(lpszCaption), &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOld);
}

void CXTPControlGallery::Draw(CDC* pDC)
{
    CXTPPaintManager* pPaintManager = GetPaintManager();
    const CRect rcArea = GetItemsRect();
    pDC->FillSolidRect(&rcArea, pPaintManager->GetXtremeColor(COLOR_WINDOW));
    if (m_pItems != nullptr) {
        const int nSaved = pDC->SaveDC();
        // Items are drawn with their full rectangle, and the clip cuts off what lies outside the
        // area. It is lifted again before the scroll bar and the frame are drawn.
        pDC->IntersectClipRect(&rcArea);
        for (int i = 0; i < m_pItems->GetItemCount(); ++i) {
            CRect rcItem = GetItemRect(i);
            CRect rcShown;
            if (rcItem.IsRectEmpty() || !rcShown.IntersectRect(&rcItem, &rcArea))
                continue;
            CXTPControlGalleryItem* pItem = m_pItems->GetItem(i);
            pItem->Draw(pDC, this, rcItem, GetEnabled(), i == m_nSelected, FALSE,
                !pItem->IsLabel() && pItem->GetID() == m_nCheckedId);
        }
        pDC->RestoreDC(nSaved);
    }
    DrawScrollBar(pDC);
    if (m_bShowBorders) {
        const CRect rc = GetRect();
        pDC->Draw3dRect(&rc, pPaintManager->GetXtremeColor(XPCOLOR_SEPARATOR),
            pPaintManager->GetXtremeColor(XPCOLOR_SEPARATOR));
    }
}

void CXTPControlGallery::DrawScrollBar(CDC* pDC)
{
    CXTPPaintManager* pPaintManager = GetPaintManager();
    const CRect rc = GetScrollBarRect();
    pDC->FillSolidRect(&rc, pPaintManager->GetXtremeColor(COLOR_3DFACE));
    const int nMax = GetMaxScrollPos();
    const COLORREF clrArrow = pPaintManager->GetXtremeColor(nMax > 0 ? COLOR_BTNTEXT : XPCOLOR_DISABLED);
    const int cx = rc.CenterPoint().x;
    CXTPDrawHelpers::Triangle(pDC, CPoint(cx - 3, rc.top + 8), CPoint(cx + 3, rc.top + 8), CPoint(cx, rc.top + 5),
        clrArrow);
    CXTPDrawHelpers::Triangle(pDC, CPoint(cx - 3, rc.bottom - 8), CPoint(cx + 3, rc.bottom - 8),
        CPoint(cx, rc.bottom - 5), clrArrow);
    if (nMax == 0)
        return;
    // The thumb is as long as the rows in view are a share of all rows.
    const int nTrackTop = rc.top + 12;
    const int nTrack = rc.Height() - 24;
    const int nRows = nMax + std::max(1, GetItemsRect().Height() / GetRowHeight());
    // With a track of 100, 3 positions and 5 rows in view, the thumb is 100 * 5 / 8 = 62 long. At
    // position 3 it starts 38 down and so ends exactly at the track's end.
    const int cyThumb = std::max(6, nTrack * (nRows - nMax) / nRows);
    const int yThumb = nTrackTop + (nTrack - cyThumb) * m_nScrollPos / nMax;
    pDC->FillSolidRect(rc.left + 2, yThumb, rc.Width() - 4, cyThumb, pPaintManager->GetXtremeColor(COLOR_3DSHADOW));
}

void CXTPControlGallery::OnExecute()
{
    if (m_pItems != nullptr && m_pItems->GetID() > 0)
        SetID(m_pItems->GetID());
    // Set before the base call, so that if running the control takes the selection off it,
    // OnSetSelected already knows of the choice and keeps m_nSelected.
    m_bChosen = m_nSelected >= 0;
    CXTPControl::OnExecute();
}

void CXTPControlGallery::OnClick(BOOL bKeyboard, CPoint pt)
{
    if (bKeyboard) {
        if (m_nSelected >= 0)
            OnExecute();
        return;
    }
    const CRect rcBar = GetScrollBarRect();
    // The upper half of the bar scrolls one row up and the lower half one row down; SetScrollPos
    // stops at the ends.
    if (rcBar.PtInRect(pt))
        SetScrollPos(m_nScrollPos + (pt.y < rcBar.CenterPoint().y ? -1 : 1));
}

void CXTPControlGallery::OnLButtonUp(CPoint point)
{
    const int nItem = HitTestItem(point);
    if (nItem < 0)
        return;
    m_nSelected = nItem;
    OnExecute();
}

void CXTPControlGallery::OnMouseMove(CPoint point)
{
    const int nItem = HitTestItem(point);
    // Redraws only when the item under the mouse changes. Leaving the items gives -1, which
    // removes the highlight.
    if (nItem == m_nSelected)
        return;
    m_nSelected = nItem;
    RedrawParent();
}

void CXTPControlGallery::OnSetSelected(int bSelected)
{
    // Only the flag is cleared, so an item chosen earlier stays highlighted until the mouse moves.
    if (bSelected)
        m_bChosen = FALSE;
    else if (!m_bChosen)
        m_nSelected = -1;
    CXTPControl::OnSetSelected(bSelected);
}
