/*
 * Draws a slider and turns mouse and keyboard input into a position that the parent is told about.
 * ZulControlProc is given Paint for drawing and Dispatch for messages, and both work on the
 * window's TrackbarState. ChannelEnds and Band fix the layout, PixelOf and ValueAt convert between
 * positions and pixels, and Oriented lets drawing be written as along and across instead of x and
 * y. User moves go through MoveTo, which stores the position before notifying; a position set by
 * message is stored silently. A press starts a drag or timer-driven paging, and release or loss of
 * capture ends it.
 */
#include "platform/controls/TrackbarControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/DialogCodes.h"
#include "platform/core/RectFunctions.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/Input.h"
#include "platform/user/Paint.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <vector>

namespace {

// The defaults agree with what SetRange works out: a page is a fifth of the range, 100 / 5 = 20.
struct TrackbarState {
    int min = 0;
    int max = 100;
    int pos = 0;
    int line = 1;
    int page = 20;
    int frequency = 1;
    int selStart = 0;
    int selEnd = 0;
    // Holds just the tics set one by one. Automatic tics are worked out on demand by Tics, so a
    // change of range or frequency needs no update here.
    std::vector<int> tics;
    bool dragging = false;
    // Distance in pixels from the thumb's centre to the point where it was grabbed; meaningful
    // while dragging is true.
    int dragOffset = 0;
    // Direction of a press on the channel: -1 towards min, 1 towards max, 0 when no paging is
    // under way.
    int paging = 0;
};

constexpr int kMargin = 8;
// An odd width gives the thumb a true centre pixel, with five pixels on either side.
constexpr int kThumbWidth = 11;
constexpr int kThumbLength = 20;
constexpr int kTicLength = 3;
constexpr UINT_PTR kPageTimer = 1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 100;

DWORD Style(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

bool Vertical(HWND hwnd)
{
    return (Style(hwnd) & TBS_VERT) != 0;
}

// The channel's ends along the control's length, where the thumb's centre runs.
void ChannelEnds(HWND hwnd, int& from, int& to)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const int length = Vertical(hwnd) ? client.bottom : client.right;
    from = kMargin + kThumbWidth / 2;
    to = std::max(from, length - kMargin - kThumbWidth / 2);
}

// Scales a position onto the channel, dividing last to keep precision. With ends 13 and 187 and a
// range of 0 to 100, position 50 gives 13 + 50 * 174 / 100 = 100. An empty range puts everything
// at the start and avoids a division by zero. The value is not clamped, so one outside the range
// lands outside the channel ends.
int PixelOf(HWND hwnd, const TrackbarState& state, int value)
{
    int from = 0, to = 0;
    ChannelEnds(hwnd, from, to);
    if (state.max <= state.min)
        return from;
    return from + static_cast<int>(static_cast<long long>(value - state.min) * (to - from) / (state.max - state.min));
}

// The reverse of PixelOf, rounded to the nearest position by adding half the channel length before
// dividing. With ends 13 and 187 and a range of 0 to 100, pixel 14 gives (100 + 87) / 174 = 1.
// Pixels beyond the ends count as the ends, so a drag past the channel stops at min or max.
int ValueAt(HWND hwnd, const TrackbarState& state, int pixel)
{
    int from = 0, to = 0;
    ChannelEnds(hwnd, from, to);
    if (to <= from)
        return state.min;
    const long long span = static_cast<long long>(state.max) - state.min;
    const long long offset = static_cast<long long>(std::clamp(pixel, from, to) - from);
    return state.min + static_cast<int>((offset * span + (to - from) / 2) / (to - from));
}

// The across-the-control band the thumb and channel share.
void Band(HWND hwnd, int& top, int& bottom)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const int thickness = Vertical(hwnd) ? client.right : client.bottom;
    // A control thinner than the thumb shrinks the thumb instead of letting it stick out. In one
    // 40 pixels thick the band starts at 10 when centred, at 16 with TBS_TOP, which leaves room
    // for tics above, and otherwise at 4.
    const int length = std::min(kThumbLength, thickness);
    const DWORD style = Style(hwnd);
    if ((style & TBS_BOTH) != 0 || (style & TBS_NOTICKS) != 0)
        top = (thickness - length) / 2;
    else if ((style & TBS_TOP) != 0)
        top = thickness - length - kMargin / 2;
    else
        top = kMargin / 2;
    top = std::max(0, top);
    bottom = top + length;
}

// Along runs the way the thumb slides and across is the other axis; a vertical control has along
// as y.
RECT Oriented(HWND hwnd, int alongFrom, int alongTo, int acrossFrom, int acrossTo)
{
    if (Vertical(hwnd))
        return {acrossFrom, alongFrom, acrossTo, alongTo};
    return {alongFrom, acrossFrom, alongTo, acrossTo};
}

// The right edge is exclusive, hence the + 1: a centre at 100 gives 95 to 106, which is 11 pixels.
RECT ThumbRect(HWND hwnd, const TrackbarState& state)
{
    int top = 0, bottom = 0;
    Band(hwnd, top, bottom);
    const int centre = PixelOf(hwnd, state, state.pos);
    return Oriented(hwnd, centre - kThumbWidth / 2, centre + kThumbWidth / 2 + 1, top, bottom);
}

// The channel reaches half a thumb past the ends of the centre's travel, so the thumb at min or
// max still sits wholly on it.
RECT ChannelRect(HWND hwnd)
{
    int top = 0, bottom = 0;
    Band(hwnd, top, bottom);
    int from = 0, to = 0;
    ChannelEnds(hwnd, from, to);
    const int middle = (top + bottom) / 2;
    return Oriented(hwnd, from - kThumbWidth / 2, to + kThumbWidth / 2 + 1, middle - 2, middle + 2);
}

// Interior tics: those set one by one and, with TBS_AUTOTICKS, every frequency step.
std::vector<int> Tics(HWND hwnd, const TrackbarState& state)
{
    std::vector<int> tics = state.tics;
    // The counter is a long long so that stepping past a max near the top of int cannot wrap
    // around and loop on. A range of 0 to 10 with frequency 3 gives 3, 6 and 9; a frequency of
    // zero or less gives none.
    if ((Style(hwnd) & TBS_AUTOTICKS) != 0 && state.frequency > 0)
        for (long long value = static_cast<long long>(state.min) + state.frequency; value < state.max;
             value += state.frequency)
            tics.push_back(static_cast<int>(value));
    // std::unique drops only neighbouring duplicates, so the sort must come first. It also puts
    // the tics in the order that TBM_GETTIC indexes.
    std::sort(tics.begin(), tics.end());
    tics.erase(std::unique(tics.begin(), tics.end()), tics.end());
    return tics;
}

// Paints from back to front: background, channel, selection, tics, thumb. The selection is drawn
// inside the channel's edge, and the thumb comes late because it covers both.
void Paint(HWND hwnd, HDC hdc, const TrackbarState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH background = ZulControlColor(hwnd, hdc, WM_CTLCOLORSTATIC, nullptr);
    FillRect(hdc, &client, background != nullptr ? background : GetSysColorBrush(COLOR_BTNFACE));
    RECT channel = ChannelRect(hwnd);
    FillRect(hdc, &channel, GetSysColorBrush(COLOR_WINDOW));
    RECT edge = channel;
    DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
    const DWORD style = Style(hwnd);
    if ((style & TBS_ENABLESELRANGE) != 0 && state.selEnd > state.selStart) {
        int top = 0, bottom = 0;
        Band(hwnd, top, bottom);
        const int middle = (top + bottom) / 2;
        RECT sel = Oriented(
            hwnd, PixelOf(hwnd, state, state.selStart), PixelOf(hwnd, state, state.selEnd), middle - 1, middle + 1);
        FillRect(hdc, &sel, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    if ((style & TBS_NOTICKS) == 0) {
        int top = 0, bottom = 0;
        Band(hwnd, top, bottom);
        std::vector<int> marks = Tics(hwnd, state);
        // Tics leaves out the automatic marks at the two ends, so they are added here; they are
        // drawn one pixel longer than the others.
        marks.push_back(state.min);
        marks.push_back(state.max);
        HBRUSH ink = GetSysColorBrush(COLOR_BTNTEXT);
        for (int value : marks) {
            const int at = PixelOf(hwnd, state, value);
            const int length = value == state.min || value == state.max ? kTicLength + 1 : kTicLength;
            // Without TBS_TOP the marks go below the band, with it above, and TBS_BOTH draws them
            // on both sides. In a vertical control below means right and above means left.
            if ((style & TBS_TOP) == 0 || (style & TBS_BOTH) != 0) {
                RECT mark = Oriented(hwnd, at, at + 1, bottom + 1, bottom + 1 + length);
                FillRect(hdc, &mark, ink);
            }
            if ((style & (TBS_TOP | TBS_BOTH)) != 0) {
                RECT mark = Oriented(hwnd, at, at + 1, top - 1 - length, top - 1);
                FillRect(hdc, &mark, ink);
            }
        }
    }
    if ((style & TBS_NOTHUMB) != 0)
        return;
    RECT thumb = ThumbRect(hwnd, state);
    FillRect(hdc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(hdc, &thumb, state.dragging ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if (GetFocus() == hwnd) {
        RECT focus = client;
        DrawFocusRect(hdc, &focus);
    }
}

// Tells the parent synchronously, so its handler runs before this returns. Only the two thumb
// codes carry the position, cut to 16 bits: 70000 arrives as 4464. A parent with a larger range
// has to ask with TBM_GETPOS.
void Notify(HWND hwnd, const TrackbarState& state, UINT code)
{
    HWND parent = GetParent(hwnd);
    if (parent == nullptr)
        return;
    const bool thumb = code == TB_THUMBPOSITION || code == TB_THUMBTRACK;
    SendMessage(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
        MAKEWPARAM(code, thumb ? static_cast<WORD>(state.pos) : 0), reinterpret_cast<LPARAM>(hwnd));
}

// Takes a long long so that a caller can add a step to a position without overflowing int. The
// upper bound is never below min, as std::clamp requires; a range whose max is below its min holds
// the position at min.
int Clamp(const TrackbarState& state, long long value)
{
    return static_cast<int>(std::clamp<long long>(value, state.min, std::max(state.min, state.max)));
}

// The position is stored before the parent is told, so a TBM_GETPOS from its handler reads the new
// value. The parent is told even when the position did not change, as with an arrow key pressed at
// the end of the range.
void MoveTo(HWND hwnd, TrackbarState* state, long long value, UINT code)
{
    const int pos = Clamp(*state, value);
    if (pos != state->pos) {
        state->pos = pos;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    Notify(hwnd, *state, code);
}

// A page towards where the button is held, while the thumb has not reached it.
void PageTowards(HWND hwnd, TrackbarState* state, POINT pt)
{
    const int pixel = Vertical(hwnd) ? pt.y : pt.x;
    const int target = ValueAt(hwnd, *state, pixel);
    // The direction was fixed when the button went down, so the thumb never turns back if the
    // pointer crosses it. A step stops at the target instead of overshooting: from 50 with page 20
    // and target 15 it goes to 30, then to 15, and then rests.
    if (state->paging < 0 && state->pos > target)
        MoveTo(hwnd, state, std::max<long long>(target, static_cast<long long>(state->pos) - state->page), TB_PAGEUP);
    else if (state->paging > 0 && state->pos < target)
        MoveTo(hwnd, state, std::min<long long>(target, static_cast<long long>(state->pos) + state->page), TB_PAGEDOWN);
}

// The halves are read as signed because a captured mouse can be left of or above the client area:
// a low word of 0xFFFB means -5.
POINT PointOf(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Returns false for a key the slider does not use, so that Dispatch passes it to DefWindowProc.
// Steps are computed in long long and left to MoveTo to clamp.
bool HandleKey(HWND hwnd, TrackbarState* state, WPARAM key)
{
    const long long pos = state->pos;
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        MoveTo(hwnd, state, pos - state->line, TB_LINEUP);
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        MoveTo(hwnd, state, pos + state->line, TB_LINEDOWN);
        return true;
    case VK_PRIOR:
        MoveTo(hwnd, state, pos - state->page, TB_PAGEUP);
        return true;
    case VK_NEXT:
        MoveTo(hwnd, state, pos + state->page, TB_PAGEDOWN);
        return true;
    case VK_HOME:
        MoveTo(hwnd, state, state->min, TB_TOP);
        return true;
    case VK_END:
        MoveTo(hwnd, state, state->max, TB_BOTTOM);
        return true;
    default:
        return false;
    }
}

// Brings the position into the new range without telling the parent. The page size is recomputed
// as a fifth of the range, at least 1, which replaces one set by TBM_SETPAGESIZE; a program with
// its own page size must set it after the range. Tics and selection are kept as they are.
void SetRange(HWND hwnd, TrackbarState* state, int min, int max, BOOL redraw)
{
    state->min = min;
    state->max = max;
    state->pos = Clamp(*state, state->pos);
    state->page = std::max(1, (max - min) / 5);
    if (redraw)
        InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, TrackbarState* state)
{
    switch (message) {
    case WM_DESTROY:
        KillTimer(hwnd, kPageTimer);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_KEYDOWN:
        if (HandleKey(hwnd, state, wParam))
            return 0;
        break;
    case WM_KEYUP:
        switch (wParam) {
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            // Key moves are reported on key down, repeats included; the release marks the end of
            // the whole run.
            Notify(hwnd, *state, TB_ENDTRACK);
            return 0;
        default:
            break;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!IsWindowEnabled(hwnd))
            return 0;
        SetFocus(hwnd);
        // SetFocus sends messages whose handlers may destroy this window, so the state is looked
        // up again before it is used.
        state = ZulControlState<TrackbarState>(hwnd);
        if (state == nullptr)
            return 0;
        const POINT pt = PointOf(lParam);
        const RECT thumb = ThumbRect(hwnd, *state);
        // With the capture, moves and the release still arrive when the pointer leaves the
        // control.
        SetCapture(hwnd);
        const int pixel = Vertical(hwnd) ? pt.y : pt.x;
        if ((Style(hwnd) & TBS_NOTHUMB) == 0 && PtInRect(&thumb, pt)) {
            state->dragging = true;
            // Keeps the thumb from jumping to centre itself under the pointer. Grabbed at 103 with
            // its centre at 100, the offset is 3, and a move to 120 places the centre for pixel
            // 117.
            state->dragOffset = pixel - PixelOf(hwnd, *state, state->pos);
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        }
        // Must be set before PageTowards, which reads the direction from it. The first page
        // follows at once and the timer brings the later ones.
        state->paging = pixel < PixelOf(hwnd, *state, state->pos) ? -1 : 1;
        PageTowards(hwnd, state, pt);
        SetTimer(hwnd, kPageTimer, kFirstRepeatMs, nullptr);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state->dragging) {
            const POINT pt = PointOf(lParam);
            const int pixel = (Vertical(hwnd) ? pt.y : pt.x) - state->dragOffset;
            const int value = ValueAt(hwnd, *state, pixel);
            // Several pixels can map to one position; without this test MoveTo would notify the
            // parent for each of those moves.
            if (value != state->pos)
                MoveTo(hwnd, state, value, TB_THUMBTRACK);
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam == kPageTimer && state->paging != 0) {
            // Setting a timer with the same id replaces it, so after the longer first wait the
            // pages follow at the shorter interval.
            SetTimer(hwnd, kPageTimer, kRepeatMs, nullptr);
            POINT pt;
            // WM_TIMER carries no mouse position, so the pointer is read afresh and paging follows
            // it along the channel.
            GetCursorPos(&pt);
            ScreenToClient(hwnd, &pt);
            PageTowards(hwnd, state, pt);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: {
        // The capture passing to this same window is no loss, so the press goes on.
        if (message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lParam) == hwnd)
            return 0;
        const bool wasDragging = state->dragging;
        const bool wasPaging = state->paging != 0;
        // The flags are cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back into
        // this case. That nested call finds nothing under way and sends no second TB_ENDTRACK.
        state->dragging = false;
        state->paging = 0;
        KillTimer(hwnd, kPageTimer);
        if (message == WM_LBUTTONUP && GetCapture() == hwnd)
            ReleaseCapture();
        // The nested message may have reached code that destroyed the window, so the state is
        // fetched again.
        state = ZulControlState<TrackbarState>(hwnd);
        if (state == nullptr)
            return 0;
        if (wasDragging) {
            InvalidateRect(hwnd, nullptr, TRUE);
            Notify(hwnd, *state, TB_THUMBPOSITION);
        }
        if (wasDragging || wasPaging)
            Notify(hwnd, *state, TB_ENDTRACK);
        return 0;
    }
    case TBM_GETPOS:
        return state->pos;
    case TBM_SETPOS:
        // The program's own change is clamped but not notified.
        state->pos = Clamp(*state, static_cast<int>(lParam));
        if (wParam != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TBM_GETRANGEMIN:
        return state->min;
    case TBM_GETRANGEMAX:
        return state->max;
    case TBM_SETRANGE:
        // Both limits are packed into lParam as signed 16-bit values; TBM_SETRANGEMIN and
        // TBM_SETRANGEMAX take full ints.
        SetRange(hwnd, state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)),
            static_cast<BOOL>(wParam));
        return 0;
    case TBM_SETRANGEMIN:
        SetRange(hwnd, state, static_cast<int>(lParam), state->max, static_cast<BOOL>(wParam));
        return 0;
    case TBM_SETRANGEMAX:
        SetRange(hwnd, state, state->min, static_cast<int>(lParam), static_cast<BOOL>(wParam));
        return 0;
    case TBM_SETTIC: {
        const int value = static_cast<int>(lParam);
        if (value < state->min || value > state->max)
            return FALSE;
        state->tics.push_back(value);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case TBM_CLEARTICS:
        state->tics.clear();
        if (wParam != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TBM_GETTIC: {
        const std::vector<int> tics = Tics(hwnd, *state);
        // The index counts the sorted interior tics from zero, without the end marks that Paint
        // adds; past the last one the answer is -1.
        return wParam < tics.size() ? tics[wParam] : -1;
    }
    case TBM_GETTICPOS: {
        const std::vector<int> tics = Tics(hwnd, *state);
        return wParam < tics.size() ? PixelOf(hwnd, *state, tics[wParam]) : -1;
    }
    case TBM_GETNUMTICS:
        // The 2 stands for the marks at min and max, which Tics does not add.
        return (Style(hwnd) & TBS_NOTICKS) != 0 ? 0 : static_cast<LRESULT>(Tics(hwnd, *state).size() + 2);
    case TBM_SETTICFREQ:
        state->frequency = static_cast<int>(wParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TBM_SETPAGESIZE: {
        const int previous = state->page;
        state->page = static_cast<int>(lParam);
        return previous;
    }
    case TBM_GETPAGESIZE:
        return state->page;
    case TBM_SETLINESIZE: {
        const int previous = state->line;
        state->line = static_cast<int>(lParam);
        return previous;
    }
    case TBM_GETLINESIZE:
        return state->line;
    case TBM_SETSEL:
        // The selection is stored as given, without clamping to the range; Paint shows it only
        // when its end lies above its start.
        state->selStart = static_cast<short>(LOWORD(lParam));
        state->selEnd = static_cast<short>(HIWORD(lParam));
        if (wParam != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TBM_SETSELSTART:
    case TBM_SETSELEND:
        (message == TBM_SETSELSTART ? state->selStart : state->selEnd) = static_cast<int>(lParam);
        if (wParam != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TBM_GETSELSTART:
        return state->selStart;
    case TBM_GETSELEND:
        return state->selEnd;
    case TBM_CLEARSEL:
        state->selStart = state->selEnd = 0;
        if (wParam != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TBM_GETTHUMBRECT:
        if (lParam != 0)
            *reinterpret_cast<RECT*>(lParam) = ThumbRect(hwnd, *state);
        return 0;
    case TBM_GETCHANNELRECT:
        if (lParam != 0)
            *reinterpret_cast<RECT*>(lParam) = ChannelRect(hwnd);
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK TrackbarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<TrackbarState>(hwnd, message, wParam, lParam, Paint, Dispatch);
}
