#include "platform/controls/UpDownControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/DialogCodes.h"
#include "platform/core/RectFunctions.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/kernel/TickCount.h"
#include "platform/user/Input.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct UpDownState {
    int low = 100;
    int high = 0;
    int pos = 0;
    int base = 10;
    HWND buddy = nullptr;
    WNDPROC buddyProc = nullptr;
    std::vector<UDACCEL> accel = {{0, 1}, {2, 5}, {5, 20}};
    int pressed = 0;
    DWORD pressedAt = 0;
};

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kRepeatMs = 100;
constexpr LPCTSTR kBuddyOwner = "ZulUpDownOwner";

DWORD Style(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

std::string Format(HWND hwnd, const UpDownState& state)
{
    char buffer[32];
    if (state.base == 16) {
        std::snprintf(buffer, sizeof(buffer), "0x%04X", static_cast<unsigned>(state.pos));
        return buffer;
    }
    std::snprintf(buffer, sizeof(buffer), "%d", state.pos);
    std::string digits = buffer;
    if ((Style(hwnd) & UDS_NOTHOUSANDS) != 0)
        return digits;
    const size_t first = digits[0] == '-' ? 1 : 0;
    for (size_t at = digits.size(); at > first + 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

// The buddy's number, or false when its text is not one.
bool Parse(const std::string& text, int base, int& value)
{
    std::string digits;
    for (char c : text)
        if (c != ',' && c != ' ')
            digits.push_back(c);
    if (digits.empty())
        return false;
    char* end = nullptr;
    long parsed = std::strtol(digits.c_str(), &end, base);
    if (end == nullptr || *end != '\0')
        return false;
    value = static_cast<int>(parsed);
    return true;
}

void ShowInBuddy(HWND hwnd, const UpDownState& state)
{
    if (state.buddy != nullptr && (Style(hwnd) & UDS_SETBUDDYINT) != 0)
        SetWindowText(state.buddy, Format(hwnd, state).c_str());
}

// Takes up a number typed into the buddy; false when it is none in the range.
bool ReadBuddy(HWND hwnd, UpDownState* state)
{
    if (state->buddy == nullptr || (Style(hwnd) & UDS_SETBUDDYINT) == 0)
        return true;
    char text[64] = {};
    GetWindowText(state->buddy, text, sizeof(text));
    int value = 0;
    if (!Parse(text, state->base, value) || value < std::min(state->low, state->high) ||
        value > std::max(state->low, state->high))
        return false;
    state->pos = value;
    return true;
}

int Clamp(const UpDownState& state, int pos)
{
    return std::clamp(pos, std::min(state.low, state.high), std::max(state.low, state.high));
}

void Scroll(HWND hwnd, const UpDownState& state, UINT code)
{
    HWND parent = GetParent(hwnd);
    if (parent != nullptr)
        SendMessage(parent, (Style(hwnd) & UDS_HORZ) != 0 ? WM_HSCROLL : WM_VSCROLL,
            MAKEWPARAM(code, static_cast<WORD>(state.pos)), reinterpret_cast<LPARAM>(hwnd));
}

// One step of INC units up (towards the range's upper value) or down; the parent may refuse it.
void Step(HWND hwnd, UpDownState* state, bool up, int inc)
{
    ReadBuddy(hwnd, state);
    int delta = (up == (state->high >= state->low)) ? inc : -inc;
    NMUPDOWN notice = {{hwnd, static_cast<UINT_PTR>(GetDlgCtrlID(hwnd)), UDN_DELTAPOS}, state->pos, delta};
    HWND parent = GetParent(hwnd);
    if (parent != nullptr && SendMessage(parent, WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice)) != 0)
        return;
    state = ZulControlState<UpDownState>(hwnd);
    if (state == nullptr)
        return;
    const int lo = std::min(state->low, state->high);
    const int hi = std::max(state->low, state->high);
    long long next = static_cast<long long>(state->pos) + notice.iDelta;
    if ((Style(hwnd) & UDS_WRAP) != 0 && (next > hi || next < lo))
        next = next > hi ? lo : hi;
    const int pos = static_cast<int>(std::clamp<long long>(next, lo, hi));
    if (pos == state->pos)
        return;
    state->pos = pos;
    ShowInBuddy(hwnd, *state);
    Scroll(hwnd, *state, SB_THUMBPOSITION);
}

int AcceleratedStep(const UpDownState& state)
{
    const DWORD seconds = (GetTickCount() - state.pressedAt) / 1000;
    UINT inc = 1;
    for (const UDACCEL& entry : state.accel)
        if (entry.nSec <= seconds)
            inc = entry.nInc;
    return static_cast<int>(inc);
}

LRESULT CALLBACK BuddyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND owner = static_cast<HWND>(GetProp(hwnd, kBuddyOwner));
    UpDownState* state = owner != nullptr ? ZulControlState<UpDownState>(owner) : nullptr;
    if (state == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    WNDPROC previous = state->buddyProc;
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && (Style(owner) & UDS_ARROWKEYS) != 0) {
        Step(owner, state, wParam == VK_UP, 1);
        return 0;
    }
    if (message == WM_KEYUP && (wParam == VK_UP || wParam == VK_DOWN) && (Style(owner) & UDS_ARROWKEYS) != 0) {
        Scroll(owner, *state, SB_ENDSCROLL);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemoveProp(hwnd, kBuddyOwner);
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        state->buddy = nullptr;
        state->buddyProc = nullptr;
    }
    return CallWindowProc(previous, hwnd, message, wParam, lParam);
}

void ReleaseBuddy(UpDownState* state)
{
    if (state->buddy == nullptr)
        return;
    if (IsWindow(state->buddy) && state->buddyProc != nullptr) {
        RemoveProp(state->buddy, kBuddyOwner);
        SetWindowLongPtr(state->buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(state->buddyProc));
    }
    state->buddy = nullptr;
    state->buddyProc = nullptr;
}

// Sits the arrows against the buddy's edge, taking their width from it.
void Align(HWND hwnd, HWND buddy)
{
    const DWORD style = Style(hwnd);
    if ((style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) == 0)
        return;
    RECT own;
    GetWindowRect(hwnd, &own);
    const int width = own.right - own.left;
    RECT rect;
    GetWindowRect(buddy, &rect);
    HWND parent = GetParent(hwnd);
    MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&rect), 2);
    const int buddyWidth = std::max(0L, static_cast<long>(rect.right - rect.left - width));
    const int height = rect.bottom - rect.top;
    if ((style & UDS_ALIGNRIGHT) != 0) {
        SetWindowPos(buddy, nullptr, rect.left, rect.top, buddyWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(hwnd, nullptr, rect.left + buddyWidth, rect.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(hwnd, nullptr, rect.left, rect.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(buddy, nullptr, rect.left + width, rect.top, buddyWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

HWND SetBuddy(HWND hwnd, UpDownState* state, HWND buddy)
{
    HWND previous = state->buddy;
    ReleaseBuddy(state);
    if (buddy == nullptr || !IsWindow(buddy))
        return previous;
    state->buddy = buddy;
    state->buddyProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(buddy, GWLP_WNDPROC));
    SetProp(buddy, kBuddyOwner, hwnd);
    SetWindowLongPtr(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BuddyProc));
    Align(hwnd, buddy);
    ShowInBuddy(hwnd, *state);
    return previous;
}

// 1: the up (or right) arrow; -1: the down (or left) one.
int ArrowAt(HWND hwnd, POINT pt)
{
    RECT client;
    GetClientRect(hwnd, &client);
    if ((Style(hwnd) & UDS_HORZ) != 0)
        return pt.x >= (client.left + client.right) / 2 ? 1 : -1;
    return pt.y < (client.top + client.bottom) / 2 ? 1 : -1;
}

void DrawArrow(HDC hdc, RECT rect, int arrow, bool horizontal, bool pressed)
{
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    FillRect(hdc, &rect, face);
    RECT edge = rect;
    DrawEdge(hdc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const int cx = (rect.left + rect.right) / 2 + (pressed ? 1 : 0);
    const int cy = (rect.top + rect.bottom) / 2 + (pressed ? 1 : 0);
    const int size = std::max(1, std::min(rect.right - rect.left, rect.bottom - rect.top) / 4);
    POINT points[3];
    if (horizontal) {
        const int tip = arrow > 0 ? size : -size;
        points[0] = {cx + tip, cy};
        points[1] = {cx - tip, cy - size};
        points[2] = {cx - tip, cy + size};
    } else {
        const int tip = arrow > 0 ? -size : size;
        points[0] = {cx, cy + tip};
        points[1] = {cx - size, cy - tip};
        points[2] = {cx + size, cy - tip};
    }
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(BLACK_BRUSH));
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
    Polygon(hdc, points, 3);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
}

void Paint(HWND hwnd, HDC hdc, const UpDownState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const bool horizontal = (Style(hwnd) & UDS_HORZ) != 0;
    RECT first = client;
    RECT second = client;
    if (horizontal) {
        first.right = second.left = (client.left + client.right) / 2;
        DrawArrow(hdc, first, -1, true, state.pressed < 0);
        DrawArrow(hdc, second, 1, true, state.pressed > 0);
    } else {
        first.bottom = second.top = (client.top + client.bottom) / 2;
        DrawArrow(hdc, first, 1, false, state.pressed > 0);
        DrawArrow(hdc, second, -1, false, state.pressed < 0);
    }
}

void EndPress(HWND hwnd, UpDownState* state)
{
    if (state->pressed == 0)
        return;
    state->pressed = 0;
    KillTimer(hwnd, kRepeatTimer);
    if (GetCapture() == hwnd)
        ReleaseCapture();
    InvalidateRect(hwnd, nullptr, TRUE);
    Scroll(hwnd, *state, SB_ENDSCROLL);
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UpDownState* state)
{
    switch (message) {
    case WM_CREATE:
        if ((Style(hwnd) & UDS_AUTOBUDDY) != 0)
            SetBuddy(hwnd, state, GetWindow(hwnd, GW_HWNDPREV));
        return 0;
    case WM_DESTROY:
        KillTimer(hwnd, kRepeatTimer);
        ReleaseBuddy(state);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!IsWindowEnabled(hwnd))
            return 0;
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        state->pressed = ArrowAt(hwnd, pt);
        state->pressedAt = GetTickCount();
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
        SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
        Step(hwnd, state, state->pressed > 0, 1);
        return 0;
    }
    case WM_TIMER:
        if (wParam == kRepeatTimer && state->pressed != 0) {
            SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
            Step(hwnd, state, state->pressed > 0, AcceleratedStep(*state));
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        EndPress(hwnd, state);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd)
            EndPress(hwnd, state);
        return 0;
    case WM_KEYDOWN:
        if ((Style(hwnd) & UDS_ARROWKEYS) != 0 && (wParam == VK_UP || wParam == VK_DOWN)) {
            Step(hwnd, state, wParam == VK_UP, 1);
            return 0;
        }
        break;
    case WM_KEYUP:
        if ((Style(hwnd) & UDS_ARROWKEYS) != 0 && (wParam == VK_UP || wParam == VK_DOWN)) {
            Scroll(hwnd, *state, SB_ENDSCROLL);
            return 0;
        }
        break;
    case UDM_SETRANGE:
        state->high = static_cast<short>(LOWORD(lParam));
        state->low = static_cast<short>(HIWORD(lParam));
        state->pos = Clamp(*state, state->pos);
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(static_cast<WORD>(state->high), static_cast<WORD>(state->low));
    case UDM_SETRANGE32:
        state->low = static_cast<int>(wParam);
        state->high = static_cast<int>(lParam);
        state->pos = Clamp(*state, state->pos);
        return 0;
    case UDM_GETRANGE32:
        if (wParam != 0)
            *reinterpret_cast<int*>(wParam) = state->low;
        if (lParam != 0)
            *reinterpret_cast<int*>(lParam) = state->high;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int previous = state->pos;
        state->pos = Clamp(*state, message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam));
        ShowInBuddy(hwnd, *state);
        return message == UDM_SETPOS ? static_cast<WORD>(previous) : previous;
    }
    case UDM_GETPOS: {
        const bool valid = ReadBuddy(hwnd, state);
        return MAKELONG(static_cast<WORD>(state->pos), valid ? 0 : 1);
    }
    case UDM_GETPOS32: {
        const bool valid = ReadBuddy(hwnd, state);
        if (lParam != 0)
            *reinterpret_cast<BOOL*>(lParam) = valid ? FALSE : TRUE;
        return state->pos;
    }
    case UDM_SETBUDDY:
        return reinterpret_cast<LRESULT>(SetBuddy(hwnd, state, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(state->buddy);
    case UDM_SETACCEL: {
        const auto* table = reinterpret_cast<const UDACCEL*>(lParam);
        if (table == nullptr || wParam == 0)
            return FALSE;
        state->accel.assign(table, table + wParam);
        std::stable_sort(state->accel.begin(), state->accel.end(),
            [](const UDACCEL& a, const UDACCEL& b) { return a.nSec < b.nSec; });
        return TRUE;
    }
    case UDM_GETACCEL: {
        auto* table = reinterpret_cast<UDACCEL*>(lParam);
        const size_t count = std::min<size_t>(wParam, state->accel.size());
        if (table != nullptr)
            std::copy_n(state->accel.begin(), count, table);
        return static_cast<LRESULT>(state->accel.size());
    }
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16)
            return 0;
        const int previous = state->base;
        state->base = static_cast<int>(wParam);
        ShowInBuddy(hwnd, *state);
        return previous;
    }
    case UDM_GETBASE:
        return state->base;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK UpDownWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<UpDownState>(hwnd, message, wParam, lParam, Paint, Dispatch);
}
