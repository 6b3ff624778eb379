#include "platform/user/MessageBox.h"
#include "platform/user/StandardLabels.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"
#include "platform/user/Input.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Monitor.h"
#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/SystemIcons.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char kBoxClass[] = "ZulMessageBox";

constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 8;
constexpr int kMargin = 24;
constexpr int kIconSize = ZUL_SYSTEM_ICON_SIZE;
constexpr int kMaxTextWidth = 480;
constexpr int kStripHeight = 42;
// What the box shows of its text: a box that quotes what it refuses (a name,
// a file's contents) shows its start, every line and every unbroken run of
// characters cut short, so that the layout's word wrap stays quick. A run is
// as long as a path may be, so that a message naming a file or an address
// shows it whole.
constexpr int kMaxTextChars = 1024;
constexpr int kMaxLines = 24;
constexpr int kMaxRunChars = MAX_PATH;
const char kEllipsis[] = "\xE2\x80\xA6";
// A word wider than the line (an address, a path) breaks where the line
// ends, so that no text widens the box past its limit.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX;

struct CBoxButton {
    int id;
    CString label;
    RECT rect;
};

struct CBox {
    CModalLoop* loop = nullptr;
    CString text;
    UINT type = 0;
    HFONT font = NULL;
    std::vector<CBoxButton> buttons;
    size_t current = 0;
    int pressed = -1;
    RECT textRect = {};
};

bool ButtonsOf(UINT type, std::vector<int>* ids)
{
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        *ids = {IDOK};
        return true;
    case MB_OKCANCEL:
        *ids = {IDOK, IDCANCEL};
        return true;
    case MB_ABORTRETRYIGNORE:
        *ids = {IDABORT, IDRETRY, IDIGNORE};
        return true;
    case MB_YESNOCANCEL:
        *ids = {IDYES, IDNO, IDCANCEL};
        return true;
    case MB_YESNO:
        *ids = {IDYES, IDNO};
        return true;
    case MB_RETRYCANCEL:
        *ids = {IDRETRY, IDCANCEL};
        return true;
    case MB_CANCELTRYCONTINUE:
        *ids = {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
        return true;
    default:
        return false;
    }
}

// What Escape and the close box answer: Cancel, or OK alone; 0 when the box has neither.
int EscapeAnswer(const CBox& box)
{
    for (const CBoxButton& button : box.buttons) {
        if (button.id == IDCANCEL)
            return IDCANCEL;
    }
    return box.buttons.size() == 1 && box.buttons.front().id == IDOK ? IDOK : 0;
}

char Mnemonic(const CString& label)
{
    const char* text = label.GetString();
    const char* amp = std::strchr(text, '&');
    return amp != nullptr && amp[1] != '\0' ? static_cast<char>(std::toupper(static_cast<unsigned char>(amp[1]))) : 0;
}

// TEXT as the box shows it: at most kMaxTextChars characters on kMaxLines
// lines, each run without a blank at most kMaxRunChars; an ellipsis marks a cut.
CString Excerpt(const CString& text)
{
    const char* psz = text.GetString();
    const int nLength = text.GetLength();
    std::string out;
    int nChars = 0;
    int nLines = 1;
    int nRun = 0;
    bool bRunCut = false;
    for (int i = 0; i < nLength;) {
        int nBytes = 1;
        while (i + nBytes < nLength && (static_cast<unsigned char>(psz[i + nBytes]) & 0xC0) == 0x80)
            ++nBytes;
        const char c = psz[i];
        const bool bBreak = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (c == '\n' && ++nLines > kMaxLines)
            return CString((out + kEllipsis).c_str());
        nRun = bBreak ? 0 : nRun + 1;
        if (bBreak)
            bRunCut = false;
        if (nRun > kMaxRunChars) {
            if (!bRunCut)
                out += kEllipsis;
            bRunCut = true;
        } else {
            if (++nChars > kMaxTextChars)
                return CString((out + kEllipsis).c_str());
            out.append(psz + i, static_cast<size_t>(nBytes));
        }
        i += nBytes;
    }
    return static_cast<int>(out.size()) == nLength ? text : CString(out.c_str());
}

CBox* BoxOf(HWND hwnd)
{
    return reinterpret_cast<CBox*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

void Paint(HWND hwnd, CBox& box)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc == nullptr)
        return;
    RECT client;
    GetClientRect(hwnd, &client);
    RECT strip = client;
    strip.top = client.bottom - kStripHeight;
    RECT body = client;
    body.bottom = strip.top;
    FillRect(hdc, &body, GetSysColorBrush(COLOR_WINDOW));
    FillRect(hdc, &strip, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(hdc, box.font);
    ZulDrawSystemIcon(hdc, box.type & MB_ICONMASK, kMargin, kMargin);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    RECT textRect = box.textRect;
    DrawText(hdc, box.text.GetString(), box.text.GetLength(), &textRect,
        kTextFormat | ((box.type & MB_RIGHT) != 0 ? DT_RIGHT : DT_LEFT));
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        const CBoxButton& button = box.buttons[i];
        RECT rect = button.rect;
        bool down = box.pressed == static_cast<int>(i);
        FillRect(hdc, &rect, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(hdc, &rect, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        if (i == box.current) {
            RECT frame = button.rect;
            FrameRect(hdc, &frame, GetSysColorBrush(COLOR_HIGHLIGHT));
            RECT focus = button.rect;
            InflateRect(&focus, -4, -4);
            DrawFocusRect(hdc, &focus);
        }
        SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
        RECT label = button.rect;
        if (down)
            OffsetRect(&label, 1, 1);
        DrawText(hdc, button.label.GetString(), button.label.GetLength(), &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    SelectObject(hdc, oldFont);
    EndPaint(hwnd, &ps);
}

int ButtonAt(const CBox& box, POINT pt)
{
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        if (PtInRect(&box.buttons[i].rect, pt))
            return static_cast<int>(i);
    }
    return -1;
}

void Choose(CBox& box, int id)
{
    if (id != 0 && box.loop != nullptr)
        box.loop->End(id);
}

LRESULT CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    CBox* box = BoxOf(hwnd);
    if (box == nullptr)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_PAINT:
        Paint(hwnd, *box);
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_RETURN:
        case VK_SPACE:
            Choose(*box, box->buttons[box->current].id);
            return 0;
        case VK_ESCAPE:
            Choose(*box, EscapeAnswer(*box));
            return 0;
        case VK_TAB:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_LEFT:
        case VK_UP: {
            bool back = wParam == VK_LEFT || wParam == VK_UP || (wParam == VK_TAB && GetKeyState(VK_SHIFT) < 0);
            size_t count = box->buttons.size();
            box->current = back ? (box->current + count - 1) % count : (box->current + 1) % count;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        default:
            return 0;
        }
    case WM_CHAR:
    case WM_SYSCHAR: {
        char key = static_cast<char>(std::toupper(static_cast<int>(wParam & 0x7F)));
        for (const CBoxButton& button : box->buttons) {
            if (wParam < 0x80 && key != 0 && Mnemonic(button.label) == key) {
                Choose(*box, button.id);
                return 0;
            }
        }
        return 0;
    }
    case WM_LBUTTONDOWN: {
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        box->pressed = ButtonAt(*box, pt);
        if (box->pressed >= 0) {
            box->current = static_cast<size_t>(box->pressed);
            SetCapture(hwnd);
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    }
    case WM_LBUTTONUP: {
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        int pressed = box->pressed;
        box->pressed = -1;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        InvalidateRect(hwnd, nullptr, FALSE);
        if (pressed >= 0 && ButtonAt(*box, pt) == pressed)
            Choose(*box, box->buttons[static_cast<size_t>(pressed)].id);
        return 0;
    }
    case WM_CLOSE:
        Choose(*box, EscapeAnswer(*box));
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterBoxClass()
{
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASS wc = {};
        wc.style = CS_SAVEBITS;
        wc.lpfnWndProc = BoxProc;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.lpszClassName = kBoxClass;
        RegisterClass(&wc);
    });
}

HFONT MessageFont()
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return CreateFontIndirect(&metrics.lfMessageFont);
}

// Lays the box out: text beside the icon, buttons right-aligned in the strip. The client size.
SIZE Layout(CBox& box)
{
    HDC screen = GetDC(NULL);
    HGDIOBJ old = SelectObject(screen, box.font);
    // As wide as the longest line, up to the limit where words wrap.
    int widest = 0;
    for (int start = 0; start <= box.text.GetLength();) {
        int end = box.text.Find('\n', start);
        if (end < 0)
            end = box.text.GetLength();
        CString line = box.text.Mid(start, end - start);
        SIZE size = {};
        GetTextExtentPoint32(screen, line.GetString(), line.GetLength(), &size);
        widest = std::max<int>(widest, size.cx);
        start = end + 1;
    }
    RECT text = {0, 0, std::min(std::max(widest, 1), kMaxTextWidth), 0};
    DrawText(screen, box.text.GetString(), box.text.GetLength(), &text, DT_CALCRECT | kTextFormat);
    int labelWidth = kButtonWidth;
    for (const CBoxButton& button : box.buttons) {
        SIZE size = {};
        GetTextExtentPoint32(screen, button.label.GetString(), button.label.GetLength(), &size);
        labelWidth = std::max<int>(labelWidth, size.cx + 16);
    }
    SelectObject(screen, old);
    ReleaseDC(NULL, screen);

    bool icon = (box.type & MB_ICONMASK) != 0;
    int textLeft = kMargin + (icon ? kIconSize + 12 : 0);
    int textHeight = std::max<int>(text.bottom - text.top, icon ? kIconSize : 0);
    int buttonsWidth = static_cast<int>(box.buttons.size()) * (labelWidth + kButtonGap) - kButtonGap;
    int width = std::max<int>(textLeft + (text.right - text.left) + kMargin, buttonsWidth + 2 * 12);
    width = std::max(width, 180);
    int height = kMargin + textHeight + kMargin + kStripHeight;
    int textTop = kMargin + (icon && text.bottom - text.top < kIconSize ? (kIconSize - (text.bottom - text.top)) / 2 : 0);
    box.textRect = {textLeft, textTop, textLeft + (text.right - text.left), textTop + (text.bottom - text.top)};
    int x = width - 12 - buttonsWidth;
    int y = height - kStripHeight + (kStripHeight - kButtonHeight) / 2;
    for (CBoxButton& button : box.buttons) {
        button.rect = {x, y, x + labelWidth, y + kButtonHeight};
        x += labelWidth + kButtonGap;
    }
    return {width, height};
}

struct CDisabledWindows {
    std::vector<HWND> windows;
};

BOOL CALLBACK DisableTopLevel(HWND hwnd, LPARAM lParam)
{
    if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        EnableWindow(hwnd, FALSE);
        reinterpret_cast<CDisabledWindows*>(lParam)->windows.push_back(hwnd);
    }
    return TRUE;
}

} // namespace

int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    return MessageBoxEx(hWnd, lpText, lpCaption, uType, 0);
}

int MessageBoxEx(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType, WORD wLanguageId)
{
    (void)wLanguageId;
    std::vector<int> ids;
    if (!ButtonsOf(uType, &ids) || (hWnd != nullptr && !IsWindow(hWnd))) {
        SetLastError(hWnd != nullptr && !IsWindow(hWnd) ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return 0;
    }
    RegisterBoxClass();
    CBox box;
    box.text = Excerpt(lpText != nullptr ? lpText : "");
    box.type = uType;
    for (int id : ids)
        box.buttons.push_back({id, ZulStandardLabel(id), {}});
    size_t defaultButton = ((uType & MB_DEFMASK) >> 8);
    box.current = defaultButton < box.buttons.size() ? defaultButton : 0;
    box.font = MessageFont();
    SIZE client = Layout(box);

    HWND owner = hWnd != nullptr ? GetAncestor(hWnd, GA_ROOT) : NULL;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
    DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | ((uType & (MB_TOPMOST | MB_SYSTEMMODAL)) != 0 ? WS_EX_TOPMOST : 0);
    RECT frame = {0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    // Centred over the owner, kept on its monitor's work area.
    RECT area;
    MONITORINFO monitor = {sizeof(MONITORINFO), {}, {}, 0};
    GetMonitorInfo(owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                    : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY),
        &monitor);
    if (owner == nullptr || IsIconic(owner) || !GetWindowRect(owner, &area))
        area = monitor.rcWork;
    int x = area.left + ((area.right - area.left) - width) / 2;
    int y = area.top + ((area.bottom - area.top) - height) / 2;
    x = std::max<int>(monitor.rcWork.left, std::min<int>(x, monitor.rcWork.right - width));
    y = std::max<int>(monitor.rcWork.top, std::min<int>(y, monitor.rcWork.bottom - height));

    HWND focus = GetFocus();
    CDisabledWindows disabled;
    if (owner != nullptr && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        disabled.windows.push_back(owner);
    } else if (owner == nullptr && (uType & MB_TASKMODAL) != 0) {
        EnumThreadWindows(GetCurrentThreadId(), DisableTopLevel, reinterpret_cast<LPARAM>(&disabled));
    }

    HWND hwnd = CreateWindowEx(exStyle, kBoxClass, lpCaption != nullptr ? lpCaption : "Error", style, x, y, width,
        height, owner, NULL, NULL, NULL);
    int result = 0;
    if (hwnd != nullptr) {
        CModalRequest request;
        request.kind = ZUL_MODAL_MESSAGEBOX;
        request.hwnd = hwnd;
        request.owner = owner;
        request.caption = lpCaption != nullptr ? lpCaption : "Error";
        request.text = box.text;
        request.style = uType;
        CModalLoop loop(request, MSGF_MESSAGEBOX, true);
        box.loop = &loop;
        SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&box));
        ShowWindow(hwnd, (uType & MB_NOFOCUS) != 0 ? SW_SHOWNA : SW_SHOW);
        if ((uType & MB_NOFOCUS) == 0)
            SetFocus(hwnd);
        UpdateWindow(hwnd);
        result = static_cast<int>(loop.Run(nullptr, EscapeAnswer(box)));
        box.loop = nullptr;
        if (IsWindow(hwnd)) {
            SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
            // The owner is enabled first, so activation goes back to it.
            for (HWND window : disabled.windows)
                EnableWindow(window, TRUE);
            disabled.windows.clear();
            DestroyWindow(hwnd);
        }
    }
    for (HWND window : disabled.windows)
        EnableWindow(window, TRUE);
    if (focus != nullptr && IsWindow(focus))
        SetFocus(focus);
    DeleteObject(box.font);
    return result;
}

BOOL MessageBeep(UINT uType)
{
    (void)uType;
    // The desktop's sound theme is not ours to play.
    return TRUE;
}
