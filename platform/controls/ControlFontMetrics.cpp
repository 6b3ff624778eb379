/*
 * Borrows the window's DC, selects the font ZulControlFont picks, measures, then restores and
 * releases the DC before returning the result by value.
 */
#include "platform/controls/ControlFontMetrics.h"

#include "platform/controls/ControlWindow.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/user/Paint.h"

TEXTMETRIC ZulControlTextMetrics(HWND hwnd, HFONT font)
{
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(font));
    TEXTMETRIC tm = {};
    GetTextMetrics(hdc, &tm);
    // The old font goes back before the release, so the DC doesn't keep the caller's font
    // selected.
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return tm;
}

SIZE ZulControlTextExtent(HWND hwnd, HFONT font, const std::string& text)
{
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(font));
    SIZE size = {};
    GetTextExtentPoint32(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return size;
}
