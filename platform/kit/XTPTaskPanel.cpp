/*
 * Shows groups of clickable links under captions that expand and collapse. Reposition gives each
 * group and item its rectangle, and both OnPaint and HitTestItem work from those rectangles, an
 * empty one meaning hidden. A press remembers the item under the mouse, and a release on the same
 * item either toggles a group or goes to OnClick, which selects the link and notifies the owner
 * window. The panel owns its groups and each group owns its items, so pointers handed out last
 * until the groups are removed.
 */
#include "platform/kit/XTPTaskPanel.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"

#include <cstdio>

namespace {

// Around the groups, and the link items' indent under their caption.
const int kMargin = 8;
const int kIndent = 14;

} // namespace

// Selecting clears the other items of the same group first, so a group has at most one selection
// made this way; other groups keep theirs. Deselecting touches this item alone.
void CXTPTaskPanelGroupItem::SetItemSelected(BOOL bSelected)
{
    if (bSelected && m_pGroup != nullptr) {
        for (int i = 0; i < m_pGroup->GetItemCount(); ++i)
            m_pGroup->GetAt(i)->m_bSelected = FALSE;
    }
    m_bSelected = bSelected;
}

// Items are held by pointer, so the result stays valid as the list grows. Nothing is laid out
// here; the item gets its place at the next Reposition.
CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::AddLinkItem(UINT nID)
{
    m_items.push_back(std::make_unique<CXTPTaskPanelGroupItem>(nID, this));
    return m_items.back().get();
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_items[static_cast<size_t>(nIndex)].get() : nullptr;
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::GetSelectedItem() const
{
    for (const auto& pItem : m_items) {
        if (pItem->IsItemSelected())
            return pItem.get();
    }
    return nullptr;
}

IMPLEMENT_DYNAMIC(CXTPTaskPanel, CWnd)

BEGIN_MESSAGE_MAP(CXTPTaskPanel, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CXTPTaskPanel::CXTPTaskPanel() = default;

CXTPTaskPanel::~CXTPTaskPanel() = default;

BOOL CXTPTaskPanel::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr) {
        std::fprintf(stderr, "CXTPTaskPanel::Create: no parent window\n");
        return FALSE;
    }
    // With CS_DBLCLKS the second press of a double click arrives as a different message, which
    // sets no m_pPressed, so a double click acts as one click.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    return CWnd::Create(lpszClass, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

CXTPTaskPanelGroup* CXTPTaskPanel::AddGroup(UINT nID)
{
    m_groups.push_back(std::make_unique<CXTPTaskPanelGroup>(nID));
    return m_groups.back().get();
}

CXTPTaskPanelGroup* CXTPTaskPanel::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetGroupCount() ? m_groups[static_cast<size_t>(nIndex)].get() : nullptr;
}

void CXTPTaskPanel::RemoveAllGroups()
{
    // Points into the groups about to be destroyed, so it must be cleared or a later release would
    // compare against a dangling pointer.
    m_pPressed = nullptr;
    m_groups.clear();
    Reposition();
}

// Groups and items share one ID space here: the first match wins, and a group is tested before its
// own items.
CXTPTaskPanelItem* CXTPTaskPanel::FindItem(UINT nID) const
{
    for (const auto& pGroup : m_groups) {
        if (pGroup->GetID() == nID)
            return pGroup.get();
        for (int i = 0; i < pGroup->GetItemCount(); ++i) {
            if (pGroup->GetAt(i)->GetID() == nID)
                return pGroup->GetAt(i);
        }
    }
    return nullptr;
}

// Hidden captions and the items of collapsed groups have empty rectangles, which contain no point,
// so they cannot be hit.
CXTPTaskPanelItem* CXTPTaskPanel::HitTestItem(CPoint point) const
{
    for (const auto& pGroup : m_groups) {
        if (pGroup->GetItemRect().PtInRect(point))
            return pGroup.get();
        for (int i = 0; i < pGroup->GetItemCount(); ++i) {
            if (pGroup->GetAt(i)->GetItemRect().PtInRect(point))
                return pGroup->GetAt(i);
        }
    }
    return nullptr;
}

// The selection changes before the owner is told, so its handler already sees the new state.
// SendMessage returns after the handler has run, and pItem must not be used after that, since the
// handler may have removed the groups.
void CXTPTaskPanel::OnClick(CXTPTaskPanelGroupItem* pItem)
{
    if (pItem == nullptr)
        return;
    pItem->SetItemSelected(TRUE);
    Invalidate();
    CWnd* pOwner = GetOwner();
    if (pOwner != nullptr && pOwner->GetSafeHwnd() != nullptr)
        pOwner->SendMessage(XTPWM_TASKPANEL_NOTIFY, XTP_TPN_CLICK, reinterpret_cast<LPARAM>(pItem));
}

// Must measure with the same font OnPaint draws with, or the rows would not match their text.
int CXTPTaskPanel::LineHeight() const
{
    CClientDC dc(const_cast<CXTPTaskPanel*>(this));
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
    const int nHeight = dc.GetTextExtent(CString("國")).cy;
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return nHeight;
}

// Stacks the rows downwards. With a line height of 16 the first caption spans 8 to 32, its first
// item 34 to 54 and the next 56 to 76. A collapsed group's items take no height, and a hidden
// caption leaves its items in place.
void CXTPTaskPanel::Reposition()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int nLine = LineHeight();
    int y = kMargin;
    for (const auto& pGroup : m_groups) {
        if (pGroup->IsCaptionVisible()) {
            pGroup->SetItemRect(CRect(kMargin, y, client.right - kMargin, y + nLine + 8));
            y += nLine + 8;
        } else {
            pGroup->SetItemRect(CRect());
        }
        for (int i = 0; i < pGroup->GetItemCount(); ++i) {
            CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(i);
            if (!pGroup->IsExpanded()) {
                pItem->SetItemRect(CRect());
                continue;
            }
            pItem->SetItemRect(CRect(kMargin + kIndent, y + 2, client.right - kMargin, y + nLine + 6));
            y += nLine + 6;
        }
        y += kMargin;
    }
    Invalidate();
}

// OnPaint fills the whole client area, so erasing first would only add flicker.
BOOL CXTPTaskPanel::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPTaskPanel::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(214, 223, 247));
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    for (const auto& pGroup : m_groups) {
        CRect rcCaption = pGroup->GetItemRect();
        if (!rcCaption.IsRectEmpty()) {
            dc.FillSolidRect(&rcCaption, RGB(33, 93, 198));
            dc.SetTextColor(RGB(255, 255, 255));
            CRect rcText = rcCaption;
            rcText.DeflateRect(6, 0);
            dc.DrawText(pGroup->GetCaption(), &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
            dc.DrawText(CString(pGroup->IsExpanded() ? "-" : "+"), &rcText, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        }
        for (int i = 0; i < pGroup->GetItemCount(); ++i) {
            CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(i);
            CRect rcItem = pItem->GetItemRect();
            if (rcItem.IsRectEmpty())
                continue;
            if (pItem->IsItemSelected())
                dc.FillSolidRect(&rcItem, RGB(255, 255, 255));
            dc.SetTextColor(RGB(33, 93, 198));
            CRect rcText = rcItem;
            rcText.DeflateRect(4, 0);
            dc.DrawText(pItem->GetCaption(), &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        }
    }
    ::SelectObject(dc.GetSafeHdc(), hOld);
}

void CXTPTaskPanel::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Reposition();
}

void CXTPTaskPanel::OnLButtonDown(UINT, CPoint point)
{
    // Stays NULL when the press hits nothing, and the release then does nothing.
    m_pPressed = HitTestItem(point);
}

void CXTPTaskPanel::OnLButtonUp(UINT, CPoint point)
{
    CXTPTaskPanelItem* pItem = HitTestItem(point);
    const BOOL bSame = pItem != nullptr && pItem == m_pPressed;
    // Cleared before acting, because OnClick can run owner code that changes the panel.
    m_pPressed = nullptr;
    if (!bSame)
        return;
    if (pItem->IsGroup()) {
        auto* pGroup = static_cast<CXTPTaskPanelGroup*>(pItem);
        pGroup->SetExpanded(!pGroup->IsExpanded());
        // Expanding or collapsing moves all that lies below, so the rectangles are computed again
        // before the next paint or hit test.
        Reposition();
        return;
    }
    OnClick(static_cast<CXTPTaskPanelGroupItem*>(pItem));
}
