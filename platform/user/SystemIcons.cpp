#include "platform/user/SystemIcons.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Text.h"
#include "platform/user/MessageBox.h"

#include <mutex>

namespace {

constexpr int kSize = ZUL_SYSTEM_ICON_SIZE;

void DrawShape(HDC hdc, UINT mbIcon, int x, int y, HBRUSH brush)
{
    HGDIOBJ oldBrush = SelectObject(hdc, brush);
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
    if (mbIcon == MB_ICONEXCLAMATION) {
        POINT triangle[3] = {{x + kSize / 2, y + 1}, {x + kSize - 1, y + kSize - 2}, {x, y + kSize - 2}};
        Polygon(hdc, triangle, 3);
    } else {
        Ellipse(hdc, x, y, x + kSize, y + kSize);
    }
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
}

UINT KindOf(LPCTSTR lpIconName)
{
    if (!IS_INTRESOURCE(lpIconName))
        return 0;
    switch (static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpIconName))) {
    case 32513:
        return MB_ICONHAND;
    case 32514:
        return MB_ICONQUESTION;
    case 32515:
        return MB_ICONEXCLAMATION;
    case 32516:
        return MB_ICONASTERISK;
    default:
        return 0;
    }
}

// The mark on black, and a mask that keeps only its shape.
HICON MakeIcon(UINT mbIcon)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP color = CreateBitmap(kSize, kSize, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(kSize, kSize, 1, 1, nullptr);
    RECT whole = {0, 0, kSize, kSize};
    HGDIOBJ old = SelectObject(dc, color);
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ZulDrawSystemIcon(dc, mbIcon, 0, 0);
    SelectObject(dc, mask);
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawShape(dc, mbIcon, 0, 0, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(dc, old);
    DeleteDC(dc);
    ICONINFO info{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(color);
    return icon;
}

} // namespace

void ZulDrawSystemIcon(HDC hdc, UINT mbIcon, int x, int y)
{
    if (mbIcon == 0)
        return;
    COLORREF fill = mbIcon == MB_ICONHAND ? RGB(0xE8, 0x11, 0x23)
        : mbIcon == MB_ICONEXCLAMATION    ? RGB(0xFF, 0xC8, 0x3D)
                                          : RGB(0x1E, 0x6F, 0xD9);
    HBRUSH brush = CreateSolidBrush(fill);
    DrawShape(hdc, mbIcon, x, y, brush);
    DeleteObject(brush);
    const char* mark = mbIcon == MB_ICONHAND ? "X"
        : mbIcon == MB_ICONQUESTION          ? "?"
        : mbIcon == MB_ICONEXCLAMATION       ? "!"
                                             : "i";
    RECT rect = {x, y + 2, x + kSize, y + kSize};
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, mbIcon == MB_ICONEXCLAMATION ? RGB(0, 0, 0) : RGB(0xFF, 0xFF, 0xFF));
    DrawText(hdc, mark, 1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

HICON ZulSystemIcon(LPCTSTR lpIconName)
{
    const UINT kinds[] = {MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK};
    static HICON icons[sizeof kinds / sizeof kinds[0]] = {};
    static std::mutex mutex;
    const UINT kind = KindOf(lpIconName);
    for (size_t i = 0; i < sizeof kinds / sizeof kinds[0]; ++i) {
        if (kinds[i] != kind)
            continue;
        std::lock_guard<std::mutex> lock(mutex);
        if (icons[i] == nullptr)
            icons[i] = MakeIcon(kind);
        return icons[i];
    }
    return nullptr;
}
