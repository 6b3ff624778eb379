// The thread queue's input: events cooked into client and non-client
// messages, mouse tracking and hover, and the key state the reads leave.
#include "platform/user/MessageQueue.h"

#include "platform/core/Clock.h"
#include "platform/kernel/TickCount.h"
#include "platform/user/Input.h"
#include "platform/user/InputRouter.h"
#include "platform/user/Window.h"
#include "platform/user/WindowSystem.h"
#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Turns queued input events into the messages a window receives, and keeps the mouse and key state
// that follows from reading them. Cook sends keys to the focus and passes mouse events to
// CookMouse; either one returning false means the event is used up without a message.
// NoteMouseTarget records where the pointer is, and TrackMouse and TakeHover work from that record
// to produce leave and hover messages. ReadInput maintains the key bytes from which TakeHover
// builds its button flags. Cooking sends messages along the way, and their handlers can destroy
// windows, so handles are checked again after such sends.
constexpr int kHoverSize = 4;
// The full width of the box around the first press, halved when compared: a second press 2 pixels
// away still pairs with it, one 3 pixels away does not.
constexpr int kDoubleClickSize = 4;

bool IsButtonDown(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
        message == WM_XBUTTONDOWN;
}

// Gives 0 for anything but a button press or release, which ReadInput takes as no key to update.
int ButtonVirtualKey(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return VK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return VK_RBUTTON;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return VK_MBUTTON;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        return HIWORD(wParam) == XBUTTON2 ? VK_XBUTTON2 : VK_XBUTTON1;
    default:
        return 0;
    }
}

// A disabled top-level window (its modal dialog is up) takes no input. A press
// there only brings the popup it waits on to the front, as Windows does.
bool RefusedByDisabledTop(HWND target, UINT message)
{
    HWND top = GetAncestor(target, GA_ROOT);
    if (top == NULL || IsWindowEnabled(top))
        return false;
    if (message == WM_MOUSEMOVE || IsButtonDown(message)) {
        SendMessage(top, WM_SETCURSOR, reinterpret_cast<WPARAM>(top), MAKELPARAM(static_cast<WORD>(HTERROR), message));
        // The WM_SETCURSOR handler may have destroyed the window, so it is checked again before
        // its popup is looked up.
        HWND popup = IsButtonDown(message) && IsWindow(top) ? GetWindow(top, GW_ENABLEDPOPUP) : NULL;
        if (popup != NULL)
            SetActiveWindow(popup);
    }
    return true;
}


} // namespace

// Focus, active window and capture are read here, when the event is cooked, not when it was
// queued. MSG already has its time and point filled in even when the result is false.
bool CThreadQueue::Cook(const CInputEvent& event, LPMSG msg)
{
    msg->time = event.time;
    msg->pt = event.pt;
    switch (event.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION: {
        HWND target = GetFocus();
        bool system = false;
        if (target == NULL) {
            // With no focus the active window gets the keys, as system keys.
            target = GetActiveWindow();
            system = true;
        }
        if (target == NULL || RefusedByDisabledTop(target, event.message))
            return false;
        UINT message = event.message;
        bool key = message == WM_KEYDOWN || message == WM_KEYUP;
        // Alt held, F10 or a missing focus makes a key a system key: F10 alone arrives as
        // WM_SYSKEYDOWN. WM_CHAR and the IME messages keep their number in every case.
        if (key && (system || (HIWORD(event.lParam) & KF_ALTDOWN) || event.wParam == VK_F10))
            message = message == WM_KEYDOWN ? WM_SYSKEYDOWN : WM_SYSKEYUP;
        msg->hwnd = target;
        msg->message = message;
        msg->wParam = event.wParam;
        msg->lParam = event.lParam;
        return true;
    }
    case WM_MOUSELEAVE:
        // No window is under the pointer any more, so a pending leave request is posted from here;
        // the event itself gives no message.
        NoteMouseTarget(NULL, false, event.pt);
        return false;
    case WM_ACTIVATE:
        // Windows that take no activation from the user keep refusing it.
        if (IsWindowVisible(event.hwnd) && IsWindowEnabled(event.hwnd) && GetActiveWindow() != event.hwnd
            && (GetWindowLong(event.hwnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0)
            SetActiveWindow(event.hwnd);
        return false;
    case WM_WINDOWPOSCHANGING:
        // For this event wParam and lParam are the width and height. A minimized window keeps its
        // placement.
        if (IsWindow(event.hwnd) && !IsIconic(event.hwnd))
            SetWindowPos(event.hwnd, nullptr, event.pt.x, event.pt.y, static_cast<int>(event.wParam),
                static_cast<int>(event.lParam), SWP_NOZORDER | SWP_NOACTIVATE);
        return false;
    default:
        return CookMouse(event, msg);
    }
}

bool CThreadQueue::CookMouse(const CInputEvent& event, LPMSG msg)
{
    HWND capture = GetCapture();
    HWND target = capture != NULL ? capture : event.hwnd;
    if (target == NULL || !IsWindow(target))
        return false;
    // Each coordinate is cut to 16 bits, so a negative one, as on a monitor left of the primary,
    // must be read back signed: -5 travels as 0xFFFB.
    const LPARAM screen = MAKELPARAM(event.pt.x, event.pt.y);

    if (event.message == WM_MOUSEWHEEL || event.message == WM_MOUSEHWHEEL) {
        // The focus takes the wheel while the pointer is over it, as Windows
        // routes it; over any other window that window takes it, as desktops
        // scroll what is under the pointer.
        HWND focus = GetFocus();
        // With a capture the focus gets the wheel wherever the pointer is; without any focus the
        // target keeps it.
        bool toFocus = focus != NULL && (capture != NULL || target == focus || IsChild(focus, target));
        msg->hwnd = toFocus ? focus : target;
        msg->message = event.message;
        msg->wParam = event.wParam;
        msg->lParam = screen;
        return true;
    }

    if (capture == NULL && RefusedByDisabledTop(target, event.message))
        return false;
    // Stays HTCLIENT under capture: the capturing window gets client messages even for points
    // outside it, with no hit test and no WM_SETCURSOR.
    LRESULT hit = HTCLIENT;
    if (capture == NULL) {
        hit = SendMessage(target, WM_NCHITTEST, 0, screen);
        // A transparent part lets the parent answer for the point.
        while (hit == HTTRANSPARENT) {
            target = GetParent(target);
            if (target == NULL)
                return false;
            hit = SendMessage(target, WM_NCHITTEST, 0, screen);
        }
        if (!IsWindow(target))
            return false;
    }
    // Done only once the hit is known, because moving from the client area to the frame of the
    // same window also counts as leaving.
    NoteMouseTarget(target, hit == HTCLIENT, event.pt);

    if (capture == NULL && (event.message == WM_MOUSEMOVE || IsButtonDown(event.message))) {
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
            MAKELPARAM(static_cast<WORD>(hit), event.message));
        if (!IsWindow(target))
            return false;
    }

    UINT message = event.message;
    if (IsButtonDown(message)) {
        if (hit == HTCLIENT && !NotifyParentsOfPress(target, message, event))
            return false;
        HWND top = GetAncestor(target, GA_ROOT);
        if (top != NULL && top != GetActiveWindow()) {
            // MA_ACTIVATE activates and lets the press through, the two EAT answers drop it, and
            // any other answer passes it on without activation. A dropped press returns before the
            // click memory is written, so it cannot be the first half of a double click.
            LRESULT answer = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                MAKELPARAM(static_cast<WORD>(hit), message));
            if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT)
                SetActiveWindow(top);
            if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT)
                return false;
            if (!IsWindow(target))
                return false;
        }
        // A second press of the same button, soon and near, on a window whose
        // class asks for double clicks (the non-client area always does).
        bool wantsDouble = hit != HTCLIENT || (GetClassLong(target, GCL_STYLE) & CS_DBLCLKS) != 0;
        // The times are unsigned, so the difference survives the tick counter wrapping: 0x00000010
        // minus 0xFFFFFFF0 is 32 ms.
        bool isDouble = wantsDouble && m_lastClick.message == message && m_lastClick.hwnd == target &&
            event.time - m_lastClick.time <= GetDoubleClickTime() &&
            std::abs(event.pt.x - m_lastClick.pt.x) <= kDoubleClickSize / 2 &&
            std::abs(event.pt.y - m_lastClick.pt.y) <= kDoubleClickSize / 2;
        if (isDouble) {
            // The distance from press to double click is 2 for every button, so the left button's
            // serves them all: WM_RBUTTONDOWN 0x0204 becomes 0x0206.
            message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
            // Forgetting the click makes a third quick press a first one again: four presses give
            // down, double, down, double.
            m_lastClick = CClickMemory{};
        } else {
            m_lastClick = CClickMemory{message, target, event.pt, event.time};
        }
    }

    msg->hwnd = target;
    if (hit == HTCLIENT) {
        // Converted after the sends above, since a handler may have moved the window.
        POINT client = event.pt;
        ScreenToClient(target, &client);
        msg->message = message;
        msg->wParam = event.wParam;
        msg->lParam = MAKELPARAM(client.x, client.y);
    } else {
        // Non-client mouse messages run in the same order as the client ones: WM_LBUTTONDOWN
        // 0x0201 becomes 0x00A1, WM_NCLBUTTONDOWN.
        msg->message = message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        msg->wParam = static_cast<WPARAM>(hit);
        if (message >= WM_XBUTTONDOWN && message <= WM_XBUTTONDBLCLK)
            msg->wParam = MAKEWPARAM(hit, HIWORD(event.wParam));
        msg->lParam = screen;
    }
    return true;
}

// A press in a child is told to its parents first, each with the point in its
// own client area, up to one that asks not to be told. False when the press
// destroyed the window.
bool CThreadQueue::NotifyParentsOfPress(HWND target, UINT message, const CInputEvent& event)
{
    WPARAM wParam = message >= WM_XBUTTONDOWN && message <= WM_XBUTTONDBLCLK
        ? MAKEWPARAM(message, HIWORD(event.wParam))
        : static_cast<WPARAM>(message);
    // The styles tested are those of the window below, so a top-level parent is still told, and
    // the walk ends there.
    for (HWND child = target; (GetWindowLong(child, GWL_STYLE) & WS_CHILD) != 0
         && (GetWindowLong(child, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY) == 0;) {
        HWND parent = GetParent(child);
        if (parent == NULL)
            break;
        POINT point = event.pt;
        ScreenToClient(parent, &point);
        SendMessage(parent, WM_PARENTNOTIFY, wParam, MAKELPARAM(point.x, point.y));
        child = parent;
    }
    return IsWindow(target) != FALSE;
}

void CThreadQueue::TrackMouse(DWORD flags, HWND hwnd, DWORD hoverTime)
{
    // Asking again for only the leave of the same window lets a running hover go on; asking for a
    // hover restarts its time.
    if (hwnd != m_trackHwnd || (flags & TME_HOVER)) {
        m_hoverOrigin = CInputRouter::CursorPos();
        m_hoverSince = CProcessClock::MonotonicMicros();
    }
    // A new request replaces the old one whole; flags are not merged.
    m_trackFlags = flags;
    m_trackHwnd = flags != 0 ? hwnd : NULL;
    m_trackHover = hoverTime;
    // Asked while the pointer is elsewhere: the leave is due at once.
    if ((flags & TME_LEAVE) && !(flags & TME_NONCLIENT) && (hwnd != m_lastMouseTarget || !m_lastMouseInClient)) {
        m_trackFlags = 0;
        m_trackHwnd = NULL;
        Post(MSG{hwnd, WM_MOUSELEAVE, 0, 0, GetTickCount(), CInputRouter::CursorPos()});
    }
}

void CThreadQueue::QueryMouseTracking(DWORD* flags, HWND* hwnd, DWORD* hoverTime) const
{
    *flags = m_trackFlags;
    *hwnd = m_trackHwnd;
    *hoverTime = m_trackHover;
}

void CThreadQueue::NoteMouseTarget(HWND hwnd, bool inClient, POINT screen)
{
    bool onTracked = hwnd != NULL && hwnd == m_trackHwnd && inClient;
    if (m_trackHwnd != NULL && (m_trackFlags & TME_LEAVE) && !(m_trackFlags & TME_NONCLIENT) && !onTracked) {
        // The request is cleared before posting, so each one yields a single leave, and a hover
        // still pending with it is dropped too.
        HWND left = m_trackHwnd;
        m_trackFlags = 0;
        m_trackHwnd = NULL;
        if (IsWindow(left))
            Post(MSG{left, WM_MOUSELEAVE, 0, 0, GetTickCount(), screen});
    }
    // Measured from where the hover began, not from the last event, so slow drift adds up: from x
    // 100, 102 keeps the time running and 103 restarts it.
    if (hwnd != m_lastMouseTarget || std::abs(screen.x - m_hoverOrigin.x) > kHoverSize / 2 ||
        std::abs(screen.y - m_hoverOrigin.y) > kHoverSize / 2) {
        m_hoverOrigin = screen;
        m_hoverSince = CProcessClock::MonotonicMicros();
    }
    m_lastMouseTarget = hwnd;
    m_lastMouseInClient = inClient;
}

bool CThreadQueue::TakeHover(LPMSG msg)
{
    HWND hwnd = m_trackHwnd;
    if (hwnd == NULL || !(m_trackFlags & TME_HOVER) || hwnd != m_lastMouseTarget || !m_lastMouseInClient)
        return false;
    DWORD hoverTime = m_trackHover == HOVER_DEFAULT || m_trackHover == 0 ? kHoverDefaultMs : m_trackHover;
    // Widened before multiplying, as a DWORD would overflow above 4,294,967 ms. The default 400 ms
    // becomes 400,000 microseconds.
    if (CProcessClock::MonotonicMicros() - m_hoverSince < static_cast<LONGLONG>(hoverTime) * 1000)
        return false;
    // One hover per request; a leave asked for along with it stays pending.
    m_trackFlags &= ~static_cast<DWORD>(TME_HOVER);
    if (m_trackFlags == 0)
        m_trackHwnd = NULL;
    if (!IsWindow(hwnd))
        return false;
    POINT client = m_hoverOrigin;
    ScreenToClient(hwnd, &client);
    WPARAM keys = 0;
    if (m_keyState[VK_LBUTTON] & 0x80)
        keys |= MK_LBUTTON;
    if (m_keyState[VK_RBUTTON] & 0x80)
        keys |= MK_RBUTTON;
    if (m_keyState[VK_MBUTTON] & 0x80)
        keys |= MK_MBUTTON;
    if (m_keyState[VK_SHIFT] & 0x80)
        keys |= MK_SHIFT;
    if (m_keyState[VK_CONTROL] & 0x80)
        keys |= MK_CONTROL;
    *msg = MSG{hwnd, WM_MOUSEHOVER, keys, MAKELPARAM(client.x, client.y), GetTickCount(), m_hoverOrigin};
    return true;
}

void CThreadQueue::ReadInput(const CInputEvent& event)
{
    auto press = [&](int vk, bool down) {
        BYTE& state = m_keyState[vk & 0xFF];
        // The low bit is the toggle and flips only when the key goes from up to down, so
        // auto-repeat leaves it alone. From 0x00: down 0x81, repeat 0x81, up 0x01, next down 0x80.
        if (down && !(state & 0x80))
            state ^= 0x01;
        state = static_cast<BYTE>(down ? (state | 0x80) : (state & ~0x80));
    };
    switch (event.message) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
        bool down = event.message == WM_KEYDOWN;
        int vk = static_cast<int>(event.wParam & 0xFF);
        press(vk, down);
        // A left or right key also sets the general one. When the event already names VK_SHIFT,
        // the second call changes nothing, since the key is then in that state.
        if (vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT)
            press(VK_SHIFT, down);
        if (vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL)
            press(VK_CONTROL, down);
        if (vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU)
            press(VK_MENU, down);
        // A release keeps the text of the last press; a press that types nothing overwrites it
        // with 0.
        if (down)
            m_keyText[vk] = event.text;
        break;
    }
    default:
        if (int vk = ButtonVirtualKey(event.message, event.wParam))
            press(vk, IsButtonDown(event.message));
        break;
    }
}

char32_t CThreadQueue::TextOfKey(WPARAM vk) const
{
    return m_keyText[vk & 0xFF];
}

// STATE must hold 256 bytes. The remembered key texts are not touched.
void CThreadQueue::SetKeyState(const BYTE* state)
{
    std::copy(state, state + 256, m_keyState);
}
