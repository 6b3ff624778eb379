#include "platform/user/Input.h"

#include "platform/kernel/TickCount.h"
#include "platform/user/InputRouter.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"

#include <atomic>
#include <mutex>

namespace {

struct CAsyncState {
    std::mutex lock;
    BYTE keys[256] = {};
    BYTE pressedSinceAsked[256] = {};
    POINT cursor{};
    UINT doubleClickTime = 500;
};

CAsyncState& Async()
{
    static CAsyncState& state = *new CAsyncState;
    return state;
}

void SetAsyncKey(int vk, bool down)
{
    CAsyncState& state = Async();
    std::lock_guard<std::mutex> lock(state.lock);
    state.keys[vk] = down ? 0x80 : 0;
    if (down)
        state.pressedSinceAsked[vk] = 1;
}

bool AsyncDown(int vk)
{
    CAsyncState& state = Async();
    std::lock_guard<std::mutex> lock(state.lock);
    return (state.keys[vk] & 0x80) != 0;
}

WPARAM MouseKeys()
{
    WPARAM keys = 0;
    if (AsyncDown(VK_LBUTTON))
        keys |= MK_LBUTTON;
    if (AsyncDown(VK_RBUTTON))
        keys |= MK_RBUTTON;
    if (AsyncDown(VK_MBUTTON))
        keys |= MK_MBUTTON;
    if (AsyncDown(VK_XBUTTON1))
        keys |= MK_XBUTTON1;
    if (AsyncDown(VK_XBUTTON2))
        keys |= MK_XBUTTON2;
    if (AsyncDown(VK_SHIFT))
        keys |= MK_SHIFT;
    if (AsyncDown(VK_CONTROL))
        keys |= MK_CONTROL;
    return keys;
}

void DeliverTo(HWND hwnd, const CInputEvent& event)
{
    std::shared_ptr<CWindowRecord> record = ZulFindWindowRecord(hwnd);
    if (!record)
        return;
    if (CThreadQueue* queue = ZulQueueOfThread(record->ThreadId(), false))
        queue->PostInput(event);
}

// The character a key types on a US layout, for keys handed in without text.
char32_t TextOfKey(UINT vk)
{
    bool shift = AsyncDown(VK_SHIFT);
    bool control = AsyncDown(VK_CONTROL);
    if (vk >= 'A' && vk <= 'Z') {
        if (control)
            return vk - 'A' + 1;
        bool upper = shift != ((Async().keys[VK_CAPITAL] & 1) != 0);
        return upper ? vk : vk - 'A' + 'a';
    }
    if (control)
        return 0;
    static const char kShiftedDigits[] = ")!@#$%^&*(";
    if (vk >= '0' && vk <= '9')
        return shift ? static_cast<char32_t>(kShiftedDigits[vk - '0']) : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return '0' + (vk - VK_NUMPAD0);
    switch (vk) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return '\r';
    case VK_BACK:
        return '\b';
    case VK_TAB:
        return '\t';
    case VK_ESCAPE:
        return 0x1B;
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_DECIMAL:
        return '.';
    case VK_DIVIDE:
        return '/';
    case VK_OEM_MINUS:
        return shift ? '_' : '-';
    case VK_OEM_PLUS:
        return shift ? '+' : '=';
    case VK_OEM_COMMA:
        return shift ? '<' : ',';
    case VK_OEM_PERIOD:
        return shift ? '>' : '.';
    case VK_OEM_1:
        return shift ? ':' : ';';
    case VK_OEM_2:
        return shift ? '?' : '/';
    case VK_OEM_3:
        return shift ? '~' : '`';
    case VK_OEM_4:
        return shift ? '{' : '[';
    case VK_OEM_5:
        return shift ? '|' : '\\';
    case VK_OEM_6:
        return shift ? '}' : ']';
    case VK_OEM_7:
        return shift ? '"' : '\'';
    default:
        return 0;
    }
}

} // namespace

// Decodes one UTF-8 sequence; malformed bytes become U+FFFD.
char32_t ZulNextCodePoint(const std::string& text, size_t& i)
{
    unsigned char lead = static_cast<unsigned char>(text[i++]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0)
        return 0xFFFD;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

SHORT GetKeyState(int nVirtKey)
{
    BYTE state = ZulCurrentQueue()->KeyState(nVirtKey);
    return static_cast<SHORT>(((state & 0x80) ? 0xFF80 : 0) | (state & 0x01));
}

SHORT GetAsyncKeyState(int vKey)
{
    CAsyncState& state = Async();
    std::lock_guard<std::mutex> lock(state.lock);
    int vk = vKey & 0xFF;
    SHORT result = static_cast<SHORT>(((state.keys[vk] & 0x80) ? 0x8000 : 0) | state.pressedSinceAsked[vk]);
    state.pressedSinceAsked[vk] = 0;
    return result;
}

BOOL GetKeyboardState(PBYTE lpKeyState)
{
    if (lpKeyState == nullptr)
        return FALSE;
    CThreadQueue* queue = ZulCurrentQueue();
    for (int vk = 0; vk < 256; ++vk)
        lpKeyState[vk] = queue->KeyState(vk);
    return TRUE;
}

BOOL SetKeyboardState(LPBYTE lpKeyState)
{
    if (lpKeyState == nullptr)
        return FALSE;
    ZulCurrentQueue()->SetKeyState(lpKeyState);
    return TRUE;
}

UINT MapVirtualKey(UINT uCode, UINT uMapType)
{
    switch (uMapType) {
    case MAPVK_VK_TO_CHAR:
        if (uCode >= 'A' && uCode <= 'Z')
            return uCode;
        if (uCode >= '0' && uCode <= '9')
            return uCode;
        return uCode == VK_SPACE ? ' ' : 0;
    case MAPVK_VK_TO_VSC:
    case MAPVK_VSC_TO_VK:
    default:
        return 0;
    }
}

UINT GetDoubleClickTime()
{
    CAsyncState& state = Async();
    std::lock_guard<std::mutex> lock(state.lock);
    return state.doubleClickTime;
}

BOOL SetDoubleClickTime(UINT uInterval)
{
    CAsyncState& state = Async();
    std::lock_guard<std::mutex> lock(state.lock);
    state.doubleClickTime = uInterval == 0 ? 500 : uInterval;
    return TRUE;
}

void CInputRouter::Mouse(UINT message, POINT screen, WORD xbutton)
{
    {
        CAsyncState& state = Async();
        std::lock_guard<std::mutex> lock(state.lock);
        state.cursor = screen;
    }
    bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
        message == WM_XBUTTONDOWN;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        SetAsyncKey(VK_LBUTTON, down);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        SetAsyncKey(VK_RBUTTON, down);
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        SetAsyncKey(VK_MBUTTON, down);
        break;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        SetAsyncKey(xbutton == XBUTTON2 ? VK_XBUTTON2 : VK_XBUTTON1, down);
        break;
    default:
        break;
    }
    HWND capture = GetCapture();
    HWND target = capture != NULL ? capture : WindowFromPoint(screen);
    if (target == NULL)
        return;
    WPARAM wParam = MouseKeys();
    if (message == WM_XBUTTONDOWN || message == WM_XBUTTONUP)
        wParam = MAKEWPARAM(wParam, xbutton);
    DeliverTo(target, CInputEvent{message, target, screen, wParam, 0, GetTickCount(), 0, 0, false, MSG{}});
}

void CInputRouter::Wheel(UINT message, POINT screen, int delta)
{
    HWND capture = GetCapture();
    HWND target = capture != NULL ? capture : WindowFromPoint(screen);
    if (target == NULL)
        return;
    WPARAM wParam = MAKEWPARAM(MouseKeys(), static_cast<WORD>(static_cast<SHORT>(delta)));
    DeliverTo(target, CInputEvent{message, target, screen, wParam, 0, GetTickCount(), 0, 0, false, MSG{}});
}

void CInputRouter::MouseLeft()
{
    POINT pt = CursorPos();
    HWND target = WindowFromPoint(pt);
    if (target != NULL)
        DeliverTo(target, CInputEvent{WM_MOUSELEAVE, target, pt, 0, 0, GetTickCount(), 0, 0, false, MSG{}});
}

void CInputRouter::Key(HWND topLevel, UINT vk, bool down, char32_t text, bool extended)
{
    vk &= 0xFF;
    bool wasDown = AsyncDown(static_cast<int>(vk));
    if (down && !wasDown && vk == VK_CAPITAL) {
        CAsyncState& state = Async();
        std::lock_guard<std::mutex> lock(state.lock);
        state.keys[VK_CAPITAL] ^= 1;
    }
    if (down && text == 0)
        text = TextOfKey(vk);
    SetAsyncKey(static_cast<int>(vk), down);
    if (vk == VK_LSHIFT || vk == VK_RSHIFT)
        SetAsyncKey(VK_SHIFT, down);
    if (vk == VK_LCONTROL || vk == VK_RCONTROL)
        SetAsyncKey(VK_CONTROL, down);
    if (vk == VK_LMENU || vk == VK_RMENU)
        SetAsyncKey(VK_MENU, down);
    WORD flags = 0;
    if (extended)
        flags |= KF_EXTENDED;
    if (AsyncDown(VK_MENU))
        flags |= KF_ALTDOWN;
    if (wasDown)
        flags |= KF_REPEAT;
    if (!down)
        flags |= KF_UP | KF_REPEAT;
    LPARAM lParam = static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(1, flags)));
    DeliverTo(topLevel, CInputEvent{down ? static_cast<UINT>(WM_KEYDOWN) : static_cast<UINT>(WM_KEYUP), topLevel,
                            CursorPos(), vk, lParam, GetTickCount(), text, 0, false, MSG{}});
}

void CInputRouter::HeldModifiers(UINT held)
{
    struct {
        UINT mod;
        int keys[3];
    } const kinds[] = {{ZUL_MOD_SHIFT, {VK_SHIFT, VK_LSHIFT, VK_RSHIFT}},
        {ZUL_MOD_CONTROL, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL}}, {ZUL_MOD_ALT, {VK_MENU, VK_LMENU, VK_RMENU}}};
    for (const auto& kind : kinds) {
        if ((held & kind.mod) != 0)
            continue;
        for (int vk : kind.keys)
            SetAsyncKey(vk, false);
    }
}

void CInputRouter::Text(HWND topLevel, const std::string& utf8)
{
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = ZulNextCodePoint(utf8, i);
        DeliverTo(topLevel,
            CInputEvent{WM_CHAR, topLevel, CursorPos(), cp, 1, GetTickCount(), 0, 0, false, MSG{}});
    }
}

void CInputRouter::Composition(HWND topLevel, bool begin)
{
    UINT message = begin ? static_cast<UINT>(WM_IME_STARTCOMPOSITION) : static_cast<UINT>(WM_IME_ENDCOMPOSITION);
    DeliverTo(topLevel, CInputEvent{message, topLevel, CursorPos(), 0, 0, GetTickCount(), 0, 0, false, MSG{}});
}

void CInputRouter::Activate(HWND topLevel)
{
    DeliverTo(topLevel, CInputEvent{WM_ACTIVATE, topLevel, CursorPos(), 0, 0, GetTickCount(), 0, 0, false, MSG{}});
}

void CInputRouter::Place(HWND topLevel, const RECT& screen)
{
    DeliverTo(topLevel, CInputEvent{WM_WINDOWPOSCHANGING, topLevel, POINT{screen.left, screen.top},
                            static_cast<WPARAM>(screen.right - screen.left), screen.bottom - screen.top, GetTickCount(),
                            0, 0, false, MSG{}});
}

POINT CInputRouter::CursorPos()
{
    CAsyncState& state = Async();
    std::lock_guard<std::mutex> lock(state.lock);
    return state.cursor;
}
