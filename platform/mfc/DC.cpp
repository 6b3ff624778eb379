/*
 * Wraps an HDC in an object whose drawing members mostly pass straight to the GDI call of the same
 * name. Per-thread maps lead from a handle back to its object: Attach and Detach keep the
 * permanent entries, while FromHandle makes temporaries that DeleteTempMap frees. An attached
 * object deletes its DC when destroyed, so the paint, client and window classes detach first and
 * give the handle back in the way it was obtained. Mapping changes go to the output DC and to a
 * separate attribute DC, if there is one, so that measuring agrees with drawing.
 */
#include "platform/mfc/DC.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Printers.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/mfc/Bitmap.h"
#include "platform/mfc/Brush.h"
#include "platform/mfc/Font.h"
#include "platform/mfc/GdiObject.h"
#include "platform/mfc/Pen.h"
#include "platform/mfc/Rgn.h"
#include "platform/mfc/Wnd.h"

#include <unordered_map>

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {

// Each thread's objects for handles: attached ones, and temporaries made by
// FromHandle that live until the thread idles.
struct CDCMaps {
    // Objects entered by Attach. The map does not own them, so they are not deleted with it.
    std::unordered_map<HDC, CDC*> permanent;
    // Objects made by FromHandle and owned by this map, though the DCs they refer to belong to
    // others.
    std::unordered_map<HDC, CDC*> temporary;
    ~CDCMaps()
    {
        for (auto& [hdc, dc] : temporary) {
            // With the handle cleared, the destructor does not call DeleteDC. That would destroy a
            // DC the temporary does not own and reach back into these maps while they are being
            // torn down.
            dc->m_hDC = nullptr;
            delete dc;
        }
    }
};

// One set of maps per thread, made on first use. An object should be detached on the thread that
// attached it, because another thread's map does not hold its entry.
CDCMaps& Maps()
{
    thread_local CDCMaps maps;
    return maps;
}

} // namespace

CDC* AfxDCFromHandle(HDC hDC)
{
    return CDC::FromHandle(hDC);
}

CDC::CDC() : m_hDC(nullptr), m_hAttribDC(nullptr) {}

CDC::~CDC()
{
    // An object that still holds a handle owns it. Derived classes whose DC must be released in
    // another way have already detached by now, so this finds null.
    if (m_hDC != nullptr)
        DeleteDC();
}

// Returns the attached object if this thread has one, else a temporary, and null for a null
// handle. Repeated calls for one handle give the same temporary until DeleteTempMap runs, so the
// pointer must not be kept beyond that.
CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    if (hDC == nullptr)
        return nullptr;
    CDCMaps& maps = Maps();
    if (auto it = maps.permanent.find(hDC); it != maps.permanent.end())
        return it->second;
    // The reference is to the map's own slot, so filling it below also stores the new object.
    CDC*& temp = maps.temporary[hDC];
    if (temp == nullptr) {
        temp = new CDC;
        // The handle is set directly and not through Attach, which would enter the temporary in
        // the permanent map as an owner.
        temp->m_hDC = temp->m_hAttribDC = hDC;
    }
    return temp;
}

// Frees this thread's temporaries but not their DCs: clearing the handles first keeps the
// destructor from deleting them. Pointers that came from FromHandle for unattached handles are
// invalid afterwards.
void PASCAL CDC::DeleteTempMap()
{
    CDCMaps& maps = Maps();
    for (auto& [hdc, dc] : maps.temporary) {
        dc->m_hDC = dc->m_hAttribDC = nullptr;
        delete dc;
    }
    maps.temporary.clear();
}

// Takes over a handle. Null is refused, so the create functions can pass their result straight in
// and report failure as FALSE. An object that already holds a handle refuses too, and the new one
// then stays with the caller.
BOOL CDC::Attach(HDC hDC)
{
    if (hDC == nullptr || m_hDC != nullptr)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    Maps().permanent[hDC] = this;
    return TRUE;
}

// Gives the handle up without deleting it, so the caller must delete or release it. An object that
// holds nothing returns null.
HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    if (hDC != nullptr)
        Maps().permanent.erase(hDC);
    m_hDC = m_hAttribDC = nullptr;
    return hDC;
}

// A null pDC makes a memory DC compatible with the screen.
BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    return Attach(::CreateCompatibleDC(pDC != nullptr ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    // Detach comes first, so the map entry is gone before the system can hand out the same handle
    // value again.
    return ::DeleteDC(Detach());
}

int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) { return ::SelectObject(m_hDC, hObject); }
// Returns the pen that was selected before, so the caller can select it back before deleting its
// own. The brush, font and bitmap versions work the same way.
CPen* CDC::SelectObject(CPen* pPen)
{
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pPen != nullptr ? pPen->m_hObject : nullptr)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, pBrush != nullptr ? pBrush->m_hObject : nullptr)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, pFont != nullptr ? pFont->m_hObject : nullptr)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return CBitmap::FromHandle(
        static_cast<HBITMAP>(::SelectObject(m_hDC, pBitmap != nullptr ? pBitmap->m_hObject : nullptr)));
}

// A region becomes the clip region, so the result is the region's complexity and not an earlier
// object. Null removes the clipping. GDI copies the region, so the caller keeps its own.
int CDC::SelectObject(CRgn* pRgn)
{
    return ::SelectClipRgn(m_hDC, pRgn != nullptr ? static_cast<HRGN>(pRgn->m_hObject) : nullptr);
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

int CDC::SelectClipRgn(CRgn* pRgn)
{
    return ::SelectClipRgn(m_hDC, pRgn != nullptr ? static_cast<HRGN>(pRgn->m_hObject) : nullptr);
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return ::IntersectClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    return ::ExcludeClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    return ::FillRgn(m_hDC, static_cast<HRGN>(pRgn->m_hObject), static_cast<HBRUSH>(pBrush->m_hObject));
}
COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hDC); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hDC); }
int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hDC); }
int CDC::SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }

CPoint CDC::MoveTo(int x, int y)
{
    POINT old = {};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT lpRect) { return ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
void CDC::FillRect(LPCRECT lpRect, HBRUSH hBrush) { ::FillRect(m_hDC, lpRect, hBrush); }
void CDC::FrameRect(LPCRECT lpRect, HBRUSH hBrush) { ::FrameRect(m_hDC, lpRect, hBrush); }
void CDC::DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // An opaque empty text run in the colour, the background colour kept.
    ZulFillSolidRect(m_hDC, lpRect, clr);
}

// Takes a size where the other version takes edges. A negative cx or cy puts the far edge before
// the start, which Draw3dRect uses.
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    RECT rc = {x, y, x + cx, y + cy};
    FillSolidRect(&rc, clr);
}

// Draws a one pixel frame inside the rectangle. For 0, 0, 10, 10 the top and left strips are 9
// long, while the right and bottom ones are 10 long and so take the top right and bottom left
// corners.
void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    int x = lpRect->left, y = lpRect->top;
    int cx = lpRect->right - x, cy = lpRect->bottom - y;
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // A width of -1 runs from the right edge back by one, from 10 to 9 in that example, and so
    // stays inside the rectangle.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

// A null source is passed on as a null DC, for raster operations such as PATCOPY that read no
// source.
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != nullptr ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOut(m_hDC, x, y, lpszString, nCount); }
BOOL CDC::TextOut(int x, int y, const CString& str) { return ::TextOut(m_hDC, x, y, str, str.GetLength()); }

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return ::DrawText(m_hDC, str, str.GetLength(), lpRect, nFormat);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = {};
    ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return CSize(size);
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(str, str.GetLength());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return ::GetTextMetrics(m_hDC, lpMetrics);
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
}

// Device facts come from the attribute DC, which after Attach is the same handle as the output DC.
// They differ only if someone sets them apart.
int CDC::GetDeviceCaps(int nIndex) const
{
    return ::GetDeviceCaps(m_hAttribDC != nullptr ? m_hAttribDC : m_hDC, nIndex);
}

// Changes both DCs when they differ, and returns the output DC's previous mode. GetMapMode and the
// point conversions read the attribute DC, so they would answer with the old mapping if it were
// left out. The origin and extent setters follow the same pattern.
int CDC::SetMapMode(int nMapMode)
{
    int previous = ::SetMapMode(m_hDC, nMapMode);
    // Skipped when both are one handle, so the same change is not applied twice.
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SetMapMode(m_hAttribDC, nMapMode);
    return previous;
}

int CDC::GetMapMode() const
{
    return ::GetMapMode(m_hAttribDC != nullptr ? m_hAttribDC : m_hDC);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT old = {};
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SetWindowOrgEx(m_hAttribDC, x, y, nullptr);
    return CPoint(old);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT old = {};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SetViewportOrgEx(m_hAttribDC, x, y, nullptr);
    return CPoint(old);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE old = {};
    ::SetWindowExtEx(m_hDC, cx, cy, &old);
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SetWindowExtEx(m_hAttribDC, cx, cy, nullptr);
    return CSize(old);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE old = {};
    ::SetViewportExtEx(m_hDC, cx, cy, &old);
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SetViewportExtEx(m_hAttribDC, cx, cy, nullptr);
    return CSize(old);
}

// Converts the points in place with the attribute DC's mapping. The header's rectangle version
// passes its two corners as two points.
void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    ::LPtoDP(m_hAttribDC != nullptr ? m_hAttribDC : m_hDC, lpPoints, nCount);
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    ::DPtoLP(m_hAttribDC != nullptr ? m_hAttribDC : m_hDC, lpPoints, nCount);
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO info = {};
    // StartDoc expects the structure's size here. The other fields stay zero, so the job goes to
    // the device the DC was made for and not to a file.
    info.cbSize = sizeof(info);
    info.lpszDocName = lpszDocName;
    return StartDoc(&info);
}

int CDC::StartDoc(const DOCINFO* lpDocInfo)
{
    return ::StartDoc(m_hDC, lpDocInfo);
}

int CDC::EndDoc()
{
    return ::EndDoc(m_hDC);
}

int CDC::AbortDoc()
{
    return ::AbortDoc(m_hDC);
}

int CDC::StartPage()
{
    return ::StartPage(m_hDC);
}

int CDC::EndPage()
{
    return ::EndPage(m_hDC);
}

int CDC::SetAbortProc(BOOL(CALLBACK* lpfn)(HDC, int))
{
    return ::SetAbortProc(m_hDC, lpfn);
}

// Begins painting, so it belongs in a WM_PAINT handler, and pWnd must not be null. The window
// handle is kept because EndPaint needs it together with m_ps.
CPaintDC::CPaintDC(CWnd* pWnd) : m_ps{}, m_hWnd(pWnd->GetSafeHwnd())
{
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    // Detaching leaves the base destructor nothing to delete, since a DC from BeginPaint has to be
    // given back by EndPaint.
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}

// A null window gives GetDC a null handle, which yields a DC for the whole screen.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

// Detach empties the object and yields the handle in one step, so the DC is released and not
// deleted. CWindowDC ends in the same way.
CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

// Coordinates start at the window's top left corner, caption and borders included, not at the
// client area's.
CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr)
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
