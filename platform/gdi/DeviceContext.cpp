#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/PrinterDC.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/kernel/Error.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstring>
#include <strings.h>

namespace {

QSize ScreenSize()
{
    ZulEnsureGuiApplication();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            return screen->geometry().size();
    }
    return QSize(1920, 1080);
}

// A DC of the screen draws into an image of the screen's size that nobody shows.
class CDisplayDC : public CGdiDC {
public:
    explicit CDisplayDC(QImage* image) : CGdiDC(false, image, POINT{0, 0}, nullptr, nullptr), m_image(image) {}
    ~CDisplayDC() override
    {
        ReleasePainter();
        delete m_image;
    }

private:
    QImage* m_image;
};

HDC NewDisplayDC()
{
    QSize size = ScreenSize();
    auto* image = new QImage(size, QImage::Format_RGB32);
    image->fill(0xFFFFFFFFu);
    return static_cast<HDC>(ZulAddGdiObject(std::make_shared<CDisplayDC>(image)));
}

std::shared_ptr<CGdiDC> Find(HDC hdc)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc)
        SetLastError(ERROR_INVALID_HANDLE);
    return dc;
}

template <class T, class V>
T Exchange(T& slot, V value)
{
    T previous = slot;
    slot = static_cast<T>(value);
    return previous;
}

void AdjustIsotropic(GdiDCState& state)
{
    if (state.mapMode != MM_ISOTROPIC || state.windowExt.cx == 0 || state.windowExt.cy == 0)
        return;
    // The smaller scale wins in both directions, the signs kept.
    double sx = static_cast<double>(state.viewportExt.cx) / state.windowExt.cx;
    double sy = static_cast<double>(state.viewportExt.cy) / state.windowExt.cy;
    double ax = sx < 0 ? -sx : sx;
    double ay = sy < 0 ? -sy : sy;
    if (ax > ay)
        state.viewportExt.cx = static_cast<LONG>((sx < 0 ? -ay : ay) * state.windowExt.cx);
    else if (ay > ax)
        state.viewportExt.cy = static_cast<LONG>((sy < 0 ? -ax : ax) * state.windowExt.cy);
}

} // namespace

HDC CreateCompatibleDC(HDC hdc)
{
    if (hdc && !ZulFindDC(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ZulEnsureGuiApplication();
    return static_cast<HDC>(ZulAddGdiObject(std::make_shared<CGdiDC>(true, nullptr, POINT{0, 0}, nullptr, nullptr)));
}

HDC CreateDC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const DEVMODE* initData)
{
    if ((driver && strcasecmp(driver, "DISPLAY") == 0) || (!driver && device && strcasecmp(device, "DISPLAY") == 0))
        return NewDisplayDC();
    // Printers are named by their device; a driver alone names one too, as "winspool" does not.
    if (device == nullptr && driver != nullptr && strcasecmp(driver, "winspool") != 0)
        device = driver;
    return ZulCreatePrinterDC(device, output, initData, false);
}

BOOL DeleteDC(HDC hdc)
{
    std::shared_ptr<CGdiDC> dc = Find(hdc);
    if (!dc)
        return FALSE;
    // Surface DCs belong to the window system, which releases them.
    if (dc->Window()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return ZulRemoveGdiObject(hdc) ? TRUE : FALSE;
}

int SaveDC(HDC hdc)
{
    std::shared_ptr<CGdiDC> dc = Find(hdc);
    if (!dc)
        return 0;
    dc->Saved().push_back(dc->State());
    return static_cast<int>(dc->Saved().size());
}

BOOL RestoreDC(HDC hdc, int savedDC)
{
    std::shared_ptr<CGdiDC> dc = Find(hdc);
    if (!dc)
        return FALSE;
    int depth = static_cast<int>(dc->Saved().size());
    int level = savedDC < 0 ? depth + 1 + savedDC : savedDC;
    if (savedDC == 0 || level < 1 || level > depth) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    GdiDCState state = dc->Saved()[static_cast<size_t>(level - 1)];
    dc->Saved().resize(static_cast<size_t>(level - 1));
    dc->RestoreState(std::move(state));
    return TRUE;
}

HWND WindowFromDC(HDC hdc)
{
    return ZulWindowFromDC(hdc);
}

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    auto dc = Find(hdc);
    return dc ? Exchange(dc->State().bkColor, color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF GetBkColor(HDC hdc)
{
    auto dc = Find(hdc);
    return dc ? dc->State().bkColor : CLR_INVALID;
}

int SetBkMode(HDC hdc, int mode)
{
    auto dc = Find(hdc);
    if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Exchange(dc->State().bkMode, mode);
}

int GetBkMode(HDC hdc)
{
    auto dc = Find(hdc);
    return dc ? dc->State().bkMode : 0;
}

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    auto dc = Find(hdc);
    return dc ? Exchange(dc->State().textColor, color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF GetTextColor(HDC hdc)
{
    auto dc = Find(hdc);
    return dc ? dc->State().textColor : CLR_INVALID;
}

UINT SetTextAlign(HDC hdc, UINT align)
{
    auto dc = Find(hdc);
    return dc ? Exchange(dc->State().textAlign, align) : GDI_ERROR;
}

UINT GetTextAlign(HDC hdc)
{
    auto dc = Find(hdc);
    return dc ? dc->State().textAlign : GDI_ERROR;
}

int SetROP2(HDC hdc, int rop2)
{
    auto dc = Find(hdc);
    if (!dc || rop2 < R2_BLACK || rop2 > R2_WHITE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Exchange(dc->State().rop2, rop2);
}

int GetROP2(HDC hdc)
{
    auto dc = Find(hdc);
    return dc ? dc->State().rop2 : 0;
}

int SetPolyFillMode(HDC hdc, int mode)
{
    auto dc = Find(hdc);
    if (!dc || (mode != ALTERNATE && mode != WINDING)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Exchange(dc->State().polyFillMode, mode);
}

int GetPolyFillMode(HDC hdc)
{
    auto dc = Find(hdc);
    return dc ? dc->State().polyFillMode : 0;
}

int SetStretchBltMode(HDC hdc, int mode)
{
    auto dc = Find(hdc);
    if (!dc || mode < BLACKONWHITE || mode > HALFTONE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Exchange(dc->State().stretchMode, mode);
}

int GetStretchBltMode(HDC hdc)
{
    auto dc = Find(hdc);
    return dc ? dc->State().stretchMode : 0;
}

int SetTextCharacterExtra(HDC hdc, int extra)
{
    auto dc = Find(hdc);
    return dc ? Exchange(dc->State().charExtra, extra) : static_cast<int>(0x80000000u);
}

int GetTextCharacterExtra(HDC hdc)
{
    auto dc = Find(hdc);
    return dc ? dc->State().charExtra : static_cast<int>(0x80000000u);
}

namespace {

BOOL SetPoint(HDC hdc, POINT GdiDCState::*member, int x, int y, LPPOINT old, bool offset)
{
    auto dc = Find(hdc);
    if (!dc)
        return FALSE;
    POINT& point = dc->State().*member;
    if (old)
        *old = point;
    point = offset ? POINT{point.x + x, point.y + y} : POINT{x, y};
    if (member == &GdiDCState::brushOrg)
        dc->ClipChanged();
    return TRUE;
}

BOOL GetPoint(HDC hdc, POINT GdiDCState::*member, LPPOINT point)
{
    auto dc = Find(hdc);
    if (!dc || !point)
        return FALSE;
    *point = dc->State().*member;
    return TRUE;
}

} // namespace

BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT old) { return SetPoint(hdc, &GdiDCState::brushOrg, x, y, old, false); }
BOOL GetBrushOrgEx(HDC hdc, LPPOINT point) { return GetPoint(hdc, &GdiDCState::brushOrg, point); }
BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old) { return SetPoint(hdc, &GdiDCState::viewportOrg, x, y, old, false); }
BOOL GetViewportOrgEx(HDC hdc, LPPOINT point) { return GetPoint(hdc, &GdiDCState::viewportOrg, point); }
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old) { return SetPoint(hdc, &GdiDCState::viewportOrg, dx, dy, old, true); }
BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old) { return SetPoint(hdc, &GdiDCState::windowOrg, x, y, old, false); }
BOOL GetWindowOrgEx(HDC hdc, LPPOINT point) { return GetPoint(hdc, &GdiDCState::windowOrg, point); }
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT old) { return SetPoint(hdc, &GdiDCState::windowOrg, dx, dy, old, true); }

int SetMapMode(HDC hdc, int mode)
{
    auto dc = Find(hdc);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    GdiDCState& state = dc->State();
    int previous = state.mapMode;
    state.mapMode = mode;
    // Logical units per inch for the fixed modes; y grows upwards in them.
    int perInch = 0;
    switch (mode) {
    case MM_LOMETRIC: perInch = 254; break;
    case MM_HIMETRIC: perInch = 2540; break;
    case MM_LOENGLISH: perInch = 100; break;
    case MM_HIENGLISH: perInch = 1000; break;
    case MM_TWIPS: perInch = 1440; break;
    default: break;
    }
    if (perInch) {
        // Device pixels per inch: a printer's resolution, the screen's 96 otherwise.
        CPrinterDC* printer = ZulPrinterDCOf(dc);
        state.windowExt = SIZE{perInch, perInch};
        state.viewportExt = printer ? SIZE{printer->DeviceCaps(LOGPIXELSX), -printer->DeviceCaps(LOGPIXELSY)}
                                    : SIZE{96, -96};
    } else if (mode == MM_TEXT || previous == MM_TEXT || (previous != MM_ISOTROPIC && previous != MM_ANISOTROPIC)) {
        state.windowExt = SIZE{1, 1};
        state.viewportExt = SIZE{1, 1};
    }
    AdjustIsotropic(state);
    return previous;
}

int GetMapMode(HDC hdc)
{
    auto dc = Find(hdc);
    return dc ? dc->State().mapMode : 0;
}

namespace {

BOOL SetExtent(HDC hdc, SIZE GdiDCState::*member, int x, int y, LPSIZE old)
{
    auto dc = Find(hdc);
    if (!dc)
        return FALSE;
    GdiDCState& state = dc->State();
    if (old)
        *old = state.*member;
    // Only the two scalable modes take extents.
    if (state.mapMode != MM_ISOTROPIC && state.mapMode != MM_ANISOTROPIC)
        return TRUE;
    if (x == 0 || y == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    state.*member = SIZE{x, y};
    AdjustIsotropic(state);
    return TRUE;
}

BOOL GetExtent(HDC hdc, SIZE GdiDCState::*member, LPSIZE size)
{
    auto dc = Find(hdc);
    if (!dc || !size)
        return FALSE;
    *size = dc->State().*member;
    return TRUE;
}

} // namespace

BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE old) { return SetExtent(hdc, &GdiDCState::viewportExt, x, y, old); }
BOOL GetViewportExtEx(HDC hdc, LPSIZE size) { return GetExtent(hdc, &GdiDCState::viewportExt, size); }
BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE old) { return SetExtent(hdc, &GdiDCState::windowExt, x, y, old); }
BOOL GetWindowExtEx(HDC hdc, LPSIZE size) { return GetExtent(hdc, &GdiDCState::windowExt, size); }

BOOL LPtoDP(HDC hdc, LPPOINT points, int count)
{
    auto dc = Find(hdc);
    if (!dc || (!points && count > 0))
        return FALSE;
    for (int i = 0; i < count; ++i) {
        QPoint p = dc->ToDevice(points[i].x, points[i].y);
        points[i] = POINT{p.x(), p.y()};
    }
    return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT points, int count)
{
    auto dc = Find(hdc);
    if (!dc || (!points && count > 0))
        return FALSE;
    for (int i = 0; i < count; ++i) {
        QPoint p = dc->ToLogical(points[i].x, points[i].y);
        points[i] = POINT{p.x(), p.y()};
    }
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index)
{
    auto dc = Find(hdc);
    if (!dc)
        return 0;
    if (CPrinterDC* printer = ZulPrinterDCOf(dc))
        return printer->DeviceCaps(index);
    QSize size = ScreenSize();
    bool mono = dc->State().bitmap && dc->State().bitmap->m_bitsPerPixel == 1;
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZRES:
    case DESKTOPHORZRES: return size.width();
    case VERTRES:
    case DESKTOPVERTRES: return size.height();
    case HORZSIZE: return size.width() * 254 / 960;
    case VERTSIZE: return size.height() * 254 / 960;
    case BITSPIXEL: return mono ? 1 : 32;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP;
    case VREFRESH: return 60;
    default: return 0;
    }
}
