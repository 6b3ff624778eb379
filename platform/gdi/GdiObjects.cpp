#include "platform/gdi/GdiObjects.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiRegion.h"
#include "platform/gdi/Regions.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Process.h"

#include <cstring>

namespace {

struct StockObjects {
    HGDIOBJ handles[DC_PEN + 1] = {};
    std::shared_ptr<CGdiBitmap> bitmap;
    // A new DC's objects; stock objects are never removed, so they are held here.
    std::shared_ptr<CGdiPen> pen;
    std::shared_ptr<CGdiBrush> brush;
    std::shared_ptr<CGdiFont> font;
};

std::shared_ptr<CGdiBrush> MakeSolidBrush(COLORREF color)
{
    auto brush = std::make_shared<CGdiBrush>();
    brush->m_color = color & 0xFFFFFF;
    return brush;
}

std::shared_ptr<CGdiPen> MakePen(int style, int width, COLORREF color)
{
    auto pen = std::make_shared<CGdiPen>();
    pen->m_style = static_cast<DWORD>(style);
    pen->m_width = std::max(0, width);
    pen->m_color = color & 0xFFFFFF;
    int kind = style & PS_STYLE_MASK;
    // Windows' runs for one-pixel pens; wider pens of these styles draw solid.
    if (pen->m_width <= 1) {
        if (kind == PS_DASH)
            pen->m_dashes = {18, 6};
        else if (kind == PS_DOT)
            pen->m_dashes = {3, 3};
        else if (kind == PS_DASHDOT)
            pen->m_dashes = {9, 6, 3, 6};
        else if (kind == PS_DASHDOTDOT)
            pen->m_dashes = {9, 3, 3, 3, 3, 3};
        else if (kind == PS_ALTERNATE)
            pen->m_dashes = {1, 1};
    }
    return pen;
}

HGDIOBJ AddFont(const char* face, LONG height, LONG weight)
{
    LOGFONT logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    logFont.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
    return ZulAddGdiObject(std::make_shared<CGdiFont>(logFont), true);
}

const StockObjects& Stock()
{
    static StockObjects* stock = [] {
        auto* made = new StockObjects;
        HGDIOBJ* h = made->handles;
        h[WHITE_BRUSH] = ZulAddGdiObject(MakeSolidBrush(RGB(255, 255, 255)), true);
        h[LTGRAY_BRUSH] = ZulAddGdiObject(MakeSolidBrush(RGB(192, 192, 192)), true);
        h[GRAY_BRUSH] = ZulAddGdiObject(MakeSolidBrush(RGB(128, 128, 128)), true);
        h[DKGRAY_BRUSH] = ZulAddGdiObject(MakeSolidBrush(RGB(64, 64, 64)), true);
        h[BLACK_BRUSH] = ZulAddGdiObject(MakeSolidBrush(RGB(0, 0, 0)), true);
        auto null = std::make_shared<CGdiBrush>();
        null->m_style = BS_NULL;
        h[NULL_BRUSH] = ZulAddGdiObject(null, true);
        h[WHITE_PEN] = ZulAddGdiObject(MakePen(PS_SOLID, 0, RGB(255, 255, 255)), true);
        h[BLACK_PEN] = ZulAddGdiObject(MakePen(PS_SOLID, 0, RGB(0, 0, 0)), true);
        h[NULL_PEN] = ZulAddGdiObject(MakePen(PS_NULL, 0, 0), true);
        h[OEM_FIXED_FONT] = AddFont("Terminal", 12, FW_NORMAL);
        h[ANSI_FIXED_FONT] = AddFont("Courier", 13, FW_NORMAL);
        h[ANSI_VAR_FONT] = AddFont("MS Sans Serif", 13, FW_NORMAL);
        h[SYSTEM_FONT] = AddFont("System", 16, FW_BOLD);
        h[DEVICE_DEFAULT_FONT] = AddFont("System", 16, FW_BOLD);
        h[SYSTEM_FIXED_FONT] = AddFont("Fixedsys", 15, FW_NORMAL);
        h[DEFAULT_GUI_FONT] = AddFont("MS Shell Dlg", -11, FW_NORMAL);
        h[DC_BRUSH] = ZulAddGdiObject(MakeSolidBrush(RGB(255, 255, 255)), true);
        h[DC_PEN] = ZulAddGdiObject(MakePen(PS_SOLID, 0, RGB(0, 0, 0)), true);
        // A memory DC's bitmap until another is selected: one monochrome pixel.
        made->bitmap = std::make_shared<CGdiBitmap>();
        made->bitmap->m_image = QImage(1, 1, QImage::Format_RGB32);
        made->bitmap->m_image.fill(0xFF000000u);
        made->bitmap->m_bitsPerPixel = 1;
        ZulAddGdiObject(made->bitmap, true);
        made->pen = ZulFindGdiObjectOf<CGdiPen>(h[BLACK_PEN], OBJ_PEN);
        made->brush = ZulFindGdiObjectOf<CGdiBrush>(h[WHITE_BRUSH], OBJ_BRUSH);
        made->font = ZulFindGdiObjectOf<CGdiFont>(h[SYSTEM_FONT], OBJ_FONT);
        return made;
    }();
    return *stock;
}

} // namespace

std::shared_ptr<CGdiPen> ZulDefaultPen() { return Stock().pen; }
std::shared_ptr<CGdiBrush> ZulDefaultBrush() { return Stock().brush; }
std::shared_ptr<CGdiFont> ZulDefaultFont() { return Stock().font; }
std::shared_ptr<CGdiBitmap> ZulDefaultBitmap() { return Stock().bitmap; }

HGDIOBJ GetStockObject(int object)
{
    if (object < 0 || object > DC_PEN || object == 9 || object == DEFAULT_PALETTE)
        return nullptr;
    return Stock().handles[object];
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    int kind = style & PS_STYLE_MASK;
    if (kind > PS_INSIDEFRAME && kind != PS_ALTERNATE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return static_cast<HPEN>(ZulAddGdiObject(MakePen(kind, width, color)));
}

HPEN CreatePenIndirect(const LOGPEN* logPen)
{
    if (!logPen) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreatePen(static_cast<int>(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles)
{
    if (!brush || ((style & PS_TYPE_MASK) == PS_COSMETIC && width != 1)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    int kind = static_cast<int>(style & PS_STYLE_MASK);
    auto pen = MakePen(kind, brush->lbStyle == BS_NULL ? 0 : static_cast<int>(width), brush->lbColor);
    if (brush->lbStyle == BS_NULL)
        pen->m_style = PS_NULL;
    else
        pen->m_style = style;
    pen->m_extended = true;
    if (kind == PS_USERSTYLE) {
        if (!styles || styleCount == 0 || styleCount > 16) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        pen->m_dashes.assign(styles, styles + styleCount);
    }
    return static_cast<HPEN>(ZulAddGdiObject(pen));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return static_cast<HBRUSH>(ZulAddGdiObject(MakeSolidBrush(color)));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto brush = MakeSolidBrush(color);
    brush->m_style = BS_HATCHED;
    brush->m_hatch = hatch;
    return static_cast<HBRUSH>(ZulAddGdiObject(brush));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    auto source = ZulFindGdiObjectOf<CGdiBitmap>(bitmap, OBJ_BITMAP);
    if (!source || source->m_image.isNull()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto brush = std::make_shared<CGdiBrush>();
    brush->m_style = BS_PATTERN;
    brush->m_pattern = source->m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    brush->m_monoPattern = source->m_bitsPerPixel == 1;
    return static_cast<HBRUSH>(ZulAddGdiObject(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    if (!logBrush) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (logBrush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(logBrush->lbColor);
    case BS_NULL:
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_HATCHED:
        return CreateHatchBrush(static_cast<int>(logBrush->lbHatch), logBrush->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8:
        return CreatePatternBrush(reinterpret_cast<HBITMAP>(logBrush->lbHatch));
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(static_cast<HDC>(hdc));
    std::shared_ptr<CGdiRecord> selected = ZulFindGdiObject(object);
    if (!dc || !selected) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    GdiDCState& state = dc->State();
    HGDIOBJ previous = nullptr;
    switch (selected->Type()) {
    case OBJ_PEN:
        previous = state.pen->Handle();
        dc->SetPen(std::static_pointer_cast<CGdiPen>(selected));
        return previous;
    case OBJ_BRUSH:
        previous = state.brush->Handle();
        dc->SetBrush(std::static_pointer_cast<CGdiBrush>(selected));
        return previous;
    case OBJ_FONT:
        previous = state.font->Handle();
        dc->SetFont(std::static_pointer_cast<CGdiFont>(selected));
        return previous;
    case OBJ_BITMAP:
        if (!dc->IsMemory() || !state.bitmap) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        previous = state.bitmap->Handle();
        if (!dc->SetBitmap(std::static_pointer_cast<CGdiBitmap>(selected))) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        return previous;
    case OBJ_REGION: {
        int kind = SelectClipRgn(hdc, static_cast<HRGN>(object));
        return reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(kind == ERROR ? GDI_ERROR : kind));
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object)
{
    std::shared_ptr<CGdiRecord> found = ZulFindGdiObject(object);
    if (!found || found->Type() == OBJ_DC || found->Type() == OBJ_MEMDC || found->Type() > OBJ_EXTPEN) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (found->IsStock())
        return TRUE;
    if (found->m_selections > 0) {
        SetLastError(ERROR_BUSY);
        return FALSE;
    }
    return ZulRemoveGdiObject(object) ? TRUE : FALSE;
}

DWORD GetObjectType(HGDIOBJ object)
{
    std::shared_ptr<CGdiRecord> found = ZulFindGdiObject(object);
    if (!found || found->Type() > OBJ_EXTPEN) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return found->Type();
}

namespace {

template <class T>
int CopyOut(const T& value, int size, LPVOID buffer)
{
    if (!buffer)
        return static_cast<int>(sizeof(T));
    int copied = std::min(size, static_cast<int>(sizeof(T)));
    std::memcpy(buffer, &value, static_cast<size_t>(std::max(0, copied)));
    return copied;
}

} // namespace

int GetObject(HGDIOBJ object, int size, LPVOID buffer)
{
    std::shared_ptr<CGdiRecord> found = ZulFindGdiObject(object);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (found->Type()) {
    case OBJ_PEN: {
        auto pen = std::static_pointer_cast<CGdiPen>(found);
        if (pen->m_extended) {
            EXTLOGPEN ext{};
            ext.elpPenStyle = pen->m_style;
            ext.elpWidth = static_cast<DWORD>(pen->m_width);
            ext.elpBrushStyle = BS_SOLID;
            ext.elpColor = pen->m_color;
            return CopyOut(ext, size, buffer);
        }
        LOGPEN logPen{pen->m_style, {pen->m_width, 0}, pen->m_color};
        return CopyOut(logPen, size, buffer);
    }
    case OBJ_BRUSH: {
        auto brush = std::static_pointer_cast<CGdiBrush>(found);
        LOGBRUSH logBrush{brush->m_style, brush->m_color, static_cast<ULONG_PTR>(brush->m_hatch)};
        return CopyOut(logBrush, size, buffer);
    }
    case OBJ_FONT:
        return CopyOut(std::static_pointer_cast<CGdiFont>(found)->m_logFont, size, buffer);
    case OBJ_BITMAP: {
        auto bitmap = std::static_pointer_cast<CGdiBitmap>(found);
        BITMAP bm{};
        bm.bmWidth = bitmap->m_image.width();
        bm.bmHeight = bitmap->m_image.height();
        bm.bmPlanes = 1;
        bm.bmBitsPixel = static_cast<WORD>(bitmap->m_bitsPerPixel);
        bm.bmWidthBytes = ((bm.bmWidth * bm.bmBitsPixel + 15) / 16) * 2;
        if (bitmap->m_dibSection) {
            bm.bmWidthBytes = static_cast<LONG>(bitmap->m_image.bytesPerLine());
            bm.bmBits = bitmap->m_image.bits();
            if (buffer && size >= static_cast<int>(sizeof(DIBSECTION))) {
                DIBSECTION dib{};
                dib.dsBm = bm;
                dib.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
                dib.dsBmih.biWidth = bm.bmWidth;
                dib.dsBmih.biHeight = -bm.bmHeight;
                dib.dsBmih.biPlanes = 1;
                dib.dsBmih.biBitCount = bm.bmBitsPixel;
                dib.dsBmih.biSizeImage = static_cast<DWORD>(bm.bmWidthBytes * bm.bmHeight);
                return CopyOut(dib, size, buffer);
            }
        }
        return CopyOut(bm, size, buffer);
    }
    case OBJ_REGION:
        return 0;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    GdiDCState& state = dc->State();
    switch (type) {
    case OBJ_PEN:
        return state.pen->Handle();
    case OBJ_BRUSH:
        return state.brush->Handle();
    case OBJ_FONT:
        return state.font->Handle();
    case OBJ_BITMAP:
        return state.bitmap ? state.bitmap->Handle() : nullptr;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

BOOL UnrealizeObject(HGDIOBJ object)
{
    return ZulFindGdiObject(object) ? TRUE : FALSE;
}

BOOL GdiFlush()
{
    return TRUE;
}

COLORREF SetDCBrushColor(HDC hdc, COLORREF color)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc)
        return CLR_INVALID;
    COLORREF previous = dc->State().dcBrushColor;
    dc->State().dcBrushColor = color & 0xFFFFFF;
    return previous;
}

COLORREF GetDCBrushColor(HDC hdc)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    return dc ? dc->State().dcBrushColor : CLR_INVALID;
}

COLORREF SetDCPenColor(HDC hdc, COLORREF color)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc)
        return CLR_INVALID;
    COLORREF previous = dc->State().dcPenColor;
    dc->State().dcPenColor = color & 0xFFFFFF;
    return previous;
}

COLORREF GetDCPenColor(HDC hdc)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    return dc ? dc->State().dcPenColor : CLR_INVALID;
}

DWORD GetGuiResources(HANDLE hProcess, DWORD uiFlags)
{
    if (hProcess != GetCurrentProcess() || uiFlags != GR_GDIOBJECTS)
        return 0;
    return ZulCountGdiObjects();
}
