/*
 * Scrolls a view over a content size given in logical units and kept in pixels, with the window's
 * own scroll bars as the only record of the position. SetScrollSizes converts the sizes, and
 * UpdateBars then decides which bars to show, as it does again on WM_SIZE. A scroll message passes
 * from OnHScroll or OnVScroll to OnScroll, which turns the action into a distance, then to
 * OnScrollBy, which limits it, and to ScrollToPosition, which moves bars and pixels. OnPrepareDC
 * shifts drawing by the same position, so painted and scrolled pixels line up.
 */
#include "platform/mfc/ScrollView.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/mfc/DC.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

CScrollView::CScrollView()
    : m_nMapMode(MM_TEXT), m_totalLog(0, 0), m_totalDev(0, 0), m_pageDev(0, 0), m_lineDev(0, 0),
      m_bInsideUpdate(FALSE)
{
}

// MM_TEXT already counts pixels; other modes are converted through a window DC. Two points are
// converted and subtracted so that the DC's origin drops out, and the absolute value is taken
// because y runs upward in the metric and English modes, where a positive height becomes a
// negative pixel distance.
CSize CScrollView::ToDevice(SIZE size) const
{
    if (m_nMapMode == MM_TEXT || m_hWnd == nullptr)
        return CSize(size.cx, size.cy);
    HDC hDC = ::GetDC(m_hWnd);
    ::SetMapMode(hDC, m_nMapMode);
    POINT points[2] = {{0, 0}, {size.cx, size.cy}};
    ::LPtoDP(hDC, points, 2);
    ::ReleaseDC(m_hWnd, hDC);
    return CSize(std::abs(points[1].x - points[0].x), std::abs(points[1].y - points[0].y));
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    // A negative total becomes 0, for which UpdateBars shows no bar.
    m_totalLog = CSize(std::max(0L, static_cast<long>(sizeTotal.cx)), std::max(0L, static_cast<long>(sizeTotal.cy)));
    m_totalDev = ToDevice(m_totalLog);
    m_pageDev = ToDevice(sizePage);
    m_lineDev = ToDevice(sizeLine);
    if (m_hWnd != nullptr) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

CSize CScrollView::GetTotalSize() const
{
    return m_totalLog;
}

CPoint CScrollView::GetScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

void CScrollView::ScrollToPosition(POINT pt)
{
    CPoint old = GetScrollPosition();
    CRect client;
    GetClientRect(&client);
    // The upper bound is held at 0 or more because std::clamp requires that it is not below the
    // lower one.
    int x = std::clamp(static_cast<int>(pt.x), 0, std::max(0, static_cast<int>(m_totalDev.cx - client.Width())));
    int y = std::clamp(static_cast<int>(pt.y), 0, std::max(0, static_cast<int>(m_totalDev.cy - client.Height())));
    if (m_totalDev.cx > client.Width())
        SetScrollPos(SB_HORZ, x);
    if (m_totalDev.cy > client.Height())
        SetScrollPos(SB_VERT, y);
    // The position is read back, so the pixels move by what the bars really took. Going from 0 to
    // 40 downwards gives ScrollWindow(0, -40): the content moves up.
    CPoint now = GetScrollPosition();
    if (now != old)
        ScrollWindow(old.x - now.x, old.y - now.y);
}

void CScrollView::UpdateBars()
{
    // Showing or hiding a bar changes the client area and sends WM_SIZE, which returns here
    // through OnSize. The flag ends that nested run at once.
    if (m_bInsideUpdate || m_hWnd == nullptr)
        return;
    m_bInsideUpdate = TRUE;
    // The room the view has with no bar shown decides which bars it needs.
    CRect client;
    GetClientRect(&client);
    CSize room = client.Size();
    DWORD dwStyle = GetStyle();
    if ((dwStyle & WS_VSCROLL) != 0)
        room.cx += ::GetSystemMetrics(SM_CXVSCROLL);
    if ((dwStyle & WS_HSCROLL) != 0)
        room.cy += ::GetSystemMetrics(SM_CYHSCROLL);
    bool bHorz = m_totalDev.cx > room.cx;
    bool bVert = m_totalDev.cy > room.cy;
    // One bar takes room from the other axis and can make the second bar necessary. With 17-pixel
    // bars, room for 200 x 100 and a total of 195 x 120, the vertical bar leaves a width of 183,
    // so the horizontal bar is shown as well.
    if (bHorz && !bVert)
        bVert = m_totalDev.cy > room.cy - ::GetSystemMetrics(SM_CYHSCROLL);
    if (bVert && !bHorz)
        bHorz = m_totalDev.cx > room.cx - ::GetSystemMetrics(SM_CXVSCROLL);
    CSize view(room.cx - (bVert ? ::GetSystemMetrics(SM_CXVSCROLL) : 0),
        room.cy - (bHorz ? ::GetSystemMetrics(SM_CYHSCROLL) : 0));
    CPoint old = GetScrollPosition();

    auto setBar = [this](int nBar, bool bShow, int total, int page, int pos) {
        if (!bShow) {
            // With the position at 0, GetScrollPosition gives no offset on an axis that has no
            // bar.
            SetScrollPos(nBar, 0, FALSE);
            ShowScrollBar(static_cast<UINT>(nBar), FALSE);
            return;
        }
        ShowScrollBar(static_cast<UINT>(nBar), TRUE);
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        // The range is inclusive, and Windows stops the thumb at nMax - nPage + 1. A total of 195
        // and a page of 183 give 194 - 183 + 1 = 12, the same limit as total - page below.
        info.nMax = total - 1;
        info.nPage = static_cast<UINT>(page);
        info.nPos = std::clamp(pos, 0, std::max(0, total - page));
        SetScrollInfo(nBar, &info, TRUE);
    };
    setBar(SB_HORZ, bHorz, m_totalDev.cx, view.cx, old.x);
    setBar(SB_VERT, bVert, m_totalDev.cy, view.cy, old.y);
    CPoint now = GetScrollPosition();
    // The bars changed position without ScrollWindow moving any pixels, so the whole view has to
    // be painted again.
    if (now != old)
        Invalidate(TRUE);
    m_bInsideUpdate = FALSE;
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(m_nMapMode);
    // A printed page starts at the top of the document, wherever the window is scrolled.
    if (!pDC->IsPrinting()) {
        CPoint pos = GetScrollPosition();
        // The viewport origin is in device units, as the bar positions are, so the offset holds in
        // whichever mapping mode was set.
        pDC->SetViewportOrg(-pos.x, -pos.y);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr)
        return;
    // 0xFF in the other axis's byte matches no scroll code, so OnScroll leaves that axis where it
    // is.
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr)
        return;
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    CRect client;
    GetClientRect(&client);
    int pageX = m_pageDev.cx > 0 ? static_cast<int>(m_pageDev.cx) : client.Width();
    int pageY = m_pageDev.cy > 0 ? static_cast<int>(m_pageDev.cy) : client.Height();
    // A total of 195 gives a line of 19; one below 10 would divide to 0, and the floor of 1 keeps
    // the line step moving.
    int lineX = m_lineDev.cx > 0 ? static_cast<int>(m_lineDev.cx) : std::max(1, static_cast<int>(m_totalDev.cx / 10));
    int lineY = m_lineDev.cy > 0 ? static_cast<int>(m_lineDev.cy) : std::max(1, static_cast<int>(m_totalDev.cy / 10));
    CPoint pos = GetScrollPosition();
    auto target = [](UINT code, int current, int line, int page, int thumb, int total) {
        switch (code) {
        case SB_TOP: return 0;
        // This lies past the last valid position; OnScrollBy brings it back to the limit.
        case SB_BOTTOM: return total;
        case SB_LINEUP: return current - line;
        case SB_LINEDOWN: return current + line;
        case SB_PAGEUP: return current - page;
        case SB_PAGEDOWN: return current + page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: return thumb;
        default: return current;
        }
    };
    int x = target(LOBYTE(nScrollCode), pos.x, lineX, pageX, static_cast<int>(nPos), m_totalDev.cx);
    int y = target(HIBYTE(nScrollCode), pos.y, lineY, pageY, static_cast<int>(nPos), m_totalDev.cy);
    return OnScrollBy(CSize(x - pos.x, y - pos.y), bDoScroll);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    CPoint pos = GetScrollPosition();
    CRect client;
    GetClientRect(&client);
    // An axis without a bar gets the limit 0, so no distance can move it.
    int maxX = (GetStyle() & WS_HSCROLL) != 0 ? std::max(0, static_cast<int>(m_totalDev.cx) - client.Width()) : 0;
    int maxY = (GetStyle() & WS_VSCROLL) != 0 ? std::max(0, static_cast<int>(m_totalDev.cy) - client.Height()) : 0;
    CPoint next(std::clamp(static_cast<int>(pos.x + sizeScroll.cx), 0, maxX),
        std::clamp(static_cast<int>(pos.y + sizeScroll.cy), 0, maxY));
    if (next == pos)
        return FALSE;
    if (bDoScroll)
        ScrollToPosition(next);
    return TRUE;
}
