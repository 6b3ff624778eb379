/*
 * Runs a calendar built around one selected day. Arrow clicks, day clicks and movement keys become
 * a target date for SelectByUser, which clamps it to the range, shows its month and tells the
 * parent. Messages from the program go through Dispatch, which changes the same state without
 * notifying. Dates are compared and stepped as day numbers, so month and year ends need no special
 * case. Paint and Click both take cell sizes from Measure and the first date from GridStart; they
 * must go on sharing them, or a click would pick another day than the one drawn.
 */
#include "platform/controls/MonthCalControl.h"

#include "platform/controls/CalendarDays.h"
#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/DialogCodes.h"
#include "platform/core/RectFunctions.h"
#include "platform/core/TimeFunctions.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kernel/Locale.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cstdio>

namespace {

struct MonthCalState {
    // Kept without a time of day; every path that sets it passes through DateOnly.
    SYSTEMTIME selected = {};
    // Set from the local clock at creation and replaced by MCM_SETTODAY.
    SYSTEMTIME today = {};
    // The month shown: its year and month.
    int year = 0;
    int month = 0;
    // GDTR_MIN and GDTR_MAX bits, telling which entries of range are in force; an entry whose bit
    // is clear is ignored by Clamp.
    DWORD rangeFlags = 0;
    SYSTEMTIME range[2] = {};
    // 0 for Monday through 6 for Sunday.
    int firstDay = 6;
    // Borrowed from whoever sent WM_SETFONT and not deleted here.
    HFONT font = nullptr;
};

constexpr int kTitleHeight = 22;
constexpr int kHeaderHeight = 18;
constexpr int kArrowWidth = 20;
constexpr int kMinCellWidth = 24;
constexpr int kMinCellHeight = 16;
// Six rows hold any month: GridStart puts at most 7 days before the 1st, and 7 + 31 = 38 fits in
// the 42 cells.
constexpr int kRows = 6;

// The week day is worked out afresh, so a wrong or unset wDayOfWeek from a caller does not get
// into the state.
SYSTEMTIME DateOnly(const SYSTEMTIME& st)
{
    SYSTEMTIME date = {};
    date.wYear = st.wYear;
    date.wMonth = st.wMonth;
    date.wDay = st.wDay;
    date.wDayOfWeek = static_cast<WORD>(ZulDayOfWeek(st.wYear, st.wMonth, st.wDay));
    return date;
}

// The range limits hold on dates, times of day aside.
SYSTEMTIME Clamp(const MonthCalState& state, const SYSTEMTIME& date)
{
    if ((state.rangeFlags & GDTR_MIN) != 0 && ZulDayNumber(date) < ZulDayNumber(state.range[0]))
        return DateOnly(state.range[0]);
    if ((state.rangeFlags & GDTR_MAX) != 0 && ZulDayNumber(date) > ZulDayNumber(state.range[1]))
        return DateOnly(state.range[1]);
    return date;
}

// The first date in the grid: the week day that starts a week, on or before the 1st.
long long GridStart(const MonthCalState& state)
{
    SYSTEMTIME first = {};
    first.wYear = static_cast<WORD>(state.year);
    first.wMonth = static_cast<WORD>(state.month);
    first.wDay = 1;
    // Turns the Monday based firstDay into the Sunday based numbering of wDayOfWeek: 6 (Sunday)
    // becomes 0, and 0 (Monday) becomes 1.
    const int sundayBased = (state.firstDay + 1) % 7;
    // Days from the start of the week to the 1st; adding 7 keeps the remainder from going
    // negative. March 2024 begins on a Friday (5), so weeks from Sunday give 5 and a grid from 25
    // February, weeks from Monday give 4 and 26 February.
    const int back = (ZulDayOfWeek(state.year, state.month, 1) - sundayBased + 7) % 7;
    // A month that begins on the first day of the week gets a whole week of the month before, so
    // the top row has a day of that month to click in either case.
    return ZulDayNumber(first) - (back == 0 ? 7 : back);
}

struct Geometry {
    int cellWidth;
    int cellHeight;
    int gridTop;
};

// Splits the client area below the title and day names into 7 by 6 cells. Division rounds down, so
// a few pixels may be left over at the right and bottom: 200 wide gives cells of 28 and 4 spare
// pixels. The minimum of 1 keeps Click from dividing by zero in a tiny window.
Geometry Measure(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const int cellWidth = std::max(1, static_cast<int>(client.right / 7));
    const int cellHeight = std::max(1, static_cast<int>((client.bottom - kTitleHeight - kHeaderHeight) / kRows));
    return {cellWidth, cellHeight, kTitleHeight + kHeaderHeight};
}

// Changes the month on view and repaints; the selection is left to the caller, which sets it
// beforehand.
void Show(HWND hwnd, MonthCalState* state, int year, int month)
{
    state->year = year;
    state->month = month;
    InvalidateRect(hwnd, nullptr, TRUE);
}

void Notify(HWND hwnd, const MonthCalState& state, UINT code)
{
    // The record can live on the stack because SendMessage returns after the parent has handled
    // it. Start and end are the same day, since a single day is selected.
    NMSELCHANGE notice = {};
    notice.nmhdr = {hwnd, static_cast<UINT_PTR>(GetDlgCtrlID(hwnd)), code};
    notice.stSelStart = state.selected;
    notice.stSelEnd = state.selected;
    HWND parent = GetParent(hwnd);
    if (parent != nullptr)
        SendMessage(parent, WM_NOTIFY, notice.nmhdr.idFrom, reinterpret_cast<LPARAM>(&notice));
}

// A day the user moves to; SELECT also tells the parent it was chosen.
void SelectByUser(HWND hwnd, MonthCalState* state, SYSTEMTIME date, bool select)
{
    date = Clamp(*state, DateOnly(date));
    // Compared after clamping, so pushing against a range limit sends no MCN_SELCHANGE.
    const bool changed = ZulDayNumber(date) != ZulDayNumber(state->selected);
    state->selected = date;
    Show(hwnd, state, date.wYear, date.wMonth);
    if (changed)
        Notify(hwnd, *state, MCN_SELCHANGE);
    // The parent may have destroyed the window while handling MCN_SELCHANGE, so the state is
    // fetched again and the old pointer must not be used past this point.
    state = ZulControlState<MonthCalState>(hwnd);
    if (select && state != nullptr)
        Notify(hwnd, *state, MCN_SELECT);
}

void Paint(HWND hwnd, HDC hdc, const MonthCalState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOW));
    // The previous font goes back into the DC at the end, so the control's font does not stay
    // selected there.
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state.font));
    SetBkMode(hdc, TRANSPARENT);
    RECT title = {0, 0, client.right, kTitleHeight};
    FillRect(hdc, &title, GetSysColorBrush(COLOR_ACTIVECAPTION));
    SetTextColor(hdc, GetSysColor(COLOR_CAPTIONTEXT));
    char text[32];
    std::snprintf(text, sizeof(text), "%04d/%02d", state.year, state.month);
    DrawText(hdc, text, -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT left = {0, 0, kArrowWidth, kTitleHeight};
    RECT right = {client.right - kArrowWidth, 0, client.right, kTitleHeight};
    DrawText(hdc, "<", -1, &left, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    DrawText(hdc, ">", -1, &right, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    const Geometry g = Measure(hwnd);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    for (int column = 0; column < 7; ++column) {
        RECT cell = {column * g.cellWidth, kTitleHeight, (column + 1) * g.cellWidth, g.gridTop};
        // Column days count from the first day of the week, Monday based as the locale's items are.
        char name[32] = {};
        GetLocaleInfo(GetThreadLocale(), LOCALE_SSHORTESTDAYNAME1 + static_cast<LCTYPE>((state.firstDay + column) % 7), name,
            sizeof(name));
        DrawText(hdc, name, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    const long long start = GridStart(state);
    const long long selected = ZulDayNumber(state.selected);
    const long long today = ZulDayNumber(state.today);
    // Cells run row by row: index 9 is row 1, column 2, and shows the date 9 days after the grid's
    // start.
    for (int index = 0; index < 7 * kRows; ++index) {
        SYSTEMTIME day = {};
        ZulSetDayNumber(day, start + index);
        RECT cell = {(index % 7) * g.cellWidth, g.gridTop + (index / 7) * g.cellHeight,
            (index % 7 + 1) * g.cellWidth, g.gridTop + (index / 7 + 1) * g.cellHeight};
        // Comparing the month alone is enough, as the 42 days never reach the same month of
        // another year.
        const bool inMonth = day.wMonth == state.month;
        if (start + index == selected) {
            FillRect(hdc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetTextColor(hdc, GetSysColor(inMonth ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        }
        // Drawn after the cell's fill, which would otherwise cover the frame.
        if (start + index == today && (GetWindowLong(hwnd, GWL_STYLE) & MCS_NOTODAYCIRCLE) == 0) {
            RECT ring = cell;
            FrameRect(hdc, &ring, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        std::snprintf(text, sizeof(text), "%d", day.wDay);
        DrawText(hdc, text, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (GetFocus() == hwnd) {
        RECT focus = client;
        DrawFocusRect(hdc, &focus);
    }
    SelectObject(hdc, oldFont);
}

// Title clicks move the selection by a month through the arrows; grid clicks choose a day, which
// sends MCN_SELECT as well.
void Click(HWND hwnd, MonthCalState* state, POINT pt)
{
    RECT client;
    GetClientRect(hwnd, &client);
    if (pt.y < kTitleHeight) {
        int step = pt.x < kArrowWidth ? -1 : (pt.x >= client.right - kArrowWidth ? 1 : 0);
        if (step == 0)
            return;
        // The arrows move the selected day and not just the view, so the range limits hold here
        // too.
        SYSTEMTIME moved = state->selected;
        ZulAddMonths(moved, step);
        SelectByUser(hwnd, state, moved, false);
        return;
    }
    const Geometry g = Measure(hwnd);
    if (pt.y < g.gridTop)
        return;
    const int column = pt.x / g.cellWidth;
    const int row = (pt.y - g.gridTop) / g.cellHeight;
    // Drops clicks on the spare pixels beyond the cells: at width 200, x = 197 gives 197 / 28 = 7,
    // which is no column.
    if (column < 0 || column >= 7 || row < 0 || row >= kRows)
        return;
    SYSTEMTIME day = {};
    ZulSetDayNumber(day, GridStart(*state) + row * 7 + column);
    SelectByUser(hwnd, state, day, true);
}

// Returns whether the key was used; other keys go on to DefWindowProc. Movement keys change the
// selection without MCN_SELECT, which Enter and Space send for the day already selected.
bool Key(HWND hwnd, MonthCalState* state, WPARAM key)
{
    SYSTEMTIME date = state->selected;
    long long days = 0;
    switch (key) {
    case VK_LEFT:
        days = -1;
        break;
    case VK_RIGHT:
        days = 1;
        break;
    case VK_UP:
        days = -7;
        break;
    case VK_DOWN:
        days = 7;
        break;
    case VK_PRIOR:
    case VK_NEXT:
        ZulAddMonths(date, key == VK_PRIOR ? -1 : 1);
        SelectByUser(hwnd, state, date, false);
        return true;
    case VK_HOME:
        date.wDay = 1;
        SelectByUser(hwnd, state, date, false);
        return true;
    case VK_END:
        date.wDay = static_cast<WORD>(ZulDaysInMonth(date.wYear, date.wMonth));
        SelectByUser(hwnd, state, date, false);
        return true;
    case VK_RETURN:
    case VK_SPACE:
        Notify(hwnd, *state, MCN_SELECT);
        return true;
    default:
        return false;
    }
    // Going through the day number carries over month ends: Down on 28 March gives 4 April, and
    // SelectByUser then shows April.
    ZulSetDayNumber(date, ZulDayNumber(date) + days);
    SelectByUser(hwnd, state, date, false);
    return true;
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, MonthCalState* state)
{
    switch (message) {
    case WM_NCCREATE: {
        SYSTEMTIME now = {};
        GetLocalTime(&now);
        state->today = DateOnly(now);
        state->selected = state->today;
        state->year = now.wYear;
        state->month = now.wMonth;
        // Sunday stays in force if the locale gives no answer or one outside 0 to 6.
        DWORD firstDay = 6;
        if (GetLocaleInfo(GetThreadLocale(), LOCALE_IFIRSTDAYOFWEEK | LOCALE_RETURN_NUMBER,
                reinterpret_cast<LPTSTR>(&firstDay), sizeof(firstDay) / sizeof(TCHAR)) != 0 && firstDay < 7)
            state->firstDay = static_cast<int>(firstDay);
        // Goes on to DefWindowProc, since a zero answer to WM_NCCREATE would stop the window from
        // being created.
        break;
    }
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A calendar that is not a child window, such as a popup, leaves the focus where it is.
        if ((GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) != 0)
            SetFocus(hwnd);
        // SetFocus runs other handlers before it returns, and one of them may destroy this window,
        // so the state is looked up again.
        state = ZulControlState<MonthCalState>(hwnd);
        if (state != nullptr)
            Click(hwnd, state, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_KEYDOWN:
        if (Key(hwnd, state, wParam))
            return 0;
        break;
    case MCM_GETCURSEL:
        if (lParam == 0)
            return FALSE;
        *reinterpret_cast<SYSTEMTIME*>(lParam) = state->selected;
        return TRUE;
    case MCM_SETCURSEL: {
        const auto* date = reinterpret_cast<const SYSTEMTIME*>(lParam);
        if (date == nullptr)
            return FALSE;
        SYSTEMTIME day = DateOnly(*date);
        // Validity is tested first, so day numbers are taken of real dates. A date that Clamp
        // would move lies outside the range and is refused, where user input would be pulled to
        // the limit.
        if (!ZulValidSystemTime(day) || ZulDayNumber(Clamp(*state, day)) != ZulDayNumber(day))
            return FALSE;
        state->selected = day;
        Show(hwnd, state, day.wYear, day.wMonth);
        return TRUE;
    }
    case MCM_GETTODAY:
        if (lParam == 0)
            return FALSE;
        *reinterpret_cast<SYSTEMTIME*>(lParam) = state->today;
        return TRUE;
    case MCM_SETTODAY: {
        const auto* date = reinterpret_cast<const SYSTEMTIME*>(lParam);
        if (date != nullptr && ZulValidSystemTime(DateOnly(*date)))
            state->today = DateOnly(*date);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case MCM_GETMINREQRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr)
            return FALSE;
        *rect = {0, 0, 7 * kMinCellWidth, kTitleHeight + kHeaderHeight + kRows * kMinCellHeight};
        return TRUE;
    }
    case MCM_SETFIRSTDAYOFWEEK: {
        // Values outside 0 to 6 change nothing, but the current day is still returned.
        const LRESULT previous = state->firstDay;
        if (lParam >= 0 && lParam <= 6)
            state->firstDay = static_cast<int>(lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return previous;
    }
    case MCM_GETFIRSTDAYOFWEEK:
        return state->firstDay;
    // Both entries are copied whatever the flags; the returned flags tell the caller which of them
    // count.
    case MCM_GETRANGE: {
        auto* range = reinterpret_cast<SYSTEMTIME*>(lParam);
        if (range != nullptr) {
            range[0] = state->range[0];
            range[1] = state->range[1];
        }
        return state->rangeFlags;
    }
    case MCM_SETRANGE: {
        const auto* range = reinterpret_cast<const SYSTEMTIME*>(lParam);
        // The new flags replace the old ones entirely: sending GDTR_MAX alone drops an earlier
        // minimum, and 0 lifts both limits, in which case the pointer may be null.
        const DWORD flags = static_cast<DWORD>(wParam) & (GDTR_MIN | GDTR_MAX);
        if (flags != 0 && range == nullptr)
            return FALSE;
        // Both dates are checked before anything is stored, so a refused call leaves the old range
        // whole.
        if (((flags & GDTR_MIN) != 0 && !ZulValidSystemTime(DateOnly(range[0]))) ||
            ((flags & GDTR_MAX) != 0 && !ZulValidSystemTime(DateOnly(range[1]))))
            return FALSE;
        state->rangeFlags = flags;
        if ((flags & GDTR_MIN) != 0)
            state->range[0] = range[0];
        if ((flags & GDTR_MAX) != 0)
            state->range[1] = range[1];
        // Must follow the new flags and limits, as it pulls the selection into them. The parent is
        // not notified.
        state->selected = Clamp(*state, state->selected);
        Show(hwnd, state, state->selected.wYear, state->selected.wMonth);
        return TRUE;
    }
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK MonthCalWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<MonthCalState>(hwnd, message, wParam, lParam, Paint, Dispatch);
}
