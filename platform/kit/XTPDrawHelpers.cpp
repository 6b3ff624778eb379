/*
 * Draws gradients and triangles through GDI and finds the work area of a monitor for placing
 * windows. The three work-area functions differ in how they pick a monitor; one shared reader then
 * turns its handle into a rectangle, empty when there is no monitor. Nothing is kept between
 * calls.
 */
#include "platform/kit/XTPDrawHelpers.h"

#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Wnd.h"
#include "platform/user/Monitor.h"

namespace {

TRIVERTEX Vertex(LONG x, LONG y, COLORREF clr)
{
    TRIVERTEX vertex = {};
    vertex.x = x;
    vertex.y = y;
    // TRIVERTEX channels are 16 bits wide, so the 8-bit value goes into the high byte: 0xFF
    // becomes 0xFF00.
    vertex.Red = static_cast<COLOR16>(GetRValue(clr) << 8);
    vertex.Green = static_cast<COLOR16>(GetGValue(clr) << 8);
    vertex.Blue = static_cast<COLOR16>(GetBValue(clr) << 8);
    return vertex;
}

CRect WorkAreaOf(HMONITOR hMonitor)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (hMonitor == nullptr || !::GetMonitorInfo(hMonitor, &info))
        return CRect(0, 0, 0, 0);
    return CRect(info.rcWork);
}

} // namespace

void CXTPDrawHelpers::GradientFill(CDC* pDC, LPCRECT lpRect, COLORREF crFrom, COLORREF crTo, BOOL bHorz)
{
    if (pDC == nullptr || lpRect == nullptr || ::IsRectEmpty(lpRect))
        return;
    TRIVERTEX vertices[2] = {
        Vertex(lpRect->left, lpRect->top, crFrom), Vertex(lpRect->right, lpRect->bottom, crTo)};
    // One rectangle spanned by vertices 0 and 1, the opposite corners; the mode alone decides
    // along which axis the colours run.
    GRADIENT_RECT mesh = {0, 1};
    ::GradientFill(pDC->GetSafeHdc(), vertices, 2, &mesh, 1, bHorz ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void CXTPDrawHelpers::Triangle(CDC* pDC, CPoint pt0, CPoint pt1, CPoint pt2, COLORREF clr)
{
    if (pDC == nullptr)
        return;
    HDC hDC = pDC->GetSafeHdc();
    HPEN hPen = ::CreatePen(PS_SOLID, 1, clr);
    HBRUSH hBrush = ::CreateSolidBrush(clr);
    // The old pen and brush are kept to be selected back, since a GDI object must not be deleted
    // while a device context holds it.
    HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
    HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
    POINT points[3] = {pt0, pt1, pt2};
    ::Polygon(hDC, points, 3);
    ::SelectObject(hDC, hOldBrush);
    ::SelectObject(hDC, hOldPen);
    ::DeleteObject(hBrush);
    ::DeleteObject(hPen);
}

CRect CXTPDrawHelpers::GetWorkArea(const POINT& point)
{
    return WorkAreaOf(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

CRect CXTPDrawHelpers::GetWorkArea(LPCRECT lpRect)
{
    // A null rectangle gives an empty result, whereas a missing window falls back to the monitor
    // nearest the origin.
    return WorkAreaOf(lpRect != nullptr ? ::MonitorFromRect(lpRect, MONITOR_DEFAULTTONEAREST) : nullptr);
}

CRect CXTPDrawHelpers::GetWorkArea(const CWnd* pWnd)
{
    HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    return WorkAreaOf(hWnd != nullptr ? ::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST)
                                      : ::MonitorFromPoint(POINT {0, 0}, MONITOR_DEFAULTTONEAREST));
}

CString CXTPDrawHelpers::GetVerticalFontName(BOOL bUseOfficeFont)
{
    // Both faces are in the font alias table; rotation comes from the font's escapement.
    return bUseOfficeFont ? "Tahoma" : "Arial";
}
