/*
 * Hosts a vertical scroll bar that is resized with the window, and turns its scroll messages into
 * positions. OnCreate makes the bar, and the methods that reach it check for its window first, so
 * they can be called before that. OnVScroll reads the bar's state, lets ScrolledPos work out the
 * new position, stores it in the bar and repaints the parent.
 */
#include "panes/level2/VSContainer.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVSContainer, CWnd)

BEGIN_MESSAGE_MAP(CVSContainer, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CVSContainer::CVSContainer() = default;

CVSContainer::~CVSContainer() = default;

// Without a bar the result is all zero apart from cbSize; OnVScroll takes the zero fMask as
// nothing to scroll.
SCROLLINFO CVSContainer::GetScrollInfo() const
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    if (::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        m_wndScrollBar.GetScrollInfo(info);
    return info;
}

void CVSContainer::SetScrollInfo(SCROLLINFO si)
{
    if (::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        m_wndScrollBar.SetScrollInfo(si, TRUE);
}

void CVSContainer::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || !::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        return;
    CRect rc;
    GetClientRect(&rc);
    OffsetViewport(pDC, rc.left * nScale, rc.top * nScale);
    m_wndScrollBar.Printing(pDC);
    OffsetViewport(pDC, -rc.left * nScale, -rc.top * nScale);
}

void CVSContainer::OffsetViewport(CDC* pDC, int dx, int dy)
{
    // SetViewportOrg returns the previous origin, so this call serves to read it; the next one
    // sets the moved origin. From (10, 20), an offset of (5, 0) gives (15, 20).
    const CPoint old = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(old.x + dx, old.y + dy);
}

void CVSContainer::OnColorSetChange()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL && ::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
}

int CVSContainer::ScrolledPos(const SCROLLINFO& info, UINT nSBCode)
{
    int nPos = info.nPos;
    switch (nSBCode) {
    case SB_LINEUP: --nPos; break;
    case SB_LINEDOWN: ++nPos; break;
    // A page step is one less than the page, so one row stays in view: with nPage 10 it moves by
    // 9.
    case SB_PAGEUP: nPos -= static_cast<int>(info.nPage) - 1; break;
    case SB_PAGEDOWN: nPos += static_cast<int>(info.nPage) - 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nPos = info.nTrackPos; break;
    default: break;
    }
    nPos = std::max(nPos, info.nMin);
    // The last position shows a full final page: nMax 99 and nPage 10 give 90, so 95 is pulled
    // back to 90. The cast keeps the subtraction signed, as nPage is unsigned.
    const int nLast = info.nMax - static_cast<int>(info.nPage) + 1;
    if (static_cast<UINT>(nPos) > static_cast<UINT>(nLast))
        nPos = nLast;
    return nPos;
}

int CVSContainer::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColorSetOf(this);
    if (!m_wndScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, m_nScrollBarID, 0,
            pColors != NULL ? pColors->GetStyle() : 0)) {
        TRACE0("CVSContainer:fail to create V scrollbar\n");
        // Returning -1 makes the creation of the container itself fail.
        return -1;
    }
    return 0;
}

void CVSContainer::OnDestroy()
{
    CWnd::OnDestroy();
}

void CVSContainer::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (!::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        return;
    // A container without area hides its bar; the next size with an area shows it again.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0) {
        SCROLLINFO empty = {};
        empty.cbSize = sizeof(empty);
        m_wndScrollBar.SetScrollInfo(empty, TRUE);
        m_wndScrollBar.ShowWindow(SW_HIDE);
        return;
    }
    m_wndScrollBar.MoveWindow(0, 0, cx, cy, TRUE);
    m_wndScrollBar.ShowWindow(SW_SHOW);
}

// The position in the message is ignored, since WM_VSCROLL carries just 16 bits of it; ScrolledPos
// uses nTrackPos instead.
void CVSContainer::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    SCROLLINFO info = GetScrollInfo();
    if (info.fMask == 0)
        return;
    const int nPos = ScrolledPos(info, nSBCode);
    if (nPos == info.nPos)
        return;
    info.nPos = nPos;
    // The bar must hold the new position before the parent repaints. UpdateWindow paints at once,
    // so the content follows a thumb drag.
    m_wndScrollBar.SetScrollInfo(info, TRUE);
    if (CWnd* pParent = GetParent()) {
        pParent->Invalidate();
        pParent->UpdateWindow();
    }
}
