#include "platform/user/CaptionButtons.h"

#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/Input.h"
#include "platform/user/Menu.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTree.h"

#include <algorithm>

namespace {

const int kIconSize = 16;
const int kIconMargin = 4;
const int kTitleGap = 5;
const int kGlyph = 10;
const COLORREF kClosePressed = RGB(241, 112, 122);

struct CPressed {
    HWND hwnd = nullptr;
    int hit = HTNOWHERE;
    bool down = false;
};

thread_local CPressed t_pressed;

bool IsTool(DWORD exStyle)
{
    return (exStyle & WS_EX_TOOLWINDOW) != 0;
}

bool HasIcon(DWORD style, DWORD exStyle)
{
    return (style & WS_SYSMENU) != 0 && !IsTool(exStyle) && (exStyle & WS_EX_DLGMODALFRAME) == 0;
}

// Both of minimize and maximize show when the style asks for either, the
// one it does not ask for disabled.
bool HasSizeButtons(DWORD style, DWORD exStyle)
{
    return (style & WS_SYSMENU) != 0 && !IsTool(exStyle) && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
}

bool ButtonRect(DWORD style, DWORD exStyle, const RECT& caption, int hit, RECT* rect)
{
    if ((style & WS_SYSMENU) == 0)
        return false;
    int width = GetSystemMetrics(IsTool(exStyle) ? SM_CXSMSIZE : SM_CXSIZE);
    int height = std::min<int>(GetSystemMetrics(IsTool(exStyle) ? SM_CYSMSIZE : SM_CYSIZE), caption.bottom - caption.top);
    int slot;
    switch (hit) {
    case HTCLOSE:
        slot = 0;
        break;
    case HTMAXBUTTON:
        slot = 1;
        break;
    case HTMINBUTTON:
        slot = 2;
        break;
    default:
        return false;
    }
    if (slot > 0 && !HasSizeButtons(style, exStyle))
        return false;
    LONG right = caption.right - slot * width;
    *rect = {std::max(caption.left, right - width), caption.top, right, caption.top + height};
    return rect->left < rect->right;
}

RECT IconRect(const RECT& caption)
{
    int top = caption.top + (caption.bottom - caption.top - kIconSize) / 2;
    return {caption.left + kIconMargin, top, caption.left + kIconMargin + kIconSize, top + kIconSize};
}

bool Enabled(HWND hwnd, DWORD style, int hit)
{
    switch (hit) {
    case HTMINBUTTON:
        return (style & WS_MINIMIZEBOX) != 0;
    case HTMAXBUTTON:
        return (style & WS_MAXIMIZEBOX) != 0;
    case HTCLOSE:
        return (GetClassLongPtr(hwnd, GCL_STYLE) & CS_NOCLOSE) == 0;
    default:
        return false;
    }
}

COLORREF Darker(COLORREF color)
{
    return RGB(GetRValue(color) * 3 / 4, GetGValue(color) * 3 / 4, GetBValue(color) * 3 / 4);
}

void Line(HDC hdc, int x1, int y1, int x2, int y2)
{
    MoveToEx(hdc, x1, y1, nullptr);
    LineTo(hdc, x2, y2);
}

// The flat glyphs of the buttons, centred in RECT.
void DrawGlyph(HDC hdc, int hit, bool zoomed, const RECT& rect, COLORREF color)
{
    int x = (rect.left + rect.right - kGlyph) / 2;
    int y = (rect.top + rect.bottom - kGlyph) / 2;
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    switch (hit) {
    case HTCLOSE:
        Line(hdc, x, y, x + kGlyph, y + kGlyph);
        Line(hdc, x + kGlyph - 1, y, x - 1, y + kGlyph);
        break;
    case HTMAXBUTTON:
        if (zoomed) {
            Rectangle(hdc, x, y + 2, x + kGlyph - 2, y + kGlyph);
            Line(hdc, x + 2, y + 2, x + 2, y);
            Line(hdc, x + 2, y, x + kGlyph, y);
            Line(hdc, x + kGlyph - 1, y, x + kGlyph - 1, y + kGlyph - 2);
            Line(hdc, x + kGlyph - 1, y + kGlyph - 3, x + kGlyph - 2, y + kGlyph - 3);
        } else {
            Rectangle(hdc, x, y, x + kGlyph, y + kGlyph);
        }
        break;
    default:
        Line(hdc, x, y + kGlyph / 2, x + kGlyph, y + kGlyph / 2);
        break;
    }
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
}

void Redraw(HWND hwnd)
{
    RECT none = {0, 0, 0, 0};
    RedrawWindow(hwnd, &none, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
}

WPARAM CommandOf(HWND hwnd, int hit)
{
    switch (hit) {
    case HTCLOSE:
        return SC_CLOSE;
    case HTMINBUTTON:
        return SC_MINIMIZE;
    default:
        return IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
    }
}

} // namespace

bool CCaptionButtons::CaptionRect(DWORD style, DWORD exStyle, const RECT& window, RECT* caption)
{
    if ((style & WS_CAPTION) != WS_CAPTION)
        return false;
    DWORD frameOnly = style & ~static_cast<DWORD>(WS_CAPTION | WS_VSCROLL | WS_HSCROLL | WS_BORDER);
    frameOnly |= (style & WS_THICKFRAME) != 0 ? 0 : WS_DLGFRAME;
    RECT inner = ZulDefaultClientRect(frameOnly, exStyle & ~static_cast<DWORD>(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE),
        false, window);
    *caption = {inner.left, inner.top, inner.right, std::min<LONG>(inner.top + GetSystemMetrics(SM_CYCAPTION), window.bottom)};
    return caption->top < caption->bottom;
}

LRESULT CCaptionButtons::HitTest(DWORD style, DWORD exStyle, const RECT& caption, POINT pt)
{
    for (int hit : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON}) {
        RECT rect;
        if (ButtonRect(style, exStyle, caption, hit, &rect) && PtInRect(&rect, pt))
            return hit;
    }
    if (HasIcon(style, exStyle) && pt.x < caption.left + kIconMargin + kIconSize + kIconMargin)
        return HTSYSMENU;
    return HTCAPTION;
}

RECT CCaptionButtons::TitleRect(DWORD style, DWORD exStyle, const RECT& caption)
{
    RECT title = caption;
    title.left += HasIcon(style, exStyle) ? kIconMargin + kIconSize + kTitleGap : 6;
    for (int hit : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON}) {
        RECT rect;
        if (ButtonRect(style, exStyle, caption, hit, &rect))
            title.right = std::min(title.right, rect.left);
    }
    title.right = std::max(title.right, title.left);
    return title;
}

void CCaptionButtons::Paint(HWND hwnd, HDC hdc, const RECT& caption, bool active)
{
    DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
    DWORD exStyle = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_EXSTYLE));
    if (HasIcon(style, exStyle)) {
        auto icon = reinterpret_cast<HICON>(GetClassLongPtr(hwnd, GCLP_HICONSM));
        if (icon == nullptr)
            icon = reinterpret_cast<HICON>(GetClassLongPtr(hwnd, GCLP_HICON));
        RECT at = IconRect(caption);
        if (icon != nullptr)
            DrawIconEx(hdc, at.left, at.top, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    }
    COLORREF face = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    COLORREF text = GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
    for (int hit : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON}) {
        RECT rect;
        if (!ButtonRect(style, exStyle, caption, hit, &rect))
            continue;
        bool pressed = t_pressed.hwnd == hwnd && t_pressed.hit == hit && t_pressed.down;
        if (pressed) {
            HBRUSH brush = CreateSolidBrush(hit == HTCLOSE ? kClosePressed : Darker(face));
            FillRect(hdc, &rect, brush);
            DeleteObject(brush);
        }
        COLORREF glyph = Enabled(hwnd, style, hit) ? text : GetSysColor(COLOR_GRAYTEXT);
        DrawGlyph(hdc, hit, (style & WS_MAXIMIZE) != 0, rect, glyph);
    }
}

void CCaptionButtons::Track(HWND hwnd, int hit, POINT screen)
{
    DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
    if (!Enabled(hwnd, style, hit) || t_pressed.hwnd != nullptr)
        return;
    t_pressed = {hwnd, hit, true};
    SetCapture(hwnd);
    Redraw(hwnd);

    CModalRequest request;
    request.kind = ZUL_MODAL_CAPTIONBUTTON;
    request.hwnd = hwnd;
    CModalLoop loop(request, MSGF_MAX, false);
    bool inside = true;
    loop.Run(
        [&](MSG& msg) {
            if (GetCapture() != hwnd) {
                inside = false;
                loop.End(0);
                return false;
            }
            bool mouse = (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
                || (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCXBUTTONDBLCLK);
            if (mouse) {
                if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE || msg.message == WM_LBUTTONUP
                    || msg.message == WM_NCLBUTTONUP) {
                    inside = SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(msg.pt.x, msg.pt.y)) == hit;
                    if (inside != t_pressed.down) {
                        t_pressed.down = inside;
                        Redraw(hwnd);
                    }
                }
                if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP)
                    loop.End(0);
                return true;
            }
            if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_CHAR
                || msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSKEYUP || msg.message == WM_SYSCHAR) {
                if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
                    inside = false;
                    loop.End(0);
                }
                return true;
            }
            return false;
        },
        0);
    t_pressed = CPressed{};
    if (!IsWindow(hwnd))
        return;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    Redraw(hwnd);
    if (inside && !loop.Quit())
        SendMessage(hwnd, WM_SYSCOMMAND, CommandOf(hwnd, hit), MAKELPARAM(screen.x, screen.y));
}

void CCaptionButtons::ShowSystemMenu(HWND hwnd)
{
    DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
    HMENU menu = (style & WS_SYSMENU) != 0 ? GetSystemMenu(hwnd, FALSE) : nullptr;
    if (menu == nullptr)
        return;
    bool iconic = (style & WS_MINIMIZE) != 0;
    bool zoomed = (style & WS_MAXIMIZE) != 0;
    auto enable = [menu](UINT command, bool on) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    enable(SC_RESTORE, iconic || zoomed);
    enable(SC_MOVE, !iconic && !zoomed);
    enable(SC_SIZE, !iconic && !zoomed && (style & WS_THICKFRAME) != 0);
    enable(SC_MINIMIZE, !iconic && (style & WS_MINIMIZEBOX) != 0);
    enable(SC_MAXIMIZE, !zoomed && (style & WS_MAXIMIZEBOX) != 0);
    enable(SC_CLOSE, (GetClassLongPtr(hwnd, GCL_STYLE) & CS_NOCLOSE) == 0);

    RECT window;
    GetWindowRect(hwnd, &window);
    RECT local = {0, 0, window.right - window.left, window.bottom - window.top};
    RECT caption;
    POINT at = {window.left, window.top};
    if (CaptionRect(style, static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_EXSTYLE)), local, &caption))
        at = {window.left + caption.left, window.top + caption.bottom};
    // The menu's commands are system commands: they go to the window as such,
    // not through the application's menu updates.
    UINT command = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, hwnd, nullptr));
    if (command != 0 && IsWindow(hwnd))
        SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
}
