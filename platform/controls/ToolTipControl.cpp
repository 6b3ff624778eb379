/*
 * Runs a tooltip window: it keeps a list of tools, follows the mouse over them and shows a tool's
 * text after a delay or at a tracked position. Mouse messages reach Relay as TTM_RELAYEVENT, sent
 * by the program or by RelayWindowProc on subclassed windows; Relay starts timers, OnTimer calls
 * Show, and Pop takes the tip down. The state per window is a ToolTipState, while the table of
 * subclassed windows is shared by all tips under a mutex. Asking for text and notifying run
 * foreign handlers in the middle of a method, so tools are looked up again by key afterwards.
 */
#include "platform/controls/ToolTipControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/core/CodePage.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/TickCount.h"
#include "platform/res/Resources.h"
#include "platform/user/Input.h"
#include "platform/user/InputRouter.h"
#include "platform/user/Monitor.h"
#include "platform/user/MouseButtonDown.h"
#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// Runs for the reshow delay as well as the initial one; StartWaiting picks the length.
constexpr UINT_PTR kInitialTimer = 1;
constexpr UINT_PTR kAutoPopTimer = 2;
// While a tip waits or shows, the mouse may leave the tool where nobody relays.
constexpr UINT_PTR kLeaveTimer = 3;
// In milliseconds: how often CheckLeave compares the pointer with the current tool.
constexpr UINT kLeaveCheck = 100;
constexpr int kBorder = 1;
constexpr int kPadX = 3;
constexpr int kPadY = 1;
// The size in characters of the szText arrays in the display-info structures, and the size assumed
// for a caller's buffer when the message states none.
constexpr int kTextLimit = 80;

// Identifies a tool by window and id. Keys are kept instead of pointers because adding or deleting
// a tool moves the elements of the vector.
struct ToolKey {
    HWND hwnd;
    UINT_PTR id;
    bool operator==(const ToolKey&) const = default;
};

// When info.lpszText is null, the text field holds the tool's text; otherwise info.lpszText is the
// callback marker or a resource id. MakeTool, SetToolText and TextOf keep to this rule.
struct Tool {
    TOOLINFO info;
    // The text when info.lpszText is neither the callback nor a resource id.
    CString text;
    ToolKey Key() const { return {info.hwnd, info.uId}; }
};

struct ToolTipState {
    std::vector<Tool> tools;
    bool active = true;
    // The tool the mouse was last found on. It can be set while nothing shows: during the delay,
    // after a click, or when the tool had no text.
    std::optional<ToolKey> current;
    // The tool whose tip is up, by hovering or by tracking.
    std::optional<ToolKey> shown;
    bool tracking = false;
    // The initial or reshow delay runs for the current tool.
    bool waiting = false;
    // A text request is out: what its handler changes waits for the answer.
    bool asking = false;
    // Clicked or timed out: the tip waits for the mouse to leave the tool.
    bool suppressed = false;
    // Screen coordinates of the last relayed mouse message; a hovering tip is placed from it.
    POINT cursor = {};
    // Screen coordinates from TTM_TRACKPOSITION, used in place of the cursor while tracking.
    POINT trackPos = {};
    // Milliseconds, indexed by the TTDT_ constants; -1 means derived by DelayOf. SetDelay leaves
    // slot 0, TTDT_AUTOMATIC, at -1 because that value addresses the other three together.
    int delays[4] = {-1, -1, -1, -1};
    // -1 keeps the tip on one line; 0 or more turns on word wrapping.
    int maxWidth = -1;
    // A flag of its own is needed because 0 is a valid colour, black.
    bool customBk = false;
    bool customText = false;
    COLORREF bk = 0;
    COLORREF fg = 0;
    RECT margin = {};
    // Set by WM_SETFONT and not deleted here; it stays the sender's object.
    HFONT font = nullptr;
    // The text as last measured. Paint draws this copy, so painting never sends a text request.
    CString shownText;
};

// An explicitly set delay wins; the others follow the initial delay, itself the double-click time
// by default. With a double-click time of 500 ms and nothing set, the initial delay is 500, reshow
// 100 and autopop 5000. WHICH indexes the array, so it must be 0 to 3.
int DelayOf(const ToolTipState& state, int which)
{
    if (state.delays[which] >= 0)
        return state.delays[which];
    int initial = state.delays[TTDT_INITIAL] >= 0 ? state.delays[TTDT_INITIAL] : static_cast<int>(GetDoubleClickTime());
    switch (which) {
    case TTDT_AUTOPOP:
        return initial * 10;
    case TTDT_RESHOW:
        return initial / 5;
    default:
        return initial;
    }
}

// Where the pointer is as input last told.
POINT PointerPos()
{
    return CInputRouter::CursorPos();
}

// Wheel messages lie inside the WM_MOUSEFIRST range but carry screen coordinates. Leaving them out
// lets MessagePoint treat that whole range as client coordinates.
bool IsMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEWHEEL && message != WM_MOUSEHWHEEL)
        || (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

// The pointer aims into the vector and holds until tools is changed; look the tool up again after
// anything that may run a foreign handler.
Tool* FindTool(ToolTipState& state, const ToolKey& key)
{
    for (Tool& tool : state.tools)
        if (tool.Key() == key)
            return &tool;
    return nullptr;
}

// A null TOOLINFO finds nothing, so the message handlers can pass lParam on unchecked and test
// just the result.
Tool* FindTool(ToolTipState& state, const TOOLINFO* ti)
{
    return ti != nullptr ? FindTool(state, ToolKey{ti->hwnd, ti->uId}) : nullptr;
}

// With TTF_IDISHWND the id itself is the tool's window and hwnd is the one that gets its
// notifications.
HWND ToolWindow(const TOOLINFO& ti)
{
    return (ti.uFlags & TTF_IDISHWND) != 0 ? reinterpret_cast<HWND>(ti.uId) : ti.hwnd;
}

// The tool's area on the screen: its window's for TTF_IDISHWND, else its rectangle.
bool ToolScreenRect(const TOOLINFO& ti, RECT* rc)
{
    HWND window = ToolWindow(ti);
    if (!IsWindow(window))
        return false;
    if ((ti.uFlags & TTF_IDISHWND) != 0)
        return GetWindowRect(window, rc) != FALSE;
    *rc = ti.rect;
    // A RECT is laid out as two POINTs, so both corners are mapped in one call, from the window's
    // client area to the screen.
    MapWindowPoints(window, nullptr, reinterpret_cast<LPPOINT>(rc), 2);
    return true;
}

// The tool under screen point PT for a message that went to TARGET.
std::optional<ToolKey> HitTool(const ToolTipState& state, HWND target, POINT pt)
{
    // The first match in list order wins where tools overlap.
    for (const Tool& tool : state.tools) {
        // Tracking tools are shown on request through TTM_TRACKACTIVATE, not by hovering.
        if ((tool.info.uFlags & TTF_TRACK) != 0)
            continue;
        HWND window = ToolWindow(tool.info);
        // The message may have gone to a child of the tool's window, which still counts. Any other
        // target means that another window got the mouse, even if the point lies in the rectangle.
        if (!IsWindow(window) || !IsWindowVisible(window) || (target != window && !IsChild(window, target)))
            continue;
        RECT rc;
        if (ToolScreenRect(tool.info, &rc) && PtInRect(&rc, pt))
            return tool.Key();
    }
    return std::nullopt;
}

void CopyText(LPSTR buffer, size_t size, const CString& text)
{
    if (buffer == nullptr || size == 0)
        return;
    // One byte is set aside for the terminator.
    size_t length = std::min(static_cast<size_t>(text.GetLength()), size - 1);
    // Never half a character.
    while (length > 0 && length < static_cast<size_t>(text.GetLength())
        && (static_cast<unsigned char>(text[static_cast<int>(length)]) & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, static_cast<LPCTSTR>(text), length);
    buffer[length] = '\0';
}

// Looks in the tool's own module first and falls back to CString's resource lookup when no module
// is given or it has no such string.
CString ResourceText(HINSTANCE hinst, LPCSTR id)
{
    UINT nId = static_cast<UINT>(reinterpret_cast<UINT_PTR>(id));
    CString text;
    if (hinst == nullptr) {
        text.LoadString(nId);
        return text;
    }
    LPCTSTR own = nullptr;
    // A size of 0 asks for a pointer to the string in the resource instead of a copy, hence the
    // cast. Such a string need not end in a terminator, so it is copied by length.
    int length = LoadString(hinst, nId, reinterpret_cast<LPTSTR>(&own), 0);
    if (length > 0 && own != nullptr)
        text = CString(own, length);
    else
        text.LoadString(nId);
    return text;
}

CString WideText(LPCWSTR text)
{
    CString out;
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The count includes the terminator, so 1 is an empty string and 0 a failed conversion; both
    // give an empty result.
    if (bytes > 1) {
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.GetBufferSetLength(bytes - 1), bytes, nullptr, nullptr);
        out.ReleaseBuffer(bytes - 1);
    }
    return out;
}

// A tool without a window has its notifications sent to the tip's owner.
HWND NotifyTarget(HWND hwndTip, const TOOLINFO& ti)
{
    return ti.hwnd != nullptr ? ti.hwnd : GetWindow(hwndTip, GW_OWNER);
}

// Asks the tool's window for the text, narrow first; KEEP says the answer
// asked to be stored (TTF_DI_SETITEM).
CString AskText(HWND hwndTip, const TOOLINFO& ti, bool* keep)
{
    HWND target = NotifyTarget(hwndTip, ti);
    if (target == nullptr)
        return CString();
    NMTTDISPINFOA narrow = {};
    narrow.hdr = {hwndTip, ti.uId, TTN_GETDISPINFOA};
    // The answer may be written into szText or lpszText may be pointed elsewhere. As szText starts
    // out zeroed, a handler that does nothing leaves an empty text and so leads to the wide
    // request.
    narrow.lpszText = narrow.szText;
    narrow.hinst = nullptr;
    narrow.uFlags = ti.uFlags;
    narrow.lParam = ti.lParam;
    SendMessage(target, WM_NOTIFY, ti.uId, reinterpret_cast<LPARAM>(&narrow));
    CString text;
    // Getting the callback marker back is no answer; taking it for a string would read from an
    // invalid address.
    bool answered = narrow.lpszText != nullptr && narrow.lpszText != LPSTR_TEXTCALLBACK;
    if (answered && IS_INTRESOURCE(narrow.lpszText)) {
        text = ResourceText(narrow.hinst, narrow.lpszText);
    } else if (answered) {
        // A handler may fill all 80 characters and leave no terminator.
        narrow.szText[sizeof(narrow.szText) - 1] = '\0';
        text = narrow.lpszText;
    }
    // The wide request follows just when the narrow one gave nothing and the window survived
    // answering it.
    if (!text.IsEmpty() || !IsWindow(target)) {
        *keep = (narrow.uFlags & TTF_DI_SETITEM) != 0;
        return text;
    }

    NMTTDISPINFOW wide = {};
    wide.hdr = {hwndTip, ti.uId, TTN_GETDISPINFOW};
    wide.lpszText = wide.szText;
    wide.uFlags = ti.uFlags;
    wide.lParam = ti.lParam;
    SendMessage(target, WM_NOTIFY, ti.uId, reinterpret_cast<LPARAM>(&wide));
    // Terminated before lpszText is read, since it usually still points at this array.
    wide.szText[kTextLimit - 1] = 0;
    if (wide.lpszText == nullptr || reinterpret_cast<LPSTR>(wide.lpszText) == LPSTR_TEXTCALLBACK)
        return text;
    if (IS_INTRESOURCE(wide.lpszText))
        text = ResourceText(wide.hinst, reinterpret_cast<LPCSTR>(wide.lpszText));
    else
        text = WideText(wide.lpszText);
    *keep = (wide.uFlags & TTF_DI_SETITEM) != 0;
    return text;
}

// A tool's info as the caller gave it, with the text kept apart.
Tool MakeTool(const TOOLINFO& ti)
{
    Tool tool;
    tool.info = ti;
    tool.info.lpReserved = nullptr;
    // An ordinary string is copied, so the caller's buffer need not outlive the call. The callback
    // marker and resource ids are not strings and stay in lpszText.
    if (ti.lpszText != nullptr && ti.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(ti.lpszText)) {
        tool.text = ti.lpszText;
        tool.info.lpszText = nullptr;
    }
    return tool;
}

// Changes the text and the module its resource id belongs to; rectangle, flags and lParam stay as
// they are, unlike when MakeTool replaces the whole tool.
void SetToolText(Tool& tool, const TOOLINFO& ti)
{
    tool.info.hinst = ti.hinst;
    if (ti.lpszText != nullptr && ti.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(ti.lpszText)) {
        tool.text = ti.lpszText;
        tool.info.lpszText = nullptr;
    } else {
        tool.text.Empty();
        tool.info.lpszText = ti.lpszText;
    }
}

// Resolves the three forms of a tool's text: stored, resource or callback. The callback form sends
// messages, and TOOL may be gone on return, so the caller must find it again before using it.
CString TextOf(HWND hwndTip, Tool& tool)
{
    if (tool.info.lpszText == nullptr)
        return tool.text;
    if (tool.info.lpszText != LPSTR_TEXTCALLBACK)
        return ResourceText(tool.info.hinst, tool.info.lpszText);
    bool keep = false;
    // Key and info are copied because the handler may add or delete tools, which would leave TOOL
    // dangling.
    ToolKey key = tool.Key();
    TOOLINFO info = tool.info;
    auto* state = ZulControlState<ToolTipState>(hwndTip);
    // The old value is put back afterwards, so a request nested inside another does not clear the
    // flag too early.
    bool wasAsking = state != nullptr && state->asking;
    if (state != nullptr)
        state->asking = true;
    CString text = AskText(hwndTip, info, &keep);
    // The answer may have deleted the tool, or the tip.
    state = ZulControlState<ToolTipState>(hwndTip);
    if (state == nullptr)
        return text;
    state->asking = wasAsking;
    // TTF_DI_SETITEM turns the callback into stored text: with lpszText null, the next call
    // returns at the first test and asks nobody.
    if (keep) {
        if (Tool* still = FindTool(*state, key)) {
            still->text = text;
            still->info.lpszText = nullptr;
        }
    }
    return text;
}

// The tip outlived what its tools' windows did while they answered.
bool Alive(HWND hwnd, const ToolTipState& state)
{
    return ZulControlState<ToolTipState>(hwnd) == &state;
}

// What the caller of TTM_GETTOOLINFO and the like sees of a tool.
void ReportTool(const Tool& tool, TOOLINFO* out)
{
    // The assignment below overwrites the whole structure, so the caller's buffer and size are
    // saved first.
    LPSTR buffer = out->lpszText;
    UINT size = out->cbSize;
    *out = tool.info;
    out->cbSize = size;
    if (tool.info.lpszText != nullptr) {
        out->lpszText = tool.info.lpszText;
    } else if (buffer != nullptr && buffer != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(buffer)) {
        // No size comes with these messages, so the caller's buffer must hold 80 bytes.
        CopyText(buffer, kTextLimit, tool.text);
        out->lpszText = buffer;
    } else {
        out->lpszText = nullptr;
    }
}

// Shared by MeasureTip and Paint: with different flags the text would wrap differently from the
// size the window was given.
UINT TextFormat(HWND hwnd, const ToolTipState& state)
{
    UINT format = DT_EXPANDTABS | DT_LEFT | DT_TOP;
    format |= (GetWindowLong(hwnd, GWL_STYLE) & TTS_NOPREFIX) != 0 ? DT_NOPREFIX : DT_HIDEPREFIX;
    format |= state.maxWidth >= 0 ? DT_WORDBREAK : DT_SINGLELINE;
    return format;
}

SIZE MeasureTip(HWND hwnd, const ToolTipState& state, const CString& text)
{
    HDC hdc = GetDC(hwnd);
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state.font));
    // The width limit includes border and padding but not the margins: a limit of 200 leaves 200 -
    // 2 * (1 + 3) = 192 for the text. At least 1 keeps the rectangle from turning empty or
    // negative.
    int wrap = state.maxWidth >= 0 ? std::max(state.maxWidth - 2 * (kBorder + kPadX), 1) : 0;
    RECT rc = {0, 0, wrap, 0};
    DrawText(hdc, text, text.GetLength(), &rc, TextFormat(hwnd, state) | DT_CALCRECT);
    SelectObject(hdc, oldFont);
    ReleaseDC(hwnd, hdc);
    const RECT& m = state.margin;
    // Paint insets its text rectangle by these same amounts, so the two must change together. A
    // text 100 wide with margins of 5 on both sides gives 100 + 8 + 10 = 118.
    return {rc.right - rc.left + 2 * (kBorder + kPadX) + m.left + m.right,
        rc.bottom - rc.top + 2 * (kBorder + kPadY) + m.top + m.bottom};
}

// Moves the tip into the work area of the monitor nearest to PT. For a work area from 0 to 1920, a
// tip 100 wide at x 1900 moves to 1820.
POINT FitOnScreen(POINT pt, SIZE size)
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (!GetMonitorInfo(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &mi))
        return pt;
    const RECT& work = mi.rcWork;
    // The left and top limits are applied last, so a tip larger than the work area keeps its
    // beginning in view.
    pt.x = std::max(work.left, std::min(pt.x, work.right - size.cx));
    pt.y = std::max(work.top, std::min(pt.y, work.bottom - size.cy));
    return pt;
}

POINT PlaceTip(const Tool& tool, const ToolTipState& state, SIZE size)
{
    const TOOLINFO& ti = tool.info;
    if (state.tracking) {
        POINT pt = state.trackPos;
        // An absolute position is taken exactly as given, without fitting it to the screen.
        if ((ti.uFlags & TTF_ABSOLUTE) != 0)
            return pt;
        // Clear of the pointer, which usually stands at the point.
        pt.y += GetSystemMetrics(SM_CYCURSOR) * 2 / 3;
        if ((ti.uFlags & TTF_CENTERTIP) != 0)
            pt.x -= size.cx / 2;
        return FitOnScreen(pt, size);
    }
    RECT rc;
    if ((ti.uFlags & TTF_CENTERTIP) != 0 && ToolScreenRect(ti, &rc)) {
        // Centred under the tool with a gap of 2: a tool from 100 to 200 and a tip 60 wide give x
        // = (100 + 200 - 60) / 2 = 120.
        POINT pt = {(rc.left + rc.right - size.cx) / 2, rc.bottom + 2};
        POINT fitted = FitOnScreen(pt, size);
        // No room below: above the tool.
        if (fitted.y < pt.y)
            fitted = FitOnScreen(POINT{pt.x, rc.top - 2 - size.cy}, size);
        return fitted;
    }
    // Below the pointer, clear of its arrow.
    POINT pt = {state.cursor.x, state.cursor.y + GetSystemMetrics(SM_CYCURSOR) * 2 / 3};
    return FitOnScreen(pt, size);
}

// SendMessage returns after the handler has run, so the handler may have called back into this tip
// and changed its state by then.
void Notify(HWND hwnd, const TOOLINFO& ti, UINT code, LRESULT* result = nullptr)
{
    HWND target = NotifyTarget(hwnd, ti);
    if (target == nullptr)
        return;
    NMHDR hdr = {hwnd, ti.uId, code};
    LRESULT answer = SendMessage(target, WM_NOTIFY, ti.uId, reinterpret_cast<LPARAM>(&hdr));
    if (result != nullptr)
        *result = answer;
}

// Takes down a hovering or tracked tip; without one it just stops the autopop timer. Callers that
// need to know what was shown must read the state before calling.
void Pop(HWND hwnd, ToolTipState& state)
{
    KillTimer(hwnd, kAutoPopTimer);
    if (!state.shown)
        return;
    ToolKey key = *state.shown;
    // Cleared before hiding and notifying, so a handler that causes another Pop finds nothing to
    // do and TTN_POP goes out once.
    state.shown.reset();
    state.tracking = false;
    ShowWindow(hwnd, SW_HIDE);
    // The tool must still be listed to be notified, which is why DeleteTool pops before it erases.
    if (Tool* tool = FindTool(state, key))
        Notify(hwnd, tool->info, TTN_POP);
}

void CancelPending(HWND hwnd, ToolTipState& state)
{
    KillTimer(hwnd, kInitialTimer);
    state.waiting = false;
}

// Shows the tool's tip; a tool without text shows nothing.
bool Show(HWND hwnd, ToolTipState& state, const ToolKey& key, bool tracking)
{
    Tool* tool = FindTool(state, key);
    if (tool == nullptr)
        return false;
    CString text = TextOf(hwnd, *tool);
    // The handler that supplied the text may have destroyed the tip or changed the tools, so the
    // state is checked first and the tool then looked up again.
    if (!Alive(hwnd, state))
        return false;
    tool = FindTool(state, key);
    if (tool == nullptr || text.IsEmpty())
        return false;
    state.shownText = text;
    // Set before TTN_SHOW goes out, so that messages from its handler already find this tip as the
    // shown one.
    state.shown = key;
    state.tracking = tracking;
    SetWindowText(hwnd, text);
    SIZE size = MeasureTip(hwnd, state, text);
    POINT at = PlaceTip(*tool, state, size);
    // Placed while still hidden. The handler of TTN_SHOW finds the window at its final size and
    // may move it; the later call shows it without changing position or size.
    SetWindowPos(hwnd, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE);
    // A copy, as the handler may change the list the tool lives in.
    TOOLINFO info = tool->info;
    Notify(hwnd, info, TTN_SHOW);
    // The handler may have popped the tip or shown another one; this one must then stay hidden.
    if (!state.shown || !(*state.shown == key))
        return false;
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(hwnd, nullptr, TRUE);
    // A tracked tip stays until it is deactivated or popped, whatever the time or the mouse does.
    if (!tracking) {
        SetTimer(hwnd, kAutoPopTimer, static_cast<UINT>(DelayOf(state, TTDT_AUTOPOP)), nullptr);
        SetTimer(hwnd, kLeaveTimer, kLeaveCheck, nullptr);
    }
    return true;
}

// Tips of an inactive program wait, unless the style says always.
bool MayShow(HWND hwnd, const ToolTipState& state)
{
    return state.active && ((GetWindowLong(hwnd, GWL_STYLE) & TTS_ALWAYSTIP) != 0 || GetActiveWindow() != nullptr);
}

void StartWaiting(HWND hwnd, ToolTipState& state, int which)
{
    state.waiting = true;
    // A delay of 0 still goes through the timer, as 1 ms. Setting a timer with an id already in
    // use restarts it.
    SetTimer(hwnd, kInitialTimer, static_cast<UINT>(std::max(DelayOf(state, which), 1)), nullptr);
    SetTimer(hwnd, kLeaveTimer, kLeaveCheck, nullptr);
}

// Client mouse messages carry client coordinates, the non-client ones screen coordinates. The
// signed macros matter for monitors left of or above the primary one, where coordinates are
// negative.
POINT MessagePoint(const MSG& msg)
{
    POINT pt = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
        ClientToScreen(msg.hwnd, &pt);
    return pt;
}

// Drives the hovering: a press hides and suppresses the tip, a move off the tools resets
// everything, and a move onto another tool starts a delay. Button releases and double clicks have
// no part in starting one.
void Relay(HWND hwnd, ToolTipState& state, const MSG& msg)
{
    if (!IsMouseMessage(msg.message) || !IsWindow(msg.hwnd))
        return;
    POINT pt = MessagePoint(msg);
    // Recorded even while inactive or tracking, so the position is current when hovering resumes.
    state.cursor = pt;
    if (state.tracking || !state.active)
        return;
    std::optional<ToolKey> hit = HitTool(state, msg.hwnd, pt);
    if (ZulIsMouseButtonDown(msg.message)) {
        CancelPending(hwnd, state);
        Pop(hwnd, state);
        state.current = hit;
        // Holds until the mouse leaves or reaches another tool; otherwise the next small move
        // would bring the tip back.
        state.suppressed = true;
        return;
    }
    if (msg.message != WM_MOUSEMOVE && msg.message != WM_NCMOUSEMOVE)
        return;
    if (!hit) {
        CancelPending(hwnd, state);
        Pop(hwnd, state);
        state.current.reset();
        state.suppressed = false;
        return;
    }
    if (state.current && *state.current == *hit) {
        // Starts again when an earlier delay ended without a tip, for example because the tool had
        // no text or MayShow refused.
        if (!state.shown && !state.waiting && !state.suppressed)
            StartWaiting(hwnd, state, TTDT_INITIAL);
        return;
    }
    // Read before Pop clears it. Going straight from one visible tip to the next uses the shorter
    // delay: 100 ms instead of 500 with a double-click time of 500.
    bool wasShown = state.shown.has_value();
    Pop(hwnd, state);
    state.current = hit;
    state.suppressed = false;
    StartWaiting(hwnd, state, wasShown ? TTDT_RESHOW : TTDT_INITIAL);
}

// The mouse went where no relayed message tells: off the tool, or out of its window.
void CheckLeave(HWND hwnd, ToolTipState& state)
{
    if (!state.current || state.tracking) {
        KillTimer(hwnd, kLeaveTimer);
        return;
    }
    POINT pt = PointerPos();
    HWND under = WindowFromPoint(pt);
    // The pointer over the tip itself does not count as leaving; otherwise a tip covering its tool
    // would hide and come back in turn.
    if (under == hwnd)
        return;
    std::optional<ToolKey> hit = under != nullptr ? HitTool(state, under, pt) : std::nullopt;
    if (hit && *hit == *state.current)
        return;
    KillTimer(hwnd, kLeaveTimer);
    CancelPending(hwnd, state);
    Pop(hwnd, state);
    state.current.reset();
    state.suppressed = false;
}

void OnTimer(HWND hwnd, ToolTipState& state, UINT_PTR id)
{
    switch (id) {
    case kInitialTimer:
        // Window timers repeat, so this one is stopped on its first tick. Clearing waiting also
        // lets a later move start a new delay if nothing is shown.
        CancelPending(hwnd, state);
        if (state.current && !state.suppressed && MayShow(hwnd, state))
            Show(hwnd, state, *state.current, false);
        break;
    case kAutoPopTimer:
        Pop(hwnd, state);
        // Without this, the next move inside the same tool would start the delay again.
        state.suppressed = true;
        break;
    case kLeaveTimer:
        CheckLeave(hwnd, state);
        break;
    default:
        break;
    }
}

void Paint(HWND hwnd, HDC hdc, const ToolTipState& state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    HBRUSH back = CreateSolidBrush(state.customBk ? state.bk : GetSysColor(COLOR_INFOBK));
    FillRect(hdc, &rc, back);
    DeleteObject(back);
    // The system owns this brush, so it is not deleted, unlike the background brush above.
    FrameRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
    RECT text = {rc.left + kBorder + kPadX + state.margin.left, rc.top + kBorder + kPadY + state.margin.top,
        rc.right - kBorder - kPadX - state.margin.right, rc.bottom - kBorder - kPadY - state.margin.bottom};
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state.font));
    SetTextColor(hdc, state.customText ? state.fg : GetSysColor(COLOR_INFOTEXT));
    SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, state.shownText, state.shownText.GetLength(), &text, TextFormat(hwnd, state));
    SelectObject(hdc, oldFont);
}

// The tip's new text while it shows: a new size where it stands.
void Refresh(HWND hwnd, ToolTipState& state)
{
    // While a text request is out, a refresh would send another one from inside its handler. The
    // change is stored by then and the pending answer decides what is shown.
    if (!state.shown || state.asking)
        return;
    Tool* tool = FindTool(state, *state.shown);
    if (tool == nullptr)
        return;
    ToolKey key = *state.shown;
    CString text = TextOf(hwnd, *tool);
    // Answering may have destroyed the tip, popped it or shown it for another tool; the text then
    // belongs to nothing visible.
    if (!Alive(hwnd, state) || !state.shown || !(*state.shown == key))
        return;
    if (text.IsEmpty()) {
        Pop(hwnd, state);
        return;
    }
    state.shownText = text;
    SetWindowText(hwnd, text);
    SIZE size = MeasureTip(hwnd, state, text);
    // Keeps the top left corner and is not fitted to the screen again.
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// TTF_SUBCLASS: the tool's window relays its own mouse messages to its tips.
struct Subclass {
    // The procedure the window had before RelayWindowProc, called for each message after relaying.
    WNDPROC previous = nullptr;
    // Several tips can have tools in one window; they share a single subclassing.
    std::vector<HWND> tips;
};

struct Subclasses {
    std::mutex mutex;
    std::unordered_map<HWND, Subclass> byWindow;
};

// Created on first use. Code that holds the mutex must not send messages, because their handlers
// could come back here and lock it again.
Subclasses& SubclassTable()
{
    static Subclasses table;
    return table;
}

// Relays mouse messages to the tips first and then passes the message on to the window's former
// procedure.
LRESULT CALLBACK RelayWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Subclasses& table = SubclassTable();
    WNDPROC previous = nullptr;
    std::vector<HWND> tips;
    {
        // The entry is copied under the lock and used after its release: relaying can run handlers
        // that add or delete tools, which lock the same mutex.
        std::lock_guard<std::mutex> lock(table.mutex);
        auto it = table.byWindow.find(hwnd);
        if (it != table.byWindow.end()) {
            previous = it->second.previous;
            tips = it->second.tips;
            // The last message a window gets. Its entry is dropped so that a later window with the
            // same handle does not inherit it; the local copy of the previous procedure still
            // serves this message.
            if (message == WM_NCDESTROY) {
                table.byWindow.erase(it);
                // If someone subclassed the window later, their procedure is on top and must not
                // be overwritten.
                if (reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC)) == RelayWindowProc)
                    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
            }
        }
    }
    if (IsMouseMessage(message)) {
        // Relay works out the position from lParam; the point here completes the structure.
        MSG msg = {hwnd, message, wParam, lParam, GetTickCount(), PointerPos()};
        for (HWND tip : tips)
            if (IsWindow(tip))
                SendMessage(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    }
    if (previous == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    return CallWindowProc(previous, hwnd, message, wParam, lParam);
}

void SubclassTool(HWND tip, HWND window)
{
    if (!IsWindow(window))
        return;
    Subclasses& table = SubclassTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto [it, added] = table.byWindow.try_emplace(window);
    // The procedure is replaced just for a new entry. Doing it again would store RelayWindowProc
    // as its own predecessor and make it call itself without end.
    if (added)
        it->second.previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RelayWindowProc)));
    if (std::find(it->second.tips.begin(), it->second.tips.end(), tip) == it->second.tips.end())
        it->second.tips.push_back(tip);
}

// The window stops relaying to TIP; it gets its procedure back when nobody
// subclassed it since.
void UnsubclassTool(HWND tip, HWND window)
{
    Subclasses& table = SubclassTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto drop = [&](std::unordered_map<HWND, Subclass>::iterator it) {
        auto& tips = it->second.tips;
        tips.erase(std::remove(tips.begin(), tips.end(), tip), tips.end());
        // With other tips left, or another procedure on top, the entry stays: RelayWindowProc can
        // still be called through that procedure and needs the previous one to pass messages on.
        if (!tips.empty() || reinterpret_cast<WNDPROC>(GetWindowLongPtr(it->first, GWLP_WNDPROC)) != RelayWindowProc)
            return std::next(it);
        SetWindowLongPtr(it->first, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
        // Returns the following entry, which lets the loop below erase while it walks the table.
        return table.byWindow.erase(it);
    };
    if (window != nullptr) {
        auto it = table.byWindow.find(window);
        if (it != table.byWindow.end())
            drop(it);
        return;
    }
    for (auto it = table.byWindow.begin(); it != table.byWindow.end();)
        it = drop(it);
}

// Several tools can lie in one window as rectangles; its subclassing must last until the last of
// them with TTF_SUBCLASS is gone.
bool StillSubclassedFor(const ToolTipState& state, HWND window)
{
    return std::any_of(state.tools.begin(), state.tools.end(), [&](const Tool& tool) {
        return (tool.info.uFlags & TTF_SUBCLASS) != 0 && ToolWindow(tool.info) == window;
    });
}

void DeleteTool(HWND hwnd, ToolTipState& state, const TOOLINFO* ti)
{
    if (ti == nullptr)
        return;
    // Copied first, since AddTool passes a pointer into the very element that is erased below.
    ToolKey key = {ti->hwnd, ti->uId};
    auto it = std::find_if(state.tools.begin(), state.tools.end(), [&](const Tool& tool) { return tool.Key() == key; });
    if (it == state.tools.end())
        return;
    if (state.shown && *state.shown == key)
        Pop(hwnd, state);
    if (state.current && *state.current == key) {
        CancelPending(hwnd, state);
        state.current.reset();
    }
    // Read before the erase; the check for remaining tools comes after it, or the tool would count
    // itself.
    HWND window = ToolWindow(it->info);
    bool subclassed = (it->info.uFlags & TTF_SUBCLASS) != 0;
    state.tools.erase(it);
    if (subclassed && !StillSubclassedFor(state, window))
        UnsubclassTool(hwnd, window);
}

LRESULT AddTool(HWND hwnd, ToolTipState& state, const TOOLINFO* ti)
{
    if (ti == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Replacing moves the tool to the end of the list, which affects its index for TTM_ENUMTOOLS
    // and which of two overlapping tools is hit first.
    if (Tool* existing = FindTool(state, ti)) {
        // The same tool again replaces itself, as a fresh registration.
        DeleteTool(hwnd, state, &existing->info);
    }
    state.tools.push_back(MakeTool(*ti));
    if ((ti->uFlags & TTF_SUBCLASS) != 0)
        SubclassTool(hwnd, ToolWindow(*ti));
    return TRUE;
}

// Takes a point in the client area of info->hwnd. Unlike HitTool, it also finds tracking tools and
// tools in hidden windows.
LRESULT HitTestMessage(ToolTipState& state, TTHITTESTINFO* info)
{
    if (info == nullptr || !IsWindow(info->hwnd))
        return FALSE;
    POINT screen = info->pt;
    ClientToScreen(info->hwnd, &screen);
    for (const Tool& tool : state.tools) {
        HWND window = ToolWindow(tool.info);
        // The caller may name either the window that gets the tool's notifications or the tool's
        // own window.
        bool mine = tool.info.hwnd == info->hwnd || window == info->hwnd;
        RECT rc;
        if (!mine || !ToolScreenRect(tool.info, &rc) || !PtInRect(&rc, screen))
            continue;
        // A buffer passed in info->ti.lpszText is filled with the text, by the rules of
        // ReportTool.
        ReportTool(tool, &info->ti);
        return TRUE;
    }
    return FALSE;
}

// Shows the tip at once, without the delay, the activity check of MayShow or the suppression after
// a click. The current tool is preferred; without one, the tool under the pointer is taken.
LRESULT PopupNow(HWND hwnd, ToolTipState& state)
{
    POINT pt = PointerPos();
    state.cursor = pt;
    std::optional<ToolKey> hit = state.current;
    if (!hit) {
        HWND under = WindowFromPoint(pt);
        if (under != nullptr)
            hit = HitTool(state, under, pt);
    }
    if (!hit)
        return 0;
    CancelPending(hwnd, state);
    Pop(hwnd, state);
    state.current = hit;
    state.suppressed = false;
    Show(hwnd, state, *hit, false);
    return 0;
}

LRESULT TrackActivate(HWND hwnd, ToolTipState& state, BOOL on, const TOOLINFO* ti)
{
    Tool* tool = FindTool(state, ti);
    if (tool == nullptr)
        return 0;
    ToolKey key = tool->Key();
    if (!on) {
        // Deactivating one tool leaves the tracked tip of another alone.
        if (state.tracking && state.shown && *state.shown == key)
            Pop(hwnd, state);
        return 0;
    }
    CancelPending(hwnd, state);
    Pop(hwnd, state);
    // Set after Pop, which clears it, and before Show, so that mouse messages relayed while the
    // text is asked for do not start hovering.
    state.tracking = true;
    if (!Show(hwnd, state, key, true))
        state.tracking = false;
    return 0;
}

void TrackPosition(HWND hwnd, ToolTipState& state, LPARAM lParam)
{
    // Stored even when nothing is tracked: a position sent before TTM_TRACKACTIVATE is where the
    // tip then appears.
    state.trackPos = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (!state.tracking || !state.shown)
        return;
    Tool* tool = FindTool(state, *state.shown);
    if (tool == nullptr)
        return;
    RECT rc;
    GetWindowRect(hwnd, &rc);
    // The text has not changed, so the window's present size is used without measuring again.
    POINT at = PlaceTip(*tool, state, SIZE{rc.right - rc.left, rc.bottom - rc.top});
    SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT SetDelay(ToolTipState& state, WPARAM which, LPARAM lParam)
{
    // The low word is read as signed, so 32767 ms is the longest delay that can be set; a negative
    // value restores the derived one.
    int value = static_cast<short>(LOWORD(lParam));
    // Sets all three from one value: 200 gives initial 200, reshow 40 and autopop 2000.
    if (which == TTDT_AUTOMATIC) {
        state.delays[TTDT_RESHOW] = -1;
        state.delays[TTDT_AUTOPOP] = -1;
        state.delays[TTDT_INITIAL] = value < 0 ? -1 : value;
        if (value >= 0) {
            state.delays[TTDT_RESHOW] = value / 5;
            state.delays[TTDT_AUTOPOP] = value * 10;
        }
    } else if (which <= TTDT_INITIAL) {
        state.delays[which] = value < 0 ? -1 : value;
    }
    return 0;
}

// Handles the control's messages; what is not returned from the switch goes on to DefWindowProc.
LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ToolTipState* state)
{
    switch (message) {
    case WM_NCCREATE:
        SetWindowLong(hwnd, GWL_EXSTYLE,
            GetWindowLong(hwnd, GWL_EXSTYLE) | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
        break;
    case WM_DESTROY:
        // Windows that outlive the tip must stop relaying to it.
        UnsubclassTool(hwnd, nullptr);
        break;
    case WM_NCHITTEST:
        // Lets the mouse through to the window below in the same thread, so a tip does not block
        // its tool.
        return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_TIMER:
        OnTimer(hwnd, *state, wParam);
        return 0;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            Refresh(hwnd, *state);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case TTM_ACTIVATE:
        state->active = wParam != 0;
        // Also takes down a tracked tip. Activating again shows nothing by itself; hovering starts
        // with the next relayed move.
        if (!state->active) {
            CancelPending(hwnd, *state);
            Pop(hwnd, *state);
            state->current.reset();
            state->suppressed = false;
        }
        return 0;
    case TTM_SETDELAYTIME:
        return SetDelay(*state, wParam, lParam);
    case TTM_GETDELAYTIME:
        // TTDT_AUTOMATIC has no delay of its own and reports the initial one.
        return wParam <= TTDT_INITIAL ? DelayOf(*state, static_cast<int>(wParam == 0 ? TTDT_INITIAL : wParam)) : 0;
    case TTM_ADDTOOL:
        return AddTool(hwnd, *state, reinterpret_cast<const TOOLINFO*>(lParam));
    case TTM_DELTOOL:
        DeleteTool(hwnd, *state, reinterpret_cast<const TOOLINFO*>(lParam));
        return 0;
    case TTM_NEWTOOLRECT: {
        auto* ti = reinterpret_cast<const TOOLINFO*>(lParam);
        if (Tool* tool = FindTool(*state, ti))
            tool->info.rect = ti->rect;
        return 0;
    }
    case TTM_RELAYEVENT:
        if (lParam != 0)
            Relay(hwnd, *state, *reinterpret_cast<const MSG*>(lParam));
        return 0;
    case TTM_GETTOOLINFO: {
        auto* ti = reinterpret_cast<TOOLINFO*>(lParam);
        Tool* tool = FindTool(*state, ti);
        if (tool == nullptr)
            return FALSE;
        ReportTool(*tool, ti);
        return TRUE;
    }
    case TTM_SETTOOLINFO: {
        auto* ti = reinterpret_cast<const TOOLINFO*>(lParam);
        Tool* tool = FindTool(*state, ti);
        if (tool == nullptr)
            return 0;
        // Read before the tool is replaced, as the old window and flag decide whether to subclass
        // or to release it.
        HWND window = ToolWindow(tool->info);
        bool wasSubclassed = (tool->info.uFlags & TTF_SUBCLASS) != 0;
        *tool = MakeTool(*ti);
        if ((ti->uFlags & TTF_SUBCLASS) != 0 && !wasSubclassed)
            SubclassTool(hwnd, ToolWindow(*ti));
        else if (wasSubclassed && !StillSubclassedFor(*state, window))
            UnsubclassTool(hwnd, window);
        Refresh(hwnd, *state);
        return 0;
    }
    case TTM_HITTEST:
        return HitTestMessage(*state, reinterpret_cast<TTHITTESTINFO*>(lParam));
    case TTM_GETTEXT: {
        auto* ti = reinterpret_cast<TOOLINFO*>(lParam);
        Tool* tool = FindTool(*state, ti);
        if (ti == nullptr || ti->lpszText == nullptr || IS_INTRESOURCE(ti->lpszText)
            || ti->lpszText == LPSTR_TEXTCALLBACK)
            return 0;
        // An unknown tool yields an empty string, so the caller's buffer is valid text in this
        // case too.
        if (tool == nullptr) {
            ti->lpszText[0] = '\0';
            return 0;
        }
        LPSTR buffer = ti->lpszText;
        // wParam is the size of the buffer; 0 stands for 80.
        CopyText(buffer, wParam != 0 ? wParam : kTextLimit, TextOf(hwnd, *tool));
        return 0;
    }
    case TTM_UPDATETIPTEXT: {
        auto* ti = reinterpret_cast<const TOOLINFO*>(lParam);
        Tool* tool = FindTool(*state, ti);
        if (tool == nullptr)
            return 0;
        SetToolText(*tool, *ti);
        if (state->shown && *state->shown == tool->Key())
            Refresh(hwnd, *state);
        return 0;
    }
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(state->tools.size());
    case TTM_ENUMTOOLS: {
        auto* ti = reinterpret_cast<TOOLINFO*>(lParam);
        if (ti == nullptr || wParam >= state->tools.size())
            return FALSE;
        ReportTool(state->tools[wParam], ti);
        return TRUE;
    }
    case TTM_GETCURRENTTOOL: {
        // Reports the tool whose tip is up, not one merely hovered over. With lParam 0 the caller
        // just learns whether there is one.
        if (!state->shown)
            return FALSE;
        Tool* tool = FindTool(*state, *state->shown);
        if (tool == nullptr)
            return FALSE;
        if (lParam != 0)
            ReportTool(*tool, reinterpret_cast<TOOLINFO*>(lParam));
        return TRUE;
    }
    case TTM_WINDOWFROMPOINT:
        return lParam != 0 ? reinterpret_cast<LRESULT>(WindowFromPoint(*reinterpret_cast<const POINT*>(lParam))) : 0;
    case TTM_TRACKACTIVATE:
        return TrackActivate(hwnd, *state, static_cast<BOOL>(wParam), reinterpret_cast<const TOOLINFO*>(lParam));
    case TTM_TRACKPOSITION:
        TrackPosition(hwnd, *state, lParam);
        return 0;
    case TTM_SETTIPBKCOLOR:
        state->customBk = true;
        state->bk = static_cast<COLORREF>(wParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TTM_SETTIPTEXTCOLOR:
        state->customText = true;
        state->fg = static_cast<COLORREF>(wParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TTM_GETTIPBKCOLOR:
        return state->customBk ? state->bk : GetSysColor(COLOR_INFOBK);
    case TTM_GETTIPTEXTCOLOR:
        return state->customText ? state->fg : GetSysColor(COLOR_INFOTEXT);
    case TTM_SETMAXTIPWIDTH: {
        int old = state->maxWidth;
        // Any negative width turns wrapping off; the former value is returned.
        state->maxWidth = static_cast<int>(lParam) < 0 ? -1 : static_cast<int>(lParam);
        if (state->maxWidth != old)
            Refresh(hwnd, *state);
        return old;
    }
    case TTM_GETMAXTIPWIDTH:
        return state->maxWidth;
    case TTM_SETMARGIN:
        if (lParam != 0)
            state->margin = *reinterpret_cast<const RECT*>(lParam);
        Refresh(hwnd, *state);
        return 0;
    case TTM_GETMARGIN:
        if (lParam != 0)
            *reinterpret_cast<RECT*>(lParam) = state->margin;
        return 0;
    case TTM_POP:
        CancelPending(hwnd, *state);
        // Tested before Pop, which clears both fields. Just a hovering tip needs suppressing,
        // since the mouse still rests on its tool.
        if (state->shown && !state->tracking)
            state->suppressed = true;
        Pop(hwnd, *state);
        return 0;
    case TTM_POPUP:
        return PopupNow(hwnd, *state);
    case TTM_UPDATE:
        Refresh(hwnd, *state);
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

// Resolves the text of a TOOLINFO that need not be registered with the tip. With no tool to store
// it in, a request to keep the answer is ignored.
CString ZulToolTipText(HWND hwndTip, const TOOLINFO& ti)
{
    if (ti.lpszText == nullptr)
        return CString();
    if (ti.lpszText != LPSTR_TEXTCALLBACK) {
        if (IS_INTRESOURCE(ti.lpszText))
            return ResourceText(ti.hinst, ti.lpszText);
        return CString(ti.lpszText);
    }
    bool keep = false;
    return AskText(hwndTip, ti, &keep);
}

// Joins the state type, Paint and Dispatch to the procedure shared by the controls.
LRESULT CALLBACK ToolTipWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<ToolTipState>(hwnd, message, wParam, lParam, Paint, Dispatch);
}
