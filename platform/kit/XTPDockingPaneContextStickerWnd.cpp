/*
 * Puts a small topmost popup on the screen that holds either one docking sticker or a cross of
 * them, and tells which one lies under a point. Create fixes the mask and the layout; StickerRect
 * then places each sticker for both HitTest and OnPaint, so the drawn cells and the hit cells
 * agree. SetHot changes the highlight and has the window repainted.
 */
#include "platform/kit/XTPDockingPaneContextStickerWnd.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/Brush.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Pen.h"
#include "platform/mfc/WndClass.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CXTPDockingPaneContextStickerWnd, CWnd)

BEGIN_MESSAGE_MAP(CXTPDockingPaneContextStickerWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const XTPDockingContextStickerType kStickers[] = {
    xtpStickerLeft, xtpStickerTop, xtpStickerRight, xtpStickerBottom, xtpStickerCenter};

} // namespace

CXTPDockingPaneContextStickerWnd::CXTPDockingPaneContextStickerWnd()
    : m_dwStickers(0), m_bCross(FALSE), m_hot(xtpStickerNone)
{
}

CXTPDockingPaneContextStickerWnd::~CXTPDockingPaneContextStickerWnd()
{
    // Deleting the object takes its window off the screen, so an owner need only drop it.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CXTPDockingPaneContextStickerWnd::Create(CWnd* pOwner, CPoint ptCenter, DWORD dwStickers, BOOL bCross)
{
    m_dwStickers = dwStickers;
    m_bCross = bCross;
    // The cross is a grid three stickers wide and high with its corner cells unused; half of the
    // size is taken off below to centre it on ptCenter.
    const int nSize = bCross ? 3 * kStickerSize : kStickerSize;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, lpszClass, nullptr, WS_POPUP, ptCenter.x - nSize / 2,
            ptCenter.y - nSize / 2, nSize, nSize, pOwner != nullptr ? pOwner->m_hWnd : nullptr, nullptr)) {
        std::fprintf(stderr, "CXTPDockingPaneContextStickerWnd::Create: the window could not be made\n");
        return FALSE;
    }
    // Shown without being activated, so the active window does not change during a drag.
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

CRect CXTPDockingPaneContextStickerWnd::StickerRect(XTPDockingContextStickerType sticker) const
{
    // A single sticker fills its window, whichever side it stands for.
    if (!m_bCross)
        return CRect(0, 0, kStickerSize, kStickerSize);
    const int s = kStickerSize;
    // Left, for example, is the first column of the middle row: x from 0 to s, y from s to 2s.
    switch (sticker) {
    case xtpStickerLeft:
        return CRect(0, s, s, 2 * s);
    case xtpStickerTop:
        return CRect(s, 0, 2 * s, s);
    case xtpStickerRight:
        return CRect(2 * s, s, 3 * s, 2 * s);
    case xtpStickerBottom:
        return CRect(s, 2 * s, 2 * s, 3 * s);
    default:
        return CRect(s, s, 2 * s, 2 * s);
    }
}

XTPDockingContextStickerType CXTPDockingPaneContextStickerWnd::HitTest(CPoint ptScreen) const
{
    if (m_hWnd == nullptr)
        return xtpStickerNone;
    CPoint pt = ptScreen;
    ScreenToClient(&pt);
    // A sticker missing from the mask is never hit, even though its cell is part of the window.
    for (XTPDockingContextStickerType sticker : kStickers)
        if ((m_dwStickers & static_cast<DWORD>(sticker)) != 0 && StickerRect(sticker).PtInRect(pt))
            return sticker;
    return xtpStickerNone;
}

void CXTPDockingPaneContextStickerWnd::SetHot(XTPDockingContextStickerType sticker)
{
    // Callers may repeat this at every mouse move; only a change causes a repaint.
    if (sticker == m_hot)
        return;
    m_hot = sticker;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTPDockingPaneContextStickerWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    dc.FillSolidRect(&rcClient, ::GetSysColor(COLOR_3DFACE));
    const COLORREF clrArrow = RGB(51, 94, 168);
    CBrush brArrow(clrArrow);
    CPen penArrow(PS_SOLID, 1, clrArrow);
    CBrush* pOldBrush = dc.SelectObject(&brArrow);
    CPen* pOldPen = dc.SelectObject(&penArrow);
    for (XTPDockingContextStickerType sticker : kStickers) {
        if ((m_dwStickers & static_cast<DWORD>(sticker)) == 0)
            continue;
        CRect rc = StickerRect(sticker);
        rc.DeflateRect(1, 1);
        dc.FillSolidRect(&rc, sticker == m_hot ? RGB(255, 238, 194) : RGB(255, 255, 255));
        dc.Draw3dRect(&rc, RGB(128, 128, 128), RGB(128, 128, 128));
        const CPoint c = rc.CenterPoint();
        POINT arrow[3];
        switch (sticker) {
        case xtpStickerLeft:
            arrow[0] = {c.x - 5, c.y};
            arrow[1] = {c.x + 3, c.y - 6};
            arrow[2] = {c.x + 3, c.y + 6};
            break;
        case xtpStickerRight:
            arrow[0] = {c.x + 5, c.y};
            arrow[1] = {c.x - 3, c.y - 6};
            arrow[2] = {c.x - 3, c.y + 6};
            break;
        case xtpStickerTop:
            arrow[0] = {c.x, c.y - 5};
            arrow[1] = {c.x - 6, c.y + 3};
            arrow[2] = {c.x + 6, c.y + 3};
            break;
        case xtpStickerBottom:
            arrow[0] = {c.x, c.y + 5};
            arrow[1] = {c.x - 6, c.y - 3};
            arrow[2] = {c.x + 6, c.y - 3};
            break;
        default: {
            // The centre gets a square 13 pixels wide and high around c instead of an arrow. The
            // continue skips the Polygon call, as arrow holds no points here.
            CRect rcTab(c.x - 6, c.y - 6, c.x + 7, c.y + 7);
            dc.FillSolidRect(&rcTab, clrArrow);
            continue;
        }
        }
        ::Polygon(dc.GetSafeHdc(), arrow, 3);
    }
    // The old objects go back before the pen and brush are destroyed, because GDI objects must not
    // be deleted while selected into a DC.
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
}

// OnPaint fills the whole client area itself, so an erase beforehand would only flicker.
BOOL CXTPDockingPaneContextStickerWnd::OnEraseBkgnd(CDC*) { return TRUE; }
