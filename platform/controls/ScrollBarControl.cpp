/*
 * Runs a scroll bar that is a window of its own and reports the user's actions to its parent as
 * WM_HSCROLL or WM_VSCROLL. Dispatch keeps one ScrollState, and LayoutOf builds the geometry
 * afresh from it and the client area for each hit test, drag step and paint. User input does not
 * change the position here: the parent answers the scroll codes by setting it with an SBM_
 * message, and until then only trackPos follows a drag. A press lasts from button down, through
 * timer ticks or mouse moves, to button up or loss of capture.
 */
#include "platform/controls/ScrollBarControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/kernel/Error.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBarLayout.h"
#include "platform/user/Timers.h"

namespace {

const UINT_PTR kRepeatTimer = 1;
const UINT kFirstRepeat = 400;
const UINT kRepeat = 50;

struct ScrollState {
    CScrollValues values;
    ZulScrollPart pressed = ZulScrollPart::None;
    // Pixels from the thumb's start to the point where it was grabbed, so that it does not jump
    // under the pointer. Grabbed at 57 with its start at 50 it is 7, and a move to 80 then asks
    // for the position of a thumb starting at 73.
    int dragOffset = 0;
};

bool Vertical(HWND hwnd)
{
    return (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0;
}

CScrollBarLayout LayoutOf(HWND hwnd, const ScrollState* state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    const CScrollValues& values = state->values;
    // During a drag the thumb is drawn and measured from trackPos, because pos stays as it was
    // until the parent sets it.
    return CScrollBarLayout(rc, Vertical(hwnd), values,
        state->pressed == ZulScrollPart::Thumb ? values.trackPos : values.pos);
}

POINT PointOf(LPARAM lParam)
{
    // The casts through short keep the sign: under capture the pointer may be left of or above the
    // window, and 0xFFFB must read as -5, not 65531.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// The position travels in the high word of wParam, so 16 bits of it arrive: 70000 reaches the
// parent as 4464.
void Send(HWND hwnd, UINT code, int pos)
{
    HWND parent = GetParent(hwnd);
    if (parent != nullptr)
        SendMessage(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)),
            reinterpret_cast<LPARAM>(hwnd));
}

void Paint(HWND hwnd, HDC hdc, const ScrollState* state)
{
    HBRUSH brush = ZulControlColor(hwnd, hdc, WM_CTLCOLORSCROLLBAR);
    LayoutOf(hwnd, state).Paint(hdc, brush, state->pressed, IsWindowEnabled(hwnd) != FALSE);
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ScrollState* state)
{
    CScrollValues& values = state->values;
    switch (message) {
    case WM_NCCREATE:
        // A scroll-bar control starts with an empty range, a window's bar with 0 to 100.
        values.max = 0;
        // Goes on to DefWindowProc, whose answer lets the creation continue; returning 0 for
        // WM_NCCREATE would fail it.
        break;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (values.disabled)
            return 0;
        CScrollBarLayout layout = LayoutOf(hwnd, state);
        ZulScrollPart part = layout.HitTest(PointOf(lParam));
        // A click beside the parts or on a disabled arrow starts no press: no capture, timer or
        // message follows.
        if (part == ZulScrollPart::None
            || ((part == ZulScrollPart::LineUp || part == ZulScrollPart::LineDown)
                && values.ArrowDisabled(part == ZulScrollPart::LineDown)))
            return 0;
        state->pressed = part;
        SetCapture(hwnd);
        if (part == ZulScrollPart::Thumb) {
            // Seeded before the next layout, which reads trackPos as soon as the thumb is pressed.
            values.trackPos = values.pos;
            state->dragOffset = layout.Along(PointOf(lParam)) - layout.ThumbStart();
        } else {
            Send(hwnd, CScrollBarLayout::CodeOf(part), 0);
            // The first step is sent at once, and each tick sets the same timer to the short
            // interval: a held arrow scrolls at 0, 400, 450 and 500 ms.
            SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
        }
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state->pressed == ZulScrollPart::Thumb) {
            CScrollBarLayout layout = LayoutOf(hwnd, state);
            int pos = layout.PositionAt(layout.Along(PointOf(lParam)) - state->dragOffset);
            // A move within the same position sends nothing, so the parent hears of changes, not
            // of mouse messages.
            if (pos != values.trackPos) {
                values.trackPos = pos;
                Send(hwnd, SB_THUMBTRACK, pos);
                InvalidateRect(hwnd, nullptr, FALSE);
            }
        }
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer && state->pressed != ZulScrollPart::None
            && state->pressed != ZulScrollPart::Thumb) {
            SetTimer(hwnd, kRepeatTimer, kRepeat, nullptr);
            Send(hwnd, CScrollBarLayout::CodeOf(state->pressed), 0);
        }
        return 0;
    case WM_LBUTTONUP:
        // Without a press there was no scroll to end, so SB_ENDSCROLL is not sent.
        if (state->pressed == ZulScrollPart::None)
            return 0;
        KillTimer(hwnd, kRepeatTimer);
        if (state->pressed == ZulScrollPart::Thumb)
            Send(hwnd, SB_THUMBPOSITION, values.trackPos);
        // Cleared before ReleaseCapture, which brings WM_CAPTURECHANGED back to this procedure.
        state->pressed = ZulScrollPart::None;
        ReleaseCapture();
        Send(hwnd, SB_ENDSCROLL, 0);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_CAPTURECHANGED:
        // The button's release may now go to another window, so the repeat has to stop here or a
        // held arrow would go on scrolling.
        KillTimer(hwnd, kRepeatTimer);
        state->pressed = ZulScrollPart::None;
        return 0;
    case WM_KEYDOWN: {
        // Marks a key that does not scroll; 0 could not serve, being SB_LINEUP.
        UINT code = 0xFFFF;
        switch (wParam) {
        case VK_UP:
        case VK_LEFT:
            code = SB_LINEUP;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            code = SB_LINEDOWN;
            break;
        case VK_PRIOR:
            code = SB_PAGEUP;
            break;
        case VK_NEXT:
            code = SB_PAGEDOWN;
            break;
        case VK_HOME:
            code = SB_TOP;
            break;
        case VK_END:
            code = SB_BOTTOM;
            break;
        default:
            break;
        }
        if (code != 0xFFFF)
            Send(hwnd, code, 0);
        return 0;
    }
    case WM_KEYUP:
        if (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_PRIOR
            || wParam == VK_NEXT || wParam == VK_HOME || wParam == VK_END)
            Send(hwnd, SB_ENDSCROLL, 0);
        return 0;
    case WM_GETDLGCODE:
        // Otherwise a dialog would use the arrow keys to move the focus between its controls.
        return DLGC_WANTARROWS;
    case SBM_SETSCROLLINFO: {
        auto* info = reinterpret_cast<LPCSCROLLINFO>(lParam);
        if (info == nullptr)
            return values.pos;
        values.Apply(*info);
        if (wParam != 0)
            InvalidateRect(hwnd, nullptr, FALSE);
        return values.pos;
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<LPSCROLLINFO>(lParam);
        if (info == nullptr)
            return FALSE;
        values.Fill(*info);
        return TRUE;
    }
    case SBM_SETPOS: {
        int old = values.pos;
        values.pos = static_cast<int>(wParam);
        values.Clamp();
        if (lParam != 0)
            InvalidateRect(hwnd, nullptr, FALSE);
        return old;
    }
    case SBM_GETPOS:
        return values.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        int old = values.pos;
        values.min = static_cast<int>(wParam);
        values.max = static_cast<int>(lParam);
        // Runs once both ends are stored, since the old position may lie outside the new range.
        values.Clamp();
        if (message == SBM_SETRANGEREDRAW)
            InvalidateRect(hwnd, nullptr, FALSE);
        return old;
    }
    case SBM_GETRANGE:
        // Either pointer may be null, and that end is then left out.
        if (wParam != 0)
            *reinterpret_cast<LPINT>(wParam) = values.min;
        if (lParam != 0)
            *reinterpret_cast<LPINT>(lParam) = values.max;
        return 0;
    case SBM_ENABLE_ARROWS:
        values.EnableArrows(static_cast<UINT>(wParam));
        InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK ScrollBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<ScrollState>(
        hwnd, message, wParam, lParam, [](HWND window, HDC hdc, ScrollState& state) { Paint(window, hdc, &state); },
        Dispatch);
}
