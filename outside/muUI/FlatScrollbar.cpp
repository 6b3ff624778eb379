#include "outside/muUI/FlatScrollbar.h"

#include "platform/controls/ScrollBarControl.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Input.h"
#include "platform/user/Window.h"

#include <algorithm>

namespace {

const UINT_PTR kRepeatTimer = 1;
const UINT kFirstRepeat = 350;
const UINT kRepeat = 50;

struct FlatColours {
    COLORREF track;
    COLORREF button;
    COLORREF glyph;
    COLORREF thumb;
    COLORREF frame;
};

// Light, black, navy, charcoal, green and sand, as the colour sets go.
const FlatColours kStyles[MUUI_COLOR_STYLES] = {
    {RGB(240, 240, 240), RGB(222, 222, 222), RGB(96, 96, 96), RGB(188, 188, 188), RGB(160, 160, 160)},
    {RGB(20, 20, 20), RGB(44, 44, 44), RGB(176, 176, 176), RGB(86, 86, 86), RGB(64, 64, 64)},
    {RGB(14, 22, 44), RGB(30, 42, 78), RGB(170, 190, 230), RGB(62, 82, 132), RGB(48, 62, 100)},
    {RGB(38, 42, 50), RGB(58, 64, 76), RGB(200, 206, 216), RGB(100, 108, 124), RGB(80, 86, 98)},
    {RGB(230, 240, 230), RGB(206, 224, 206), RGB(60, 96, 60), RGB(156, 190, 156), RGB(130, 160, 130)},
    {RGB(246, 240, 228), RGB(232, 220, 200), RGB(110, 84, 50), RGB(202, 182, 150), RGB(176, 156, 124)},
};

void Fill(HDC hdc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(hdc, &rect, brush);
    ::DeleteObject(brush);
}

} // namespace

BEGIN_MESSAGE_MAP(CFlatScrollbar, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CFlatScrollbar::CFlatScrollbar()
{
    // Empty until set, as a scroll-bar control starts.
    m_values.max = 0;
}

CFlatScrollbar::~CFlatScrollbar()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CFlatScrollbar::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CWnd* pParentWnd, UINT nID, int nFrame, int nColorStyle)
{
    m_nFrame = nFrame;
    m_nColorStyle = nColorStyle;
    LPCTSTR lpszClass = lpszClassName != nullptr ? lpszClassName : AfxRegisterWndClass(CS_DBLCLKS);
    return CWnd::CreateEx(0, lpszClass, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CFlatScrollbar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    lpScrollInfo->fMask = m_nSetMask == 0 ? 0 : nMask;
    m_values.Fill(*lpScrollInfo);
    return m_nSetMask != 0;
}

BOOL CFlatScrollbar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    if ((lpScrollInfo->fMask & (SIF_RANGE | SIF_PAGE | SIF_POS)) == 0) {
        // Information of nothing clears the bar: no range, page or position, as never set.
        m_values.min = m_values.max = m_values.pos = m_values.trackPos = 0;
        m_values.page = 0;
        m_nSetMask = 0;
    } else {
        m_values.Apply(*lpScrollInfo);
        m_nSetMask |= lpScrollInfo->fMask & (SIF_RANGE | SIF_PAGE | SIF_POS);
    }
    if (bRedraw && m_hWnd != nullptr)
        Invalidate(FALSE);
    return TRUE;
}

int CFlatScrollbar::SetScrollPos(int nPos, BOOL bRedraw)
{
    int nOld = m_values.pos;
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(&info, bRedraw);
    return nOld;
}

void CFlatScrollbar::ColorSetChange(int nColorStyle)
{
    m_nColorStyle = nColorStyle;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

BOOL CFlatScrollbar::IsVertical() const
{
    return m_hWnd != nullptr && (GetStyle() & SBS_VERT) != 0;
}

CScrollBarLayout CFlatScrollbar::Layout() const
{
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(m_nFrame, m_nFrame);
    return CScrollBarLayout(rect, IsVertical() != FALSE, m_values,
        m_pressed == ZulScrollPart::Thumb ? m_values.trackPos : m_values.pos);
}

void CFlatScrollbar::Draw(HDC hdc) const
{
    const FlatColours& colours =
        kStyles[m_nColorStyle >= 0 && m_nColorStyle < MUUI_COLOR_STYLES ? m_nColorStyle : 0];
    CRect client;
    GetClientRect(&client);
    Fill(hdc, client, colours.track);
    if (m_nFrame > 0) {
        HBRUSH frame = ::CreateSolidBrush(colours.frame);
        ::FrameRect(hdc, &client, frame);
        ::DeleteObject(frame);
    }
    CScrollBarLayout layout = Layout();
    bool vertical = IsVertical() != FALSE;
    for (ZulScrollPart part : {ZulScrollPart::LineUp, ZulScrollPart::LineDown}) {
        CRect box = layout.PartRect(part);
        Fill(hdc, box, m_pressed == part ? colours.thumb : colours.button);
        bool down = part == ZulScrollPart::LineDown;
        int size = std::max(1, std::min(box.Width(), box.Height()) / 4);
        CPoint centre = box.CenterPoint();
        int tip = (vertical ? centre.y : centre.x) + (down ? size / 2 : -size / 2);
        int base = down ? tip - size : tip + size;
        POINT points[3] = {{centre.x, tip}, {centre.x - size, base}, {centre.x + size, base}};
        if (!vertical) {
            points[0] = {tip, centre.y};
            points[1] = {base, centre.y - size};
            points[2] = {base, centre.y + size};
        }
        COLORREF glyph = m_values.ArrowDisabled(down) ? colours.thumb : colours.glyph;
        HBRUSH brush = ::CreateSolidBrush(glyph);
        HPEN pen = ::CreatePen(PS_SOLID, 1, glyph);
        HGDIOBJ oldBrush = ::SelectObject(hdc, brush);
        HGDIOBJ oldPen = ::SelectObject(hdc, pen);
        ::Polygon(hdc, points, 3);
        ::SelectObject(hdc, oldPen);
        ::SelectObject(hdc, oldBrush);
        ::DeleteObject(pen);
        ::DeleteObject(brush);
    }
    if (m_values.Needed() && !m_values.disabled) {
        CRect thumb = layout.PartRect(ZulScrollPart::Thumb);
        if (vertical)
            thumb.DeflateRect(2, 1);
        else
            thumb.DeflateRect(1, 2);
        Fill(hdc, thumb, m_pressed == ZulScrollPart::Thumb ? colours.glyph : colours.thumb);
    }
}

void CFlatScrollbar::Printing(CDC* pDC)
{
    if (pDC != nullptr && m_hWnd != nullptr)
        Draw(pDC->m_hDC);
}

void CFlatScrollbar::OnPaint()
{
    CPaintDC dc(this);
    Draw(dc.m_hDC);
}

BOOL CFlatScrollbar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CFlatScrollbar::Notify(UINT nCode, int nPos)
{
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(nCode, nPos),
            reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CFlatScrollbar::EnableScrollBar(UINT nArrowFlags)
{
    if (m_values.arrows == nArrowFlags)
        return FALSE;
    m_values.arrows = nArrowFlags;
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
    return TRUE;
}

void CFlatScrollbar::OnLButtonDown(UINT, CPoint point)
{
    if (m_values.disabled || m_pressed != ZulScrollPart::None)
        return;
    CScrollBarLayout layout = Layout();
    ZulScrollPart part = layout.HitTest(point);
    if (part == ZulScrollPart::None
        || ((part == ZulScrollPart::LineUp || part == ZulScrollPart::LineDown)
            && m_values.ArrowDisabled(part == ZulScrollPart::LineDown)))
        return;
    m_pressed = part;
    SetCapture();
    if (part == ZulScrollPart::Thumb) {
        m_values.trackPos = m_values.pos;
        m_nGrab = layout.Along(point) - layout.ThumbStart();
    } else {
        Notify(CScrollBarLayout::CodeOf(part));
        SetTimer(kRepeatTimer, kFirstRepeat, nullptr);
    }
    Invalidate(FALSE);
}

void CFlatScrollbar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CFlatScrollbar::OnMouseMove(UINT, CPoint point)
{
    if (m_pressed != ZulScrollPart::Thumb)
        return;
    CScrollBarLayout layout = Layout();
    int nPos = layout.PositionAt(layout.Along(point) - m_nGrab);
    if (nPos == m_values.trackPos)
        return;
    m_values.trackPos = nPos;
    Notify(SB_THUMBTRACK, nPos);
    Invalidate(FALSE);
}

void CFlatScrollbar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kRepeatTimer || m_pressed == ZulScrollPart::None || m_pressed == ZulScrollPart::Thumb)
        return;
    SetTimer(kRepeatTimer, kRepeat, nullptr);
    // A held page area stops once the thumb has come under the mouse.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (Layout().HitTest(point) == m_pressed)
        Notify(CScrollBarLayout::CodeOf(m_pressed));
}

void CFlatScrollbar::OnLButtonUp(UINT, CPoint)
{
    if (m_pressed == ZulScrollPart::None)
        return;
    if (m_pressed == ZulScrollPart::Thumb)
        Notify(SB_THUMBPOSITION, m_values.trackPos);
    EndPress();
    Notify(SB_ENDSCROLL);
}

void CFlatScrollbar::OnCaptureChanged(CWnd* pWnd)
{
    if (pWnd != this)
        EndPress();
}

void CFlatScrollbar::EndPress()
{
    if (m_pressed == ZulScrollPart::None)
        return;
    // Cleared first: giving up the capture comes back here.
    m_pressed = ZulScrollPart::None;
    KillTimer(kRepeatTimer);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    Invalidate(FALSE);
}
