/*
 * Gives the tab manager a window: it turns mouse input into selection, scrolling and highlighting,
 * and shows the selected item's window. A click goes through HitTest to SetSelectedItem, which
 * asks the owner, lets CXTPTabManager make the change and then reports it. The manager calls back
 * the Reposition and RedrawControl overrides, where the layout is computed and the page window
 * placed. Both do nothing without a window, so items can be added before Create.
 */
#include "platform/kit/XTPTabControl.h"

#include "platform/controls/NotifyHeader.h"
#include "platform/controls/TabControl.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CXTPTabControl, CWnd)

BEGIN_MESSAGE_MAP(CXTPTabControl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CXTPTabControl::CXTPTabControl() = default;

CXTPTabControl::~CXTPTabControl()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CXTPTabControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr) {
        std::fprintf(stderr, "CXTPTabControl::Create: no parent window\n");
        return FALSE;
    }
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CWnd::Create(lpszClass, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    // Items added before the window existed have not been laid out yet.
    Reposition();
    return TRUE;
}

CXTPTabManagerItem* CXTPTabControl::InsertItem(
    int nItem, LPCTSTR lpszItem, HWND hwndChild, int nImage, CXTPTabManagerItem* pItemObject)
{
    if (pItemObject == nullptr)
        pItemObject = new CXTPTabManagerItem;
    // Set before AddItem, which lays out the tabs and may show this window at once. Values already
    // in a passed pItemObject are overwritten.
    pItemObject->SetCaption(lpszItem);
    pItemObject->SetHandle(hwndChild);
    pItemObject->SetImageIndex(nImage);
    return AddItem(nItem, pItemObject);
}

void CXTPTabControl::SetSelectedItem(CXTPTabManagerItem* pItem)
{
    if (pItem == GetSelectedItem() || (pItem != nullptr && IndexOf(pItem) < 0))
        return;
    if (m_hWnd != nullptr && NotifyOwner(TCN_SELCHANGING) != 0)
        return;
    // The owner may have removed the item while it was asked.
    if (pItem != nullptr && IndexOf(pItem) < 0)
        return;
    CXTPTabManager::SetSelectedItem(pItem);
    if (m_hWnd != nullptr)
        NotifyOwner(TCN_SELCHANGE);
}

void CXTPTabControl::Reposition()
{
    if (m_hWnd == nullptr)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CClientDC dc(this);
    // The layout must come first, since ShowSelectedWindow places the window by the page
    // rectangle.
    AdjustLayout(&dc, rcClient);
    ShowSelectedWindow();
}

void CXTPTabControl::RedrawControl()
{
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

LRESULT CXTPTabControl::NotifyOwner(UINT nCode)
{
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        return 0;
    NMHDR header = {};
    header.hwndFrom = m_hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    header.code = nCode;
    return pOwner->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void CXTPTabControl::ShowSelectedWindow()
{
    HWND hSelected = GetSelectedItem() != nullptr ? GetSelectedItem()->GetHandle() : nullptr;
    // Items may share a window, so one equal to hSelected is not hidden, whichever item it comes
    // from.
    for (int i = 0; i < GetItemCount(); ++i) {
        HWND hWnd = GetItem(i)->GetHandle();
        if (hWnd != nullptr && hWnd != hSelected && ::IsWindow(hWnd))
            ::ShowWindow(hWnd, SW_HIDE);
    }
    if (hSelected == nullptr || !::IsWindow(hSelected))
        return;
    // The window may be a child of the control, or a sibling that must lie above it.
    HWND hParent = ::GetParent(hSelected);
    // The page rectangle is in the control's client coordinates, but the window is placed in its
    // parent's. For a sibling, with the control's client area at (10, 20), (0, 25) to (200, 150)
    // becomes (10, 45) to (210, 170).
    CRect rcPage = GetPageRect();
    ::MapWindowPoints(m_hWnd, hParent, reinterpret_cast<LPPOINT>(&rcPage), 2);
    ::SetWindowPos(hSelected, HWND_TOP, rcPage.left, rcPage.top, rcPage.Width(), rcPage.Height(),
        SWP_NOACTIVATE | SWP_SHOWWINDOW | (hParent == m_hWnd ? SWP_NOZORDER : 0));
}

void CXTPTabControl::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    GetPaintManager()->DrawTabControl(this, &dc, rcClient);
}

BOOL CXTPTabControl::OnEraseBkgnd(CDC*)
{
    // OnPaint draws over the client area, so erasing it first would only add flicker.
    return TRUE;
}

void CXTPTabControl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Reposition();
    // The window class has no CS_HREDRAW or CS_VREDRAW, so a resize by itself would repaint only
    // the newly exposed part.
    RedrawControl();
}

void CXTPTabControl::OnLButtonDown(UINT, CPoint point)
{
    // Buttons are tested before tabs, and a press on a disabled button is used up without reaching
    // a tab beneath it.
    if (CXTPTabManagerNavigateButton* pButton = HitTestNavigateButton(point)) {
        OnNavigateButtonClick(pButton);
        return;
    }
    if (CXTPTabManagerItem* pItem = HitTest(point))
        SetSelectedItem(pItem);
}

// A quick second press scrolls or selects again, as the first did.
void CXTPTabControl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CXTPTabControl::OnMouseMove(UINT, CPoint point)
{
    if (!GetPaintManager()->m_bHotTracking)
        return;
    CXTPTabManagerItem* pItem = HitTest(point);
    // TME_LEAVE reports once per request, so it is asked for whenever the highlight starts from
    // none. Without it the highlight would stay after the pointer leaves.
    if (pItem != nullptr && GetHighlightedItem() == nullptr) {
        TRACKMOUSEEVENT track = {};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        ::TrackMouseEvent(&track);
    }
    SetHighlightedItem(pItem);
}

void CXTPTabControl::OnMouseLeave()
{
    SetHighlightedItem(nullptr);
}
