/*
 * Keeps a range, a position and colours for a progress bar and draws them either as a filled part
 * or as a running block. Position messages go through SetPos and range messages through SetRange,
 * and both use Clamp so that the position stays within the limits. In marquee mode a timer moves
 * marqueeAt instead, and Paint turns whichever applies into a stretch from one end of the bar.
 */
#include "platform/controls/ProgressControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/core/RectFunctions.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/Paint.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"

#include <algorithm>

namespace {

struct ProgressState {
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
    // CLR_DEFAULT is kept as it is and resolved by Colour at each paint, so a changed system
    // colour is picked up.
    COLORREF bar = CLR_DEFAULT;
    COLORREF back = CLR_DEFAULT;
    bool marquee = false;
    // The leading edge of the running block, in pixels along the bar.
    int marqueeAt = 0;
    int state = PBST_NORMAL;
};

constexpr UINT_PTR kMarqueeTimer = 1;
constexpr UINT kMarqueeDefaultMs = 30;
constexpr int kBorder = 1;
// Between the blocks of an unsmoothed bar.
constexpr int kBlockGap = 2;

DWORD Style(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

// Takes 64 bits so that a sum beyond int is cut to the limit and does not wrap. std::clamp needs
// ordered limits, so an upside-down range collapses to low: 50 to 10 gives 50.
int Clamp(const ProgressState& state, long long pos)
{
    return static_cast<int>(std::clamp<long long>(pos, state.low, std::max(state.low, state.high)));
}

// Returns the old position, which is the answer to PBM_SETPOS and PBM_DELTAPOS, and repaints only
// on a change.
int SetPos(HWND hwnd, ProgressState* state, long long pos)
{
    int previous = state->pos;
    state->pos = Clamp(*state, pos);
    if (state->pos != previous)
        InvalidateRect(hwnd, nullptr, TRUE);
    return previous;
}

LRESULT SetRange(HWND hwnd, ProgressState* state, int low, int high)
{
    // The old limits are packed as 16 bits each, so larger ones come back cut; PBM_GETRANGE gives
    // them in full.
    LRESULT previous = MAKELONG(static_cast<WORD>(state->low), static_cast<WORD>(state->high));
    state->low = low;
    state->high = high;
    state->pos = Clamp(*state, state->pos);
    InvalidateRect(hwnd, nullptr, TRUE);
    return previous;
}

COLORREF Colour(COLORREF colour, int fallback)
{
    return colour == CLR_DEFAULT ? GetSysColor(fallback) : colour;
}

void FillColour(HDC hdc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}

void Paint(HWND hwnd, HDC hdc, const ProgressState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    RECT edge = client;
    DrawEdge(hdc, &edge, BDR_SUNKENOUTER, BF_RECT);
    RECT inner = client;
    InflateRect(&inner, -kBorder, -kBorder);
    FillColour(hdc, inner, Colour(state.back, COLOR_BTNFACE));
    const DWORD style = Style(hwnd);
    const bool vertical = (style & PBS_VERTICAL) != 0;
    const int length = vertical ? inner.bottom - inner.top : inner.right - inner.left;
    const int thickness = vertical ? inner.right - inner.left : inner.bottom - inner.top;
    if (length <= 0 || thickness <= 0)
        return;
    int from = 0;
    int to = 0;
    if ((style & PBS_MARQUEE) != 0) {
        // The block is a fifth of the bar. At length 100 and marqueeAt 10 it runs from -10 to 10,
        // and the clamp below leaves 0 to 10, so it slides in from the edge.
        const int block = std::max(1, length / 5);
        from = state.marqueeAt - block;
        to = state.marqueeAt;
    } else if (state.high > state.low) {
        // Multiplied before dividing to keep precision, and in 64 bits so the product fits: 30 in
        // 0 to 100 over 200 pixels gives 60.
        to = static_cast<int>(static_cast<long long>(state.pos - state.low) * length / (state.high - state.low));
    }
    from = std::clamp(from, 0, length);
    to = std::clamp(to, 0, length);
    // The error and paused states override a colour set by PBM_SETBARCOLOR.
    COLORREF colour = Colour(state.bar, COLOR_HIGHLIGHT);
    if (state.state == PBST_ERROR)
        colour = RGB(0xC0, 0x20, 0x20);
    else if (state.state == PBST_PAUSED)
        colour = RGB(0xC0, 0xB0, 0x20);
    const bool smooth = (style & (PBS_SMOOTH | PBS_MARQUEE)) != 0;
    // A smooth bar is one piece. Otherwise a thickness of 18 gives blocks of 12 starting at 0, 14
    // and 28, the last cut off at the fill's end. The minimum of 2 keeps the loop moving forward.
    const int blockLength = smooth ? to - from : std::max(2, thickness * 2 / 3);
    for (int at = from; at < to; at += blockLength + (smooth ? 0 : kBlockGap)) {
        const int end = std::min(to, at + blockLength);
        RECT piece = inner;
        if (vertical) {
            // Vertical bars are measured from the bottom, so they fill upwards.
            piece.bottom = inner.bottom - at;
            piece.top = inner.bottom - end;
        } else {
            piece.left = inner.left + at;
            piece.right = inner.left + end;
        }
        FillColour(hdc, piece, colour);
    }
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ProgressState* state)
{
    switch (message) {
    case WM_DESTROY:
        KillTimer(hwnd, kMarqueeTimer);
        return 0;
    case WM_TIMER:
        if (wParam == kMarqueeTimer) {
            RECT client;
            GetClientRect(hwnd, &client);
            const int length = (Style(hwnd) & PBS_VERTICAL) != 0 ? client.bottom : client.right;
            // The cycle is the length plus one block, letting the block run out before it starts
            // again: at 100 it wraps at 120. An empty window is set to 0, as the remainder would
            // divide by zero.
            state->marqueeAt = length > 0 ? (state->marqueeAt + 5) % (length + length / 5) : 0;
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        }
        break;
    case PBM_SETRANGE:
        return SetRange(hwnd, state, LOWORD(lParam), HIWORD(lParam));
    case PBM_SETRANGE32:
        return SetRange(hwnd, state, static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE: {
        auto* range = reinterpret_cast<PPBRANGE>(lParam);
        if (range != nullptr) {
            range->iLow = state->low;
            range->iHigh = state->high;
        }
        return wParam != 0 ? state->low : state->high;
    }
    case PBM_SETPOS:
        return SetPos(hwnd, state, static_cast<int>(wParam));
    case PBM_GETPOS:
        return state->pos;
    case PBM_DELTAPOS:
        return SetPos(hwnd, state, static_cast<long long>(state->pos) + static_cast<int>(wParam));
    case PBM_SETSTEP: {
        int previous = state->step;
        state->step = static_cast<int>(wParam);
        return previous;
    }
    case PBM_GETSTEP:
        return state->step;
    case PBM_STEPIT: {
        // Past the top the bar starts over from the bottom, as a repeating task expects.
        long long next = static_cast<long long>(state->pos) + state->step;
        const long long span = static_cast<long long>(state->high) - state->low;
        // With 0 to 100 and step 10, 95 goes to 105 and wraps to 5; with step -10, 5 goes to -5
        // and wraps to 95. Landing exactly on a limit does not wrap, so a full bar can be shown.
        // An empty range skips this and is left to SetPos.
        if (span > 0 && next > state->high)
            next = state->low + (next - state->low) % span;
        else if (span > 0 && next < state->low)
            next = state->high - (state->low - next) % span;
        return SetPos(hwnd, state, next);
    }
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        // A reference, so one path reads the old colour and stores the new one for both messages.
        COLORREF& slot = message == PBM_SETBARCOLOR ? state->bar : state->back;
        COLORREF previous = slot;
        slot = static_cast<COLORREF>(lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return previous;
    }
    case PBM_GETBARCOLOR:
        return state->bar;
    case PBM_GETBKCOLOR:
        return state->back;
    case PBM_SETMARQUEE:
        state->marquee = wParam != 0;
        // Setting the timer again under the same id replaces it, so a repeated call just changes
        // the speed.
        if (state->marquee)
            SetTimer(hwnd, kMarqueeTimer, lParam != 0 ? static_cast<UINT>(lParam) : kMarqueeDefaultMs, nullptr);
        else
            KillTimer(hwnd, kMarqueeTimer);
        return TRUE;
    case PBM_SETSTATE: {
        int previous = state->state;
        // Unknown states are ignored, but the current one is still returned.
        if (wParam >= PBST_NORMAL && wParam <= PBST_PAUSED) {
            state->state = static_cast<int>(wParam);
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return previous;
    }
    case PBM_GETSTATE:
        return state->state;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK ProgressWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<ProgressState>(hwnd, message, wParam, lParam, Paint, Dispatch);
}
