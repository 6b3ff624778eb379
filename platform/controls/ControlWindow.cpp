/*
 * Gives the controls their shared plumbing: messages to the parent, scroll arithmetic, colours,
 * drawing and UTF-8 conversion. The functions keep no state between calls; what they need comes in
 * as arguments or is read from the window. Notifications and colour requests go out through
 * SendMessage, so the parent's handler has finished by the time they return. The drawing functions
 * work on the caller's DC and free the GDI objects they create themselves.
 */
#include "platform/controls/ControlWindow.h"

#include "platform/controls/ButtonControl.h"
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/Messages.h"
#include "platform/user/ScrollBars.h"

void ZulNotifyParent(HWND hwnd, UINT code)
{
    HWND parent = GetParent(hwnd);
    if (parent != nullptr)
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
}

LRESULT ZulNotifyParentOf(HWND hwnd, UINT code, NMHDR* header)
{
    // The header may be the first member of a larger notification record; the parent gets its
    // address, so it can read the rest and write answers back into it.
    header->hwndFrom = hwnd;
    header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
    header->code = code;
    HWND parent = GetParent(hwnd);
    return parent != nullptr ? SendMessage(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header)) : 0;
}

// The result isn't limited to the valid rows: a line up from row 0 gives -1, and a page down can
// pass BOTTOM. The caller has to clamp it.
int ZulScrolledTop(HWND hwnd, WPARAM wParam, int top, int page, int bottom)
{
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        return top - 1;
    case SB_LINEDOWN:
        return top + 1;
    case SB_PAGEUP:
        return top - page;
    case SB_PAGEDOWN:
        return top + page;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return bottom;
    case SB_THUMBTRACK: {
        // The message carries only 16 bits of thumb position, while nTrackPos holds all 32, so
        // long lists track correctly.
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(hwnd, SB_VERT, &info);
        return info.nTrackPos;
    }
    case SB_THUMBPOSITION:
        return static_cast<short>(HIWORD(wParam));
    default:
        return top;
    }
}

HBRUSH ZulControlColor(HWND hwnd, HDC hdc, UINT message, HWND asked)
{
    HWND parent = asked != nullptr ? asked : GetParent(hwnd);
    HBRUSH brush = nullptr;
    if (parent != nullptr)
        brush = reinterpret_cast<HBRUSH>(
            SendMessage(parent, message, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
    // With no parent, or one that answers with no brush, the default procedure sets the DC's
    // colours and supplies a system brush.
    if (brush == nullptr)
        brush = reinterpret_cast<HBRUSH>(DefWindowProc(
            parent != nullptr ? parent : hwnd, message, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
    return brush;
}

HFONT ZulControlFont(HFONT font)
{
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void ZulDrawControlImage(HDC hdc, HANDLE image, const RECT& area, bool centre)
{
    if (image == nullptr)
        return;
    bool bitmap = GetObjectType(image) == OBJ_BITMAP;
    BITMAP bm = {};
    if (bitmap) {
        GetObject(image, sizeof(bm), &bm);
    } else {
        ICONINFO info = {};
        if (!GetIconInfo(static_cast<HICON>(image), &info))
            return;
        GetObject(info.hbmColor, sizeof(bm), &bm);
        // GetIconInfo creates both bitmaps for the caller, so they must be deleted here or each
        // draw would leak two. Only the size in bm is still needed.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    // A 16 pixel image in an area from 0 to 20 starts at 2; one larger than the area sticks out on
    // both sides.
    int x = centre ? (area.left + area.right - bm.bmWidth) / 2 : area.left;
    int y = centre ? (area.top + area.bottom - bm.bmHeight) / 2 : area.top;
    if (!bitmap) {
        DrawIconEx(hdc, x, y, static_cast<HICON>(image), bm.bmWidth, bm.bmHeight, 0, nullptr, DI_NORMAL);
        return;
    }
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, image);
    // The constant alpha of 255 leaves blending to each pixel's own alpha, which only 32-bit
    // bitmaps have; others are copied opaque.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    if (bm.bmBitsPixel == 32)
        AlphaBlend(hdc, x, y, bm.bmWidth, bm.bmHeight, memory, 0, 0, bm.bmWidth, bm.bmHeight, blend);
    else
        BitBlt(hdc, x, y, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
    // A bitmap can be selected into just one DC at a time, so it is released here for its owner.
    SelectObject(memory, old);
    DeleteDC(memory);
}

std::u32string ZulToCodePoints(LPCTSTR utf8)
{
    std::u32string out;
    if (utf8 == nullptr)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        // The lead byte gives the length and the top bits: C3 A9 starts as 3 with one byte to
        // follow, then becomes (3 << 6) | 0x29 = E9. A stray continuation byte passes through as
        // its own value.
        char32_t cp = *p;
        int extra = 0;
        if (cp >= 0xF0) {
            cp &= 0x07;
            extra = 3;
        } else if (cp >= 0xE0) {
            cp &= 0x0F;
            extra = 2;
        } else if (cp >= 0xC0) {
            cp &= 0x1F;
            extra = 1;
        }
        ++p;
        // Stops at the first byte that isn't a continuation, the terminating zero included, so a
        // cut-off sequence never reads past the end.
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p)
            cp = (cp << 6) | (*p & 0x3F);
        out.push_back(cp);
    }
    return out;
}

std::string ZulToUtf8(const std::u32string& text)
{
    std::string out;
    // The reverse split, six bits per trailing byte: E9 gives C0 | 3 and 80 | 29, the bytes C3 A9.
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

void ZulDrawCheckBox(HDC hdc, RECT box, int check, HBRUSH face)
{
    FillRect(hdc, &box, face);
    RECT edge = box;
    DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
    if (check == BST_UNCHECKED)
        return;
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(check == BST_INDETERMINATE ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    // Three copies of the tick, each a pixel lower, make a one-pixel pen draw a stroke three
    // pixels high. Offsets are fixed from the box's top left, so the mark doesn't scale with BOX.
    for (int i = 0; i < 3; ++i) {
        MoveToEx(hdc, box.left + 3, box.top + 5 + i, nullptr);
        LineTo(hdc, box.left + 5, box.top + 7 + i);
        LineTo(hdc, box.left + 10, box.top + 2 + i);
    }
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
}
