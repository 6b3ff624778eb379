/*
 * Shows a label, an image, a filled rectangle, a frame or an etched line, as the type bits of the
 * window style say. Dispatch keeps the font and image handles in StaticState and invalidates the
 * window when what it shows changes; Paint then reads them together with the style and the window
 * text. The text is not kept in the state but left to DefWindowProc. The handles are not destroyed
 * here, and a replaced image goes back to the caller.
 */
#include "platform/controls/StaticControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnerDraw.h"
#include "platform/user/Paint.h"

namespace {

struct StaticState {
    HFONT font = nullptr;
    HANDLE image = nullptr;
};

void DrawText(HWND hwnd, HDC hdc, RECT rc, DWORD style, HFONT font)
{
    int length = GetWindowTextLength(hwnd);
    // One byte more than the length, for the terminator GetWindowText writes, which the resize
    // drops again: "OK" needs 3 bytes and ends as 2.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowText(hwnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    UINT format = DT_EXPANDTABS;
    // The type is a number in the low bits, not a set of flags, so it is masked out and compared
    // whole.
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        format |= DT_SINGLELINE;
        break;
    default:
        format |= DT_WORDBREAK;
        break;
    }
    // DrawText centres vertically only with DT_SINGLELINE, so the word break has to go. An
    // SS_CENTER label keeps DT_CENTER and ends up centred both ways on one line.
    if ((style & SS_CENTERIMAGE) != 0)
        format = (format & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE | DT_VCENTER;
    if ((style & SS_NOPREFIX) != 0)
        format |= DT_NOPREFIX;
    // The ellipsis styles are values of one two-bit field: SS_WORDELLIPSIS has the bits of both
    // others, so testing a single bit would mistake it for one of them.
    if ((style & SS_ELLIPSISMASK) == SS_ENDELLIPSIS)
        format |= DT_END_ELLIPSIS;
    else if ((style & SS_ELLIPSISMASK) == SS_PATHELLIPSIS)
        format |= DT_PATH_ELLIPSIS;
    else if ((style & SS_ELLIPSISMASK) == SS_WORDELLIPSIS)
        format |= DT_WORD_ELLIPSIS;
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(font));
    // Comes after Paint's call of ZulControlColor, so for a disabled label the grey replaces any
    // text colour set there.
    if (!IsWindowEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(hdc, TRANSPARENT);
    ::DrawText(hdc, text.c_str(), length, &rc, format);
    SelectObject(hdc, oldFont);
}

void Paint(HWND hwnd, HDC hdc, StaticState* state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    DWORD kind = style & SS_TYPEMASK;
    switch (kind) {
    case SS_OWNERDRAW: {
        DRAWITEMSTRUCT dis = {ODT_STATIC, static_cast<UINT>(GetDlgCtrlID(hwnd)), 0, ODA_DRAWENTIRE,
            IsWindowEnabled(hwnd) ? 0u : static_cast<UINT>(ODS_DISABLED), hwnd, hdc, rc, 0};
        HWND parent = GetParent(hwnd);
        // The parent draws everything: no background is filled first, and without a parent nothing
        // appears.
        if (parent != nullptr)
            SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
        // The names say black, grey and white, but the brushes are the system's 3D shadow and
        // highlight colours and follow its colour scheme.
        FillRect(hdc, &rc,
            GetSysColorBrush(
                kind == SS_BLACKRECT ? COLOR_3DDKSHADOW : (kind == SS_GRAYRECT ? COLOR_3DSHADOW : COLOR_3DHILIGHT)));
        return;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
        FrameRect(hdc, &rc,
            GetSysColorBrush(
                kind == SS_BLACKFRAME ? COLOR_3DDKSHADOW : (kind == SS_GRAYFRAME ? COLOR_3DSHADOW : COLOR_3DHILIGHT)));
        return;
    case SS_ETCHEDHORZ:
        // One edge of the client area is drawn, so a taller window still shows a single line, at
        // its top.
        DrawEdge(hdc, &rc, EDGE_ETCHED, BF_TOP);
        return;
    case SS_ETCHEDVERT:
        DrawEdge(hdc, &rc, EDGE_ETCHED, BF_LEFT);
        return;
    case SS_ETCHEDFRAME:
        DrawEdge(hdc, &rc, EDGE_ETCHED, BF_RECT);
        return;
    default:
        break;
    }
    // Must precede the text, because the call may set the colours of the device context as well as
    // give the brush.
    HBRUSH brush = ZulControlColor(hwnd, hdc, WM_CTLCOLORSTATIC);
    FillRect(hdc, &rc, brush);
    if (kind == SS_BITMAP || kind == SS_ICON)
        ZulDrawControlImage(hdc, state->image, rc, (style & SS_CENTERIMAGE) != 0);
    else
        DrawText(hwnd, hdc, rc, style, state->font);
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, StaticState* state)
{
    switch (message) {
    case WM_SETTEXT:
    case WM_ENABLE: {
        // Runs first so that the new text is stored before the repaint reads it.
        LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        if (message == WM_ENABLE && (GetWindowLong(hwnd, GWL_STYLE) & SS_NOTIFY) != 0)
            ZulNotifyParent(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
        InvalidateRect(hwnd, nullptr, TRUE);
        return result;
    }
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_NCHITTEST:
        // Without SS_NOTIFY the mouse passes through to the window beneath, so a label takes no
        // clicks from it.
        return (GetWindowLong(hwnd, GWL_STYLE) & SS_NOTIFY) != 0 ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if ((GetWindowLong(hwnd, GWL_STYLE) & SS_NOTIFY) != 0)
            ZulNotifyParent(hwnd, message == WM_LBUTTONDOWN ? STN_CLICKED : STN_DBLCLK);
        return 0;
    case STM_SETIMAGE:
    case STM_SETICON: {
        HANDLE old = state->image;
        // The two messages carry the handle in different parameters: STM_SETICON in wParam,
        // STM_SETIMAGE in lParam, where wParam gives the image type.
        state->image = reinterpret_cast<HANDLE>(message == STM_SETICON ? wParam : lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(state->image);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<StaticState>(
        hwnd, message, wParam, lParam, [](HWND window, HDC hdc, StaticState& state) { Paint(window, hdc, &state); },
        Dispatch);
}
