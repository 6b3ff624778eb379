#include "platform/kit/XTPShortcutBar.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"

#include <cstdio>

namespace {

const COLORREF kFace = RGB(214, 223, 247);
const COLORREF kSelected = RGB(255, 213, 140);
const COLORREF kText = RGB(0, 0, 0);
const COLORREF kLine = RGB(0, 45, 150);

} // namespace

IMPLEMENT_DYNAMIC(CXTPShortcutBar, CWnd)

BEGIN_MESSAGE_MAP(CXTPShortcutBar, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CXTPShortcutBar::CXTPShortcutBar() = default;

CXTPShortcutBar::~CXTPShortcutBar() = default;

BOOL CXTPShortcutBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr) {
        std::fprintf(stderr, "CXTPShortcutBar::Create: no parent window\n");
        return FALSE;
    }
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    return CWnd::Create(lpszClass, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

CXTPShortcutBarItem* CXTPShortcutBar::AddItem(UINT nID, CWnd* pWndClient)
{
    m_items.push_back(std::make_unique<CXTPShortcutBarItem>(nID, pWndClient));
    if (pWndClient != nullptr && pWndClient->GetSafeHwnd() != nullptr)
        pWndClient->ShowWindow(SW_HIDE);
    if (m_pSelected == nullptr)
        SelectItem(m_items.back().get());
    else
        Reposition();
    return m_items.back().get();
}

CXTPShortcutBarItem* CXTPShortcutBar::GetItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_items[static_cast<size_t>(nIndex)].get() : nullptr;
}

CXTPShortcutBarItem* CXTPShortcutBar::FindItem(UINT nID) const
{
    for (const auto& pItem : m_items) {
        if (pItem->GetID() == nID)
            return pItem.get();
    }
    return nullptr;
}

void CXTPShortcutBar::SelectItem(CXTPShortcutBarItem* pItem)
{
    if (pItem == nullptr || pItem == m_pSelected)
        return;
    if (m_pSelected != nullptr && m_pSelected->GetClientWindow() != nullptr
        && m_pSelected->GetClientWindow()->GetSafeHwnd() != nullptr)
        m_pSelected->GetClientWindow()->ShowWindow(SW_HIDE);
    m_pSelected = pItem;
    Reposition();
}

CXTPShortcutBarItem* CXTPShortcutBar::HitTest(CPoint point) const
{
    for (const auto& pItem : m_items) {
        if (pItem->GetItemRect().PtInRect(point))
            return pItem.get();
    }
    return nullptr;
}

void CXTPShortcutBar::Reposition()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    int nBottom = client.bottom;
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        CXTPShortcutBarItem* pItem = it->get();
        if (!pItem->IsVisible() || pItem->IsHidden()) {
            pItem->SetItemRect(CRect());
            continue;
        }
        pItem->SetItemRect(CRect(client.left, nBottom - kItemHeight, client.right, nBottom));
        nBottom -= kItemHeight;
    }
    m_rcClient.SetRect(client.left, client.top, client.right, nBottom > client.top ? nBottom - 1 : client.top);
    CWnd* pClient = m_pSelected != nullptr ? m_pSelected->GetClientWindow() : nullptr;
    if (pClient != nullptr && pClient->GetSafeHwnd() != nullptr) {
        pClient->MoveWindow(&m_rcClient);
        pClient->ShowWindow(SW_SHOW);
    }
    Invalidate();
}

void CXTPShortcutBar::DrawBackground(CDC* pDC, const CRect& rc) const
{
    pDC->FillSolidRect(&rc, kFace);
    if (m_bGripper)
        pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 3, kLine);
}

void CXTPShortcutBar::DrawItem(CDC* pDC, const CXTPShortcutBarItem* pItem) const
{
    CRect rc = pItem->GetItemRect();
    if (rc.IsRectEmpty())
        return;
    pDC->FillSolidRect(&rc, pItem == m_pSelected ? kSelected : kFace);
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, kLine);
    HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(kText);
    rc.DeflateRect(8, 0);
    pDC->DrawText(pItem->GetCaption(), &rc, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SelectObject(pDC->GetSafeHdc(), hOld);
}

BOOL CXTPShortcutBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPShortcutBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawBackground(&dc, client);
    for (const auto& pItem : m_items)
        DrawItem(&dc, pItem.get());
}

void CXTPShortcutBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Reposition();
}

LRESULT CXTPShortcutBar::Notify(WPARAM wParam, LPARAM lParam)
{
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr || pOwner->GetSafeHwnd() == nullptr)
        pOwner = GetParent();
    return pOwner != nullptr ? pOwner->SendMessage(XTPWM_SHORTCUTBAR_NOTIFY, wParam, lParam) : 0;
}

void CXTPShortcutBar::OnLButtonUp(UINT, CPoint point)
{
    CXTPShortcutBarItem* pItem = HitTest(point);
    if (pItem == nullptr || pItem == m_pSelected)
        return;
    // An owner that answers -1 keeps the old selection.
    if (Notify(XTP_SBN_SELECTION_CHANGING, reinterpret_cast<LPARAM>(pItem)) == -1)
        return;
    SelectItem(pItem);
}

void CXTPShortcutBar::OnRButtonUp(UINT, CPoint point)
{
    Notify(XTP_SBN_RCLICK, reinterpret_cast<LPARAM>(&point));
}
