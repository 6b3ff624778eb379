/*
 * Fits a row of child controls into a given width and moves them there. Each item remembers its
 * rectangle and width limits, taken from the live control or given by the caller. Layout works out
 * a common gap, shrinks or widens the visible items within their limits, then places the left,
 * right and centre groups in that order. The new widths stay in the items, so the next Layout
 * starts from them. The row collection finds and replaces items by control id, and the record key
 * at the end is independent of the rest.
 */
#include "base/ControlRowLayout.h"

#include <algorithm>
#include <cstring>

CControlRowItem::CControlRowItem(CWnd* pParent, int nID, bool bVisible, bool bEnabled, int nAlignment)
    : m_nID(nID), m_bVisible(bVisible), m_bEnabled(bEnabled), m_nAlignment(nAlignment)
{
    Capture(pParent);
}

CControlRowItem::CControlRowItem(CWnd* pParent, const Desc& desc, const CRect& rect)
    : m_nID(desc.nID), m_bVisible(desc.bVisible), m_bEnabled(desc.bEnabled), m_rect(rect),
      m_nAlignment(desc.nAlignment), m_nMinWidth(desc.nMinWidth), m_nMaxWidth(desc.nMaxWidth)
{
    // If the control exists, Capture replaces the limits from desc as well as the rectangle.
    if (rect.IsRectEmpty() && pParent != NULL)
        Capture(pParent);
}

void CControlRowItem::Capture(CWnd* pParent)
{
    CWnd* pControl = pParent != NULL && pParent->GetSafeHwnd() != NULL ? pParent->GetDlgItem(m_nID) : NULL;
    // Without a control, the rectangle and limits stay as the constructor set them.
    if (pControl == NULL)
        return;
    pControl->GetWindowRect(&m_rect);
    // Window rectangles are in screen coordinates, while MoveWindow in Layout takes the parent's
    // client coordinates.
    pParent->ScreenToClient(&m_rect);
    m_nMinWidth = m_nMaxWidth = m_rect.Width();
}

void CControlRowItem::SetRect(const CRect& rect)
{
    m_rect = rect;
    // Only the right edge moves. The maximum is applied last and so wins over a larger minimum;
    // with limits 50 and 120, a width of 200 becomes 120.
    m_rect.right = m_rect.left + std::min(std::max(rect.Width(), m_nMinWidth), m_nMaxWidth);
}

void CControlRowItem::SetMinWidth(int nWidth)
{
    m_nMinWidth = nWidth;
    // Setting the rectangle again brings the current width inside the new limit at once.
    SetRect(m_rect);
}

void CControlRowItem::SetMaxWidth(int nWidth)
{
    m_nMaxWidth = nWidth;
    SetRect(m_rect);
}

int CControlRow::CountVisible() const
{
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const CControlRowItem& item) {
        return item.IsVisible();
    }));
}

CSize CControlRow::CalcPreferredSize(CWnd* pParent) const
{
    if (pParent == NULL)
        return CSize(0, 0);
    CSize size(0, 0);
    for (const CControlRowItem& item : m_items) {
        if (!item.IsVisible())
            continue;
        size.cx += item.GetRect().Width();
        size.cy = std::max<LONG>(size.cy, item.GetRect().Height());
    }
    size.cy += 2 * m_nMargin;
    return size;
}

int CControlRow::CalcGap(const CRect& rect, CWnd* pParent) const
{
    const int n = CountVisible();
    if (n == 0)
        return m_nMaxGap;
    // There is a gap before each control and one after the last. In a row 200 wide, three controls
    // totalling 190 get 10 / 4 = 2; at 170 the 7 is cut to the default maximum of 5. Controls
    // wider than the row give 0.
    const int g = (rect.Width() - CalcPreferredSize(pParent).cx) / (n + 1);
    return std::max(std::min(g, m_nMaxGap), 0);
}

int CControlRow::Layout(const CRect& rect, CWnd* pParent)
{
    const CSize preferred = CalcPreferredSize(pParent);
    const int n = CountVisible();
    if (n == 0)
        return preferred.cy;
    const int gap = CalcGap(rect, pParent);
    const int need = (n + 1) * gap + preferred.cx;
    const int W = rect.Width();
    // This happens only when the controls alone are wider than the row, because CalcGap has then
    // already brought the gap down to 0.
    if (W < need) {
        int nDeficit = need - W;
        for (CControlRowItem& item : m_items) {
            if (!item.IsVisible() || nDeficit <= 0)
                continue;
            // Earlier items give way first, each down to its minimum. With 30 to lose, an item of
            // 100 with minimum 80 gives 20 and the next one up to 10.
            const int nGive = std::min(nDeficit, std::max(item.GetRect().Width() - item.GetMinWidth(), 0));
            CRect rc = item.GetRect();
            rc.right -= nGive;
            item.SetRect(rc);
            nDeficit -= nGive;
        }
        if (nDeficit > 0)
            return preferred.cy;
    } else {
        int nSurplus = W - need;
        for (CControlRowItem& item : m_items) {
            if (!item.IsVisible() || nSurplus <= 0)
                continue;
            // The maximum may be INT_MAX, and subtracting a negative width from it would overflow
            // an int.
            const long long nRoom = static_cast<long long>(item.GetMaxWidth()) - item.GetRect().Width();
            const int nTake = static_cast<int>(std::min<long long>(nSurplus, std::max<long long>(nRoom, 0)));
            CRect rc = item.GetRect();
            rc.right += nTake;
            item.SetRect(rc);
            nSurplus -= nTake;
        }
    }
    // These point into m_items, which must not grow or shrink until the placing is done.
    std::vector<CControlRowItem*> left, centre, right;
    for (CControlRowItem& item : m_items) {
        if (!item.IsVisible())
            continue;
        const int nAlign = item.GetAlignment();
        (nAlign == CControlRowItem::ALIGN_CENTER ? centre : nAlign == CControlRowItem::ALIGN_RIGHT ? right : left)
            .push_back(&item);
    }
    const int H = preferred.cy;
    // Centres the control vertically in the row and returns false if the window does not exist, so
    // that a missing left control takes up no space.
    auto place = [&](const CControlRowItem& item, int x) {
        CWnd* pControl = pParent != NULL ? pParent->GetDlgItem(item.GetID()) : NULL;
        if (pControl == NULL || pControl->GetSafeHwnd() == NULL)
            return false;
        const CRect& rc = item.GetRect();
        pControl->MoveWindow(x, rect.top + (H - rc.Height()) / 2, rc.Width(), rc.Height(), TRUE);
        return true;
    };
    int xLeft = rect.left;
    for (const CControlRowItem* pItem : left) {
        if (place(*pItem, xLeft + gap))
            xLeft += gap + pItem->GetRect().Width();
    }
    int xRight = rect.right;
    for (const CControlRowItem* pItem : right) {
        CWnd* pControl = pParent != NULL ? pParent->GetDlgItem(pItem->GetID()) : NULL;
        if (pControl == NULL || pControl->GetSafeHwnd() == NULL)
            continue;
        // The right group is filled from the edge inwards, so its first item ends up rightmost.
        // The position is needed before the move, hence the separate check for the window above.
        xRight -= gap + pItem->GetRect().Width();
        place(*pItem, xRight);
    }
    int nTotal = (static_cast<int>(centre.size()) + 1) * gap;
    for (const CControlRowItem* pItem : centre)
        nTotal += pItem->GetRect().Width();
    // The centre group sits in the middle of the row unless the left group reaches past that
    // point; the right group's limit is applied last and wins. With a row from 0 to 400, a total
    // of 110, xLeft 100 and xRight 300, x is 145; an xLeft of 160 would make it 160.
    int x = std::min(std::max(xLeft, (W - nTotal) / 2 + static_cast<int>(rect.left)), xRight - nTotal);
    for (const CControlRowItem* pItem : centre) {
        CWnd* pControl = pParent != NULL ? pParent->GetDlgItem(pItem->GetID()) : NULL;
        if (pControl == NULL || pControl->GetSafeHwnd() == NULL)
            continue;
        x += gap;
        place(*pItem, x);
        x += pItem->GetRect().Width();
    }
    return H;
}

// The first match in row order is copied out, so changes to it reach the layout only through
// UpdateItem.
BOOL CControlRowLayout::FindItem(CControlRowItem& item, int nID) const
{
    for (const CControlRow& row : m_rows) {
        for (const CControlRowItem& candidate : row.m_items) {
            if (candidate.GetID() == nID) {
                item = candidate;
                return TRUE;
            }
        }
    }
    item = CControlRowItem();
    return FALSE;
}

void CControlRowLayout::UpdateItem(const CControlRowItem& item)
{
    for (CControlRow& row : m_rows) {
        for (CControlRowItem& candidate : row.m_items) {
            // Equality compares ids alone, so the copy brings over the rectangle, limits and flags
            // too.
            if (candidate == item)
                candidate = item;
        }
    }
}

BOOL CTextIdKey::Matches(const void* pRecord) const
{
    if (pRecord == NULL)
        return FALSE;
    int nID = 0;
    // Copying the bytes puts no alignment demand on the record. The text after the number must end
    // in a zero byte.
    memcpy(&nID, pRecord, sizeof(nID));
    const char* pszText = static_cast<const char*>(pRecord) + sizeof(int);
    return nID == m_nID && m_strText == pszText;
}
