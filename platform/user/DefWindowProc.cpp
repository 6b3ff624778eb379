#include "platform/user/Composition.h"
#include "platform/user/InputMethod.h"
#include "platform/user/Window.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/AppActivation.h"
#include "platform/user/Backend.h"
#include "platform/user/CaptionButtons.h"
#include "platform/user/Input.h"
#include "platform/user/MenuBar.h"
#include "platform/user/Messages.h"
#include "platform/user/MoveSizeLoop.h"
#include "platform/user/NcScrollBar.h"
#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowClassTable.h"
#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

#include <cstring>

namespace {

// Sizing corners reach this far along the frame.
const int kCornerSize = 16;

// A UTF-8 text cut to at most LIMIT bytes without splitting a character.
size_t WholeCharacters(const CString& text, size_t limit)
{
    size_t length = std::min(static_cast<size_t>(text.GetLength()), limit);
    while (length > 0 && length < static_cast<size_t>(text.GetLength())
        && (static_cast<unsigned char>(text[static_cast<int>(length)]) & 0xC0) == 0x80)
        --length;
    return length;
}

bool SetText(HWND hwnd, LPCTSTR text)
{
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return false;
    bool topLevel;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        record->m_text = text != nullptr && !IS_INTRESOURCE(text) ? CString(text) : CString();
        topLevel = record->m_parent == ZulDesktopRecord();
        if ((record->m_style & WS_CAPTION) == WS_CAPTION) {
            record->m_ncPaint = true;
            ZulNotePaintChange();
        }
    }
    if (topLevel) {
        if (CBackend* backend = ZulBackend())
            backend->SetSurfaceTitle(hwnd, record->m_text);
    }
    return true;
}

LRESULT HitTest(const std::shared_ptr<CWindowRecord>& record, POINT pt)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (record->IsChildStyle() && (record->m_style & WS_DISABLED) != 0)
        return HTTRANSPARENT;
    RECT window = record->ScreenRect();
    if (!PtInRect(&window, pt))
        return HTNOWHERE;
    RECT client = record->m_rcClient;
    OffsetRect(&client, window.left, window.top);
    if (PtInRect(&client, pt))
        return HTCLIENT;
    DWORD style = record->m_style;
    RECT inner = ZulDefaultClientRect(style & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL | WS_CAPTION),
        record->m_exStyle, false, window);
    if ((style & WS_CAPTION) == WS_CAPTION)
        inner = ZulDefaultClientRect((style & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL | WS_CAPTION))
                | WS_DLGFRAME | (style & WS_THICKFRAME),
            record->m_exStyle, false, window);
    if (!PtInRect(&inner, pt)) {
        if ((style & WS_THICKFRAME) == 0 || record->m_maximized)
            return HTBORDER;
        bool left = pt.x < window.left + kCornerSize;
        bool right = pt.x >= window.right - kCornerSize;
        bool top = pt.y < window.top + kCornerSize;
        bool bottom = pt.y >= window.bottom - kCornerSize;
        if (pt.y < inner.top)
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (pt.y >= inner.bottom)
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (pt.x < inner.left)
            return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
        return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
    }
    int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    bool rightOfClient = pt.x >= client.right && pt.x < client.right + barWidth;
    bool belowClient = pt.y >= client.bottom && pt.y < client.bottom + barHeight;
    if ((style & WS_VSCROLL) != 0 && rightOfClient && pt.y >= client.top && pt.y < client.bottom)
        return HTVSCROLL;
    if ((style & WS_HSCROLL) != 0 && belowClient && pt.x >= client.left && pt.x < client.right)
        return HTHSCROLL;
    // The box between both bars sizes a window from its corner.
    if ((style & (WS_VSCROLL | WS_HSCROLL)) == (WS_VSCROLL | WS_HSCROLL) && rightOfClient && belowClient)
        return (style & WS_THICKFRAME) != 0 && !record->m_maximized ? HTBOTTOMRIGHT : HTBORDER;
    if (ZulHasMenuBar(record.get()) && pt.y < client.top && pt.y >= client.top - 20)
        return HTMENU;
    RECT local = {0, 0, window.right - window.left, window.bottom - window.top};
    RECT caption;
    POINT inWindow = {pt.x - window.left, pt.y - window.top};
    if (CCaptionButtons::CaptionRect(style, record->m_exStyle, local, &caption) && PtInRect(&caption, inWindow))
        return CCaptionButtons::HitTest(style, record->m_exStyle, caption, inWindow);
    if ((style & WS_CAPTION) == WS_CAPTION && pt.y < client.top)
        return HTCAPTION;
    return HTBORDER;
}

// The frame Win32 draws for the styles: border lines, the caption bar with
// its text, the client edge, the window's own scroll bars.
void PaintFrame(const std::shared_ptr<CWindowRecord>& record)
{
    DWORD style;
    DWORD exStyle;
    bool active;
    CString text;
    RECT client;
    RECT window;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        style = record->m_style;
        exStyle = record->m_exStyle;
        active = record->m_ncActive;
        text = record->m_text;
        client = record->m_rcClient;
        window = {0, 0, record->m_rcWindow.right - record->m_rcWindow.left,
            record->m_rcWindow.bottom - record->m_rcWindow.top};
    }
    if (EqualRect(&client, &window))
        return;
    HDC hdc = GetWindowDC(record->m_hwnd);
    if (hdc == nullptr)
        return;
    RECT rc = window;
    if ((style & WS_THICKFRAME) != 0 || (style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0) {
        FrameRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
        DWORD frameOnly = (style & ~static_cast<DWORD>(WS_CAPTION | WS_VSCROLL | WS_HSCROLL)) | (style & WS_DLGFRAME);
        RECT inner = ZulDefaultClientRect(frameOnly, exStyle & ~static_cast<DWORD>(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE),
            false, window);
        InflateRect(&rc, -1, -1);
        HBRUSH face = GetSysColorBrush(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
        while (rc.left < inner.left && rc.top < inner.top) {
            FrameRect(hdc, &rc, face);
            InflateRect(&rc, -1, -1);
        }
    } else if ((style & WS_BORDER) != 0) {
        FrameRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&rc, -1, -1);
    }
    RECT caption;
    if (CCaptionButtons::CaptionRect(style, exStyle, window, &caption)) {
        caption.bottom = std::min(caption.bottom, client.top);
        FillRect(hdc, &caption, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        RECT label = CCaptionButtons::TitleRect(style, exStyle, caption);
        DrawText(hdc, text, -1, &label, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
        SelectObject(hdc, oldFont);
        CCaptionButtons::Paint(record->m_hwnd, hdc, caption, active);
    }
    if ((exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0) {
        RECT edge = client;
        int width = (exStyle & WS_EX_CLIENTEDGE) != 0 ? 2 : 1;
        InflateRect(&edge, width, width);
        if ((style & WS_VSCROLL) != 0)
            edge.right += 17;
        if ((style & WS_HSCROLL) != 0)
            edge.bottom += 17;
        DrawEdge(hdc, &edge, (exStyle & WS_EX_CLIENTEDGE) != 0 ? EDGE_SUNKEN : BDR_SUNKENOUTER, BF_RECT);
    }
    ZulPaintMenuBar(record->m_hwnd, hdc);
    if ((style & (WS_VSCROLL | WS_HSCROLL)) != 0)
        CNcScrollBar::Paint(record->m_hwnd, hdc);
    ReleaseDC(record->m_hwnd, hdc);
}

// The WM_SYSCOMMAND a press on a non-client part starts, as Win32's
// DefWindowProc sends it; 0 for none.
WPARAM SystemCommandOfPress(WPARAM hit)
{
    switch (hit) {
    case HTCAPTION:
        return SC_MOVE | HTCAPTION;
    case HTSYSMENU:
        return SC_MOUSEMENU | HTSYSMENU;
    case HTVSCROLL:
        return SC_VSCROLL | HTVSCROLL;
    case HTHSCROLL:
        return SC_HSCROLL | HTHSCROLL;
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        return SC_SIZE | (hit - HTLEFT + WMSZ_LEFT);
    default:
        return 0;
    }
}

LPCTSTR SizingCursor(int hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
        return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return IDC_SIZENESW;
    default:
        return IDC_ARROW;
    }
}

HWND ParentOf(const std::shared_ptr<CWindowRecord>& record)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (!record->IsChildStyle() || record->m_parent == nullptr || record->m_parent->m_root)
        return nullptr;
    return record->m_parent->m_hwnd;
}

void EraseBackground(const std::shared_ptr<CWindowRecord>& record, HDC hdc, LRESULT& result)
{
    HBRUSH brush;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        brush = record->m_class->m_hbrBackground;
    }
    result = 0;
    if (brush == nullptr || hdc == nullptr)
        return;
    ULONG_PTR value = reinterpret_cast<ULONG_PTR>(brush);
    if (value <= COLOR_MENUBAR + 1)
        brush = GetSysColorBrush(static_cast<int>(value) - 1);
    if (brush == nullptr)
        return;
    RECT client;
    GetClientRect(record->m_hwnd, &client);
    FillRect(hdc, &client, brush);
    result = 1;
}

} // namespace

LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    auto record = ZulFindWindowRecord(hWnd);
    if (record == nullptr)
        return 0;
    LRESULT result = 0;
    switch (Msg) {
    case EM_SETIMESTATUS:
        return CComposition::SetStatus(hWnd, wParam, lParam);
    case EM_GETIMESTATUS:
        return CComposition::GetStatus(hWnd, wParam);
    case WM_NCCREATE: {
        auto cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs != nullptr && cs->lpszName != nullptr)
            SetText(hWnd, cs->lpszName);
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        bool menu;
        DWORD style;
        DWORD exStyle;
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            menu = ZulHasMenuBar(record.get());
            style = record->m_style;
            exStyle = record->m_exStyle;
        }
        LPRECT rect = wParam ? &reinterpret_cast<LPNCCALCSIZE_PARAMS>(lParam)->rgrc[0]
                             : reinterpret_cast<LPRECT>(lParam);
        if (rect != nullptr)
            *rect = ZulDefaultClientRect(style, exStyle, menu, *rect);
        return 0;
    }
    case WM_SETTEXT:
        return SetText(hWnd, reinterpret_cast<LPCTSTR>(lParam)) ? TRUE : FALSE;
    case WM_GETTEXT: {
        LPTSTR buffer = reinterpret_cast<LPTSTR>(lParam);
        if (buffer == nullptr || wParam == 0)
            return 0;
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        size_t length = WholeCharacters(record->m_text, wParam - 1);
        std::memcpy(buffer, record->m_text.GetString(), length);
        buffer[length] = '\0';
        return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH: {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        return record->m_text.GetLength();
    }
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_ERASEBKGND:
        EraseBackground(record, reinterpret_cast<HDC>(wParam), result);
        return result;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (BeginPaint(hWnd, &ps) != nullptr)
            EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_NCACTIVATE: {
        bool changed;
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            changed = record->m_ncActive != (wParam != FALSE);
            record->m_ncActive = wParam != FALSE;
        }
        RECT none = {0, 0, 0, 0};
        if (changed)
            RedrawWindow(hWnd, &none, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
        return TRUE;
    }
    case WM_NCPAINT:
        PaintFrame(record);
        return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTMENU)
            ZulTrackMenuBar(hWnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        else if (wParam == HTCLOSE || wParam == HTMINBUTTON || wParam == HTMAXBUTTON)
            CCaptionButtons::Track(hWnd, static_cast<int>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        else if (WPARAM command = SystemCommandOfPress(wParam))
            SendMessage(hWnd, WM_SYSCOMMAND, command, lParam);
        return 0;
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION) {
            DWORD style = static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_STYLE));
            if ((style & WS_MAXIMIZEBOX) != 0)
                SendMessage(hWnd, WM_SYSCOMMAND, IsZoomed(hWnd) || IsIconic(hWnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        } else if (wParam == HTSYSMENU) {
            SendMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        } else if (wParam == HTVSCROLL || wParam == HTHSCROLL) {
            // A quick second press on a bar repeats its first.
            SendMessage(hWnd, WM_SYSCOMMAND, SystemCommandOfPress(wParam), lParam);
        }
        return 0;
    case WM_NCDESTROY:
        CNcScrollBar::Forget(hWnd);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            HWND restore = ZulFocusToRestore(hWnd);
            SetFocus(restore != nullptr ? restore : hWnd);
        }
        return 0;
    case ZUL_WM_APPSWITCH:
        ZulSwitchThisThread(wParam != FALSE);
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == hWnd)
            ReleaseCapture();
        return 0;
    case WM_WINDOWPOSCHANGING: {
        auto pos = reinterpret_cast<WINDOWPOS*>(lParam);
        DWORD style = static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_STYLE));
        if (pos != nullptr && (pos->flags & SWP_NOSIZE) == 0
            && ((style & WS_THICKFRAME) != 0 || (style & (WS_POPUP | WS_CHILD)) == 0)
            && (style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0) {
            MINMAXINFO info = {};
            ZulDefaultMinMax(record.get(), &info);
            SendMessage(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
            pos->cx = std::min<int>(std::max<int>(pos->cx, info.ptMinTrackSize.x), info.ptMaxTrackSize.x);
            pos->cy = std::min<int>(std::max<int>(pos->cy, info.ptMinTrackSize.y), info.ptMaxTrackSize.y);
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        auto pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pos == nullptr)
            return 0;
        RECT client;
        POINT origin;
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            client = record->m_rcClient;
            origin = {record->m_rcWindow.left + client.left, record->m_rcWindow.top + client.top};
        }
        bool stateChanged = (pos->flags & SWP_STATECHANGED) != 0;
        if ((pos->flags & SWP_NOCLIENTMOVE) == 0 || stateChanged)
            SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
        if ((pos->flags & SWP_NOCLIENTSIZE) == 0 || stateChanged) {
            WPARAM kind = IsIconic(hWnd) ? SIZE_MINIMIZED : IsZoomed(hWnd) ? SIZE_MAXIMIZED : SIZE_RESTORED;
            SendMessage(hWnd, WM_SIZE, kind, MAKELPARAM(client.right - client.left, client.bottom - client.top));
        }
        return 0;
    }
    case WM_NCHITTEST:
        return HitTest(record, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_SETCURSOR: {
        if (HWND parent = ParentOf(record)) {
            if (SendMessage(parent, WM_SETCURSOR, wParam, lParam))
                return TRUE;
        }
        int hit = static_cast<SHORT>(LOWORD(lParam));
        if (hit == HTCLIENT) {
            HCURSOR cursor;
            {
                std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
                cursor = record->m_class->m_hCursor;
            }
            if (cursor == nullptr)
                return FALSE;
            SetCursor(cursor);
            return TRUE;
        }
        if (hit == HTERROR)
            return FALSE;
        SetCursor(LoadCursor(nullptr, SizingCursor(hit)));
        return TRUE;
    }
    case WM_MOUSEACTIVATE:
        if (HWND parent = ParentOf(record)) {
            result = SendMessage(parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (result != 0)
                return result;
        }
        return MA_ACTIVATE;
    case WM_RBUTTONUP: {
        // A released right button asks the window, then its parents, for a menu.
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(hWnd, &pt);
        SendMessage(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(pt.x, pt.y));
        return 0;
    }
    case WM_CONTEXTMENU:
        if (HWND parent = ParentOf(record))
            SendMessage(parent, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            SendMessage(hWnd, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(hWnd, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(hWnd, SW_MAXIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(hWnd, SW_RESTORE);
            break;
        case SC_VSCROLL:
        case SC_HSCROLL:
            CNcScrollBar::Track(hWnd, (wParam & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ,
                POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            break;
        case SC_MOVE:
        case SC_SIZE:
            CMoveSizeLoop(hWnd, wParam).Run(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            break;
        case SC_MOUSEMENU:
            CCaptionButtons::ShowSystemMenu(hWnd);
            break;
        case SC_KEYMENU:
            if (lParam == ' ')
                CCaptionButtons::ShowSystemMenu(hWnd);
            break;
        default:
            break;
        }
        return 0;
    case WM_SYSKEYDOWN:
        // Whichever child has the focus, Alt+F4 closes its top-level window.
        if (wParam == VK_F4 && (HIWORD(lParam) & KF_ALTDOWN) != 0) {
            HWND top = GetAncestor(hWnd, GA_ROOT);
            if (top != nullptr && (GetClassLongPtr(top, GCL_STYLE) & CS_NOCLOSE) == 0)
                PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    case WM_SYSCHAR:
        // Alt+Space opens the system menu of the window that has one.
        if (wParam == ' ' && (HIWORD(lParam) & KF_ALTDOWN) != 0) {
            if (HWND parent = ParentOf(record))
                SendMessage(parent, WM_SYSCHAR, wParam, lParam);
            else
                SendMessage(hWnd, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        }
        return 0;
    case WM_SHOWWINDOW:
        // The owner is being shown or hidden: its popups follow.
        if ((lParam == SW_PARENTCLOSING && wParam == FALSE) || (lParam == SW_PARENTOPENING && wParam == TRUE))
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (wParam ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
        return TRUE;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        bool window = Msg == WM_CTLCOLOREDIT || Msg == WM_CTLCOLORLISTBOX;
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(hdc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE));
    }
    default:
        return 0;
    }
}
