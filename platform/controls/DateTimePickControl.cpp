/*
 * Runs a date and time window whose format string is split into segments, one of them current, and
 * lets keys, clicks or a drop-down calendar change the stored time. Messages reach Dispatch, which
 * hands keys to Key, digits to TypeDigit and mouse presses to Click; edits of the date or time
 * then meet in Change, which limits, stores and reports the value. Paint and Click both measure
 * with SegmentSpans, so what is drawn and what is hit agree. The functions share the window's
 * PickState, and the parent is told by synchronous messages, so its handler can call back into the
 * control before the sender goes on. SetFormat has to run before any editing, since it fills the
 * segments and picks the current one.
 */
#include "platform/controls/DateTimePickControl.h"

#include "platform/controls/ButtonControl.h"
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
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A run of one format letter (a field) or literal text.
struct Segment {
    // Zero marks literal text; otherwise it is one of the letters listed in Parse and literal
    // stays empty.
    char letter = 0;
    int count = 0;
    std::string literal;
};

// What a picker remembers between messages. Unless field is -1 it indexes an editable entry of
// segments, so code that replaces segments has to choose field again, as SetFormat does.
struct PickState {
    SYSTEMTIME time = {};
    // The check box is cleared. The time is kept meanwhile, so that ticking the box again brings
    // back the old value.
    bool none = false;
    std::string format;
    std::vector<Segment> segments;
    // The GDTR_MIN and GDTR_MAX bits say which entries of range count; Clamp ignores an entry
    // whose bit is not set.
    DWORD rangeFlags = 0;
    SYSTEMTIME range[2] = {};
    int field = -1;
    // Digits typed so far into the current field. Leaving or stepping the field clears them, so
    // that the next digit begins a new number.
    std::string typed;
    HWND calendar = nullptr;
    HFONT font = nullptr;
    HFONT calendarFont = nullptr;
};

constexpr int kButtonWidth = 16;
constexpr int kCheckWidth = 16;
constexpr int kTextInset = 3;

DWORD Style(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

// DTS_TIMEFORMAT is 0x0009, but its lowest bit is also DTS_UPDOWN, so the comparison uses 0x0009 &
// 0x000C = 0x0008. DTS_SHORTDATECENTURYFORMAT, 0x000C, falls to the default and gets the same text
// as the short date.
std::string DefaultFormat(DWORD style)
{
    switch (style & 0x000C) {
    case DTS_LONGDATEFORMAT:
        return "yyyy/MM/dd dddd";
    case DTS_TIMEFORMAT & 0x000C:
        return "HH:mm:ss";
    default:
        return "yyyy/MM/dd";
    }
}

// "yyyy/MM/dd" gives five segments: y four times, "/", M twice, "/" and d twice. Text in single
// quotes is literal even where it holds format letters, and a quote with no partner takes the rest
// of the format.
std::vector<Segment> Parse(const std::string& format)
{
    static const std::string kLetters = "dMyhHmst";
    std::vector<Segment> segments;
    auto literal = [&segments](char c) {
        if (segments.empty() || segments.back().letter != 0)
            segments.push_back({});
        segments.back().literal.push_back(c);
    };
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            size_t end = format.find('\'', i + 1);
            if (end == std::string::npos)
                end = format.size();
            // Two quotes in a row stand for one quote character. The length test keeps a lone
            // quote at the very end from counting as such a pair.
            if (end == i + 1 && end < format.size())
                literal('\'');
            for (size_t j = i + 1; j < end; ++j)
                literal(format[j]);
            i = end + 1;
        } else if (kLetters.find(c) != std::string::npos) {
            size_t end = i;
            while (end < format.size() && format[end] == c)
                ++end;
            segments.push_back({c, static_cast<int>(end - i), {}});
            i = end;
        } else {
            literal(c);
            ++i;
        }
    }
    return segments;
}

// Day names are shown but cannot be edited, since they follow from the date. Month names and the
// AM/PM marker can.
bool Editable(const Segment& segment)
{
    return segment.letter != 0 && !(segment.letter == 'd' && segment.count >= 3);
}

// Names come from the thread's locale, as the control takes them on Windows.
std::string LocaleText(LCTYPE type)
{
    char buffer[64] = {};
    if (GetLocaleInfo(GetThreadLocale(), type, buffer, sizeof(buffer)) == 0)
        return {};
    return buffer;
}

// The item of a week day counted from Sunday; the locale's items count from Monday.
LCTYPE DayItem(LCTYPE mondayItem, const SYSTEMTIME& t)
{
    // Adding 6 modulo 7 turns a count from Sunday into one from Monday: Sunday, 0, becomes 6, the
    // seventh item, and Monday, 1, becomes 0, the first.
    return mondayItem + static_cast<LCTYPE>((ZulDayOfWeek(t.wYear, t.wMonth, t.wDay) + 6) % 7);
}

std::string Number(int value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%0*d", width, value);
    return buffer;
}

std::string Text(const Segment& segment, const SYSTEMTIME& t)
{
    const int n = segment.count;
    switch (segment.letter) {
    case 0:
        return segment.literal;
    case 'd':
        if (n >= 4)
            return LocaleText(DayItem(LOCALE_SDAYNAME1, t));
        if (n == 3)
            return LocaleText(DayItem(LOCALE_SABBREVDAYNAME1, t));
        return Number(t.wDay, n);
    case 'M':
        if (n >= 4)
            return LocaleText(LOCALE_SMONTHNAME1 + t.wMonth - 1u);
        if (n == 3)
            return LocaleText(LOCALE_SABBREVMONTHNAME1 + t.wMonth - 1u);
        return Number(t.wMonth, n);
    case 'y':
        // For the year 2005, "y" gives "5", "yy" gives "05", and "yyy" and "yyyy" both give
        // "2005".
        return n <= 2 ? Number(t.wYear % 100, n) : Number(t.wYear, n == 3 ? 1 : 4);
    case 'h':
        return Number(t.wHour % 12 == 0 ? 12 : t.wHour % 12, n);
    case 'H':
        return Number(t.wHour, n);
    case 'm':
        return Number(t.wMinute, n);
    case 's':
        return Number(t.wSecond, n);
    case 't': {
        std::string marker = LocaleText(t.wHour < 12 ? LOCALE_S1159 : LOCALE_S2359);
        if (n == 1 && !marker.empty()) {
            // The first character, whole.
            size_t end = 1;
            while (end < marker.size() && (static_cast<unsigned char>(marker[end]) & 0xC0) == 0x80)
                ++end;
            marker.resize(end);
        }
        return marker;
    }
    default:
        return {};
    }
}

// Takes a new format, or the style's default when FORMAT is null, and makes the first editable
// segment current. The old index means nothing among the new segments, hence the reset to -1,
// which remains when none of them is editable.
void SetFormat(HWND hwnd, PickState* state, LPCTSTR format)
{
    state->format = format != nullptr ? format : DefaultFormat(Style(hwnd));
    state->segments = Parse(state->format);
    state->field = -1;
    for (size_t i = 0; i < state->segments.size(); ++i)
        if (Editable(state->segments[i])) {
            state->field = static_cast<int>(i);
            break;
        }
    state->typed.clear();
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Returns the bound whole, time of day included: with a minimum of 10 May 08:00, a value of 9 May
// 15:00 becomes 10 May 08:00.
SYSTEMTIME Clamp(const PickState& state, const SYSTEMTIME& t)
{
    if ((state.rangeFlags & GDTR_MIN) != 0 && ZulCompareSystemTimes(t, state.range[0]) < 0)
        return state.range[0];
    if ((state.rangeFlags & GDTR_MAX) != 0 && ZulCompareSystemTimes(t, state.range[1]) > 0)
        return state.range[1];
    return t;
}

// STATE is null for the drop-down and close-up notices, whose flags and time then stay zero.
// SendMessage returns after the parent has handled the notice, so the control may have been
// changed by then.
void Notify(HWND hwnd, UINT code, const PickState* state)
{
    NMDATETIMECHANGE notice = {};
    notice.nmhdr = {hwnd, static_cast<UINT_PTR>(GetDlgCtrlID(hwnd)), code};
    if (state != nullptr) {
        notice.dwFlags = state->none ? GDT_NONE : GDT_VALID;
        notice.st = state->time;
    }
    HWND parent = GetParent(hwnd);
    if (parent != nullptr)
        SendMessage(parent, WM_NOTIFY, notice.nmhdr.idFrom, reinterpret_cast<LPARAM>(&notice));
}

// A new value from the user: kept within the range, told to the parent when it differs.
void Change(HWND hwnd, PickState* state, SYSTEMTIME t)
{
    t = Clamp(*state, t);
    // Editing a field alters the date without touching wDayOfWeek, so it is worked out again from
    // the clamped date.
    t.wDayOfWeek = static_cast<WORD>(ZulDayOfWeek(t.wYear, t.wMonth, t.wDay));
    // The redraw comes before the equality test, because a caller may have altered something
    // visible, such as the check box, while the time stayed the same.
    InvalidateRect(hwnd, nullptr, TRUE);
    if (ZulCompareSystemTimes(t, state->time) == 0)
        return;
    // Stored before the parent is told, so that a DTM_GETSYSTEMTIME sent from its handler reads
    // the new value.
    state->time = t;
    Notify(hwnd, DTN_DATETIMECHANGE, state);
}

// The remainder of a negative number is negative in C++, so SPAN is added and the remainder taken
// again. For 1 to 12, 13 gives 1, and 0 gives (-1 + 12) % 12 = 11 and hence 12.
int Wrap(int value, int low, int high)
{
    const int span = high - low + 1;
    return low + ((value - low) % span + span) % span;
}

// The time with field SEGMENT set to VALUE, wrapped within the field.
SYSTEMTIME WithField(const Segment& segment, SYSTEMTIME t, int value)
{
    switch (segment.letter) {
    case 'd':
        // The day wraps inside its month without carrying over: 31 January stepped up is 1
        // January.
        t.wDay = static_cast<WORD>(Wrap(value, 1, ZulDaysInMonth(t.wYear, t.wMonth)));
        break;
    case 'M':
        t.wMonth = static_cast<WORD>(Wrap(value, 1, 12));
        // A shorter month pulls the day back, so 31 March changed to April becomes 30 April.
        t.wDay = static_cast<WORD>(std::min<int>(t.wDay, ZulDaysInMonth(t.wYear, t.wMonth)));
        break;
    case 'y':
        t.wYear = static_cast<WORD>(std::clamp(value, 1601, 9999));
        t.wDay = static_cast<WORD>(std::min<int>(t.wDay, ZulDaysInMonth(t.wYear, t.wMonth)));
        break;
    case 'h':
        // Keeps the current half of the day: at 15:00 a value of 4 gives 12 + 4 = 16, and a value
        // of 12 gives 12 + 0 = 12.
        t.wHour = static_cast<WORD>((t.wHour >= 12 ? 12 : 0) + Wrap(value, 1, 12) % 12);
        break;
    case 'H':
        t.wHour = static_cast<WORD>(Wrap(value, 0, 23));
        break;
    case 'm':
        t.wMinute = static_cast<WORD>(Wrap(value, 0, 59));
        break;
    case 's':
        t.wSecond = static_cast<WORD>(Wrap(value, 0, 59));
        break;
    case 't':
        // Stepping either way swaps AM and PM, so VALUE is ignored.
        t.wHour = static_cast<WORD>((t.wHour + 12) % 24);
        break;
    default:
        break;
    }
    return t;
}

int FieldValue(const Segment& segment, const SYSTEMTIME& t)
{
    switch (segment.letter) {
    case 'd':
        return t.wDay;
    case 'M':
        return t.wMonth;
    case 'y':
        return t.wYear;
    case 'h':
        return t.wHour % 12 == 0 ? 12 : t.wHour % 12;
    case 'H':
        return t.wHour;
    case 'm':
        return t.wMinute;
    case 's':
        return t.wSecond;
    default:
        return 0;
    }
}

// Goes to the nearest editable segment in DIRECTION, 1 or -1, passing over literals and day names.
// With none that way the field stays, but the typed digits are dropped all the same.
void MoveField(HWND hwnd, PickState* state, int direction)
{
    state->typed.clear();
    const int count = static_cast<int>(state->segments.size());
    for (int i = state->field + direction; i >= 0 && i < count; i += direction)
        if (Editable(state->segments[static_cast<size_t>(i)])) {
            state->field = i;
            break;
        }
    InvalidateRect(hwnd, nullptr, TRUE);
}

void StepField(HWND hwnd, PickState* state, int delta)
{
    if (state->field < 0 || state->none)
        return;
    state->typed.clear();
    const Segment& segment = state->segments[static_cast<size_t>(state->field)];
    // The step wraps in WithField first and is held to the range by Change afterwards, so at a
    // limit an arrow may leave the value as it was.
    Change(hwnd, state, WithField(segment, state->time, FieldValue(segment, state->time) + delta));
}

// Applies the number as soon as it is a possible value. In a month field "1" sets January, and a
// "2" after it makes 12, sets December and moves on to the next field.
void TypeDigit(HWND hwnd, PickState* state, char digit)
{
    if (state->field < 0 || state->none)
        return;
    // A copy, because Change tells the parent, whose handler may set a new format and so replace
    // the segments.
    const Segment segment = state->segments[static_cast<size_t>(state->field)];
    if (segment.letter == 't')
        return;
    // The number of digits that fills the field. A full field is left at once and its digits
    // cleared, so typed holds four at most and stoi cannot overflow.
    const size_t width = segment.letter == 'y' && segment.count > 2 ? 4 : 2;
    state->typed.push_back(digit);
    int value = std::stoi(state->typed);
    // A two-digit year stays in the stored century: with 1998 stored, "05" means 1905.
    if (segment.letter == 'y' && segment.count <= 2)
        value += (state->time.wYear / 100) * 100;
    const bool complete = state->typed.size() >= width;
    // A year is taken only once whole; other fields as each digit comes.
    if (segment.letter != 'y' || complete || segment.count <= 2) {
        SYSTEMTIME t = state->time;
        const int limit = segment.letter == 'd' ? ZulDaysInMonth(t.wYear, t.wMonth)
            : segment.letter == 'M'             ? 12
            : segment.letter == 'h'             ? 12
            : segment.letter == 'H'             ? 23
            : segment.letter == 'y'             ? 9999
                                                : 59;
        const int low = segment.letter == 'd' || segment.letter == 'M' || segment.letter == 'h' ? 1
            : segment.letter == 'y'                                                             ? 1601
                                                                                                : 0;
        // A number out of range is dropped here, as WithField would wrap a month of 13 to 1. A
        // leading zero is such a number: "0" changes nothing, and "07" then sets July.
        if (value >= low && value <= limit)
            Change(hwnd, state, WithField(segment, t, value));
    }
    // A full field is left even when its number was refused.
    if (complete)
        MoveField(hwnd, state, 1);
    else
        InvalidateRect(hwnd, nullptr, TRUE);
}

RECT TextArea(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    RECT area = client;
    if ((Style(hwnd) & DTS_SHOWNONE) != 0)
        area.left += kCheckWidth;
    area.right -= kButtonWidth;
    area.left += kTextInset;
    return area;
}

// Each segment's left and right edge, from the text area's left.
std::vector<std::pair<int, int>> SegmentSpans(HWND hwnd, HDC hdc, const PickState& state)
{
    // HDC must already hold the control's font, or the edges will not match the text as drawn.
    std::vector<std::pair<int, int>> spans;
    int x = TextArea(hwnd).left;
    for (const Segment& segment : state.segments) {
        const std::string text = Text(segment, state.time);
        SIZE size = {};
        GetTextExtentPoint32(hdc, text.c_str(), static_cast<int>(text.size()), &size);
        spans.emplace_back(x, x + size.cx);
        x += size.cx;
    }
    return spans;
}

void Paint(HWND hwnd, HDC hdc, const PickState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    FillRect(hdc, &client, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    RECT edge = client;
    DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state.font));
    SetBkMode(hdc, TRANSPARENT);
    const DWORD style = Style(hwnd);
    if ((style & DTS_SHOWNONE) != 0) {
        // A square of 13 pixels in the middle of the height: in a client area 23 pixels high it
        // runs from 5 to 18.
        RECT box = {3, (client.bottom - 13) / 2, 16, (client.bottom - 13) / 2 + 13};
        ZulDrawCheckBox(hdc, box, state.none ? BST_UNCHECKED : BST_CHECKED, GetSysColorBrush(COLOR_WINDOW));
    }
    const bool focused = GetFocus() == hwnd;
    const std::vector<std::pair<int, int>> spans = SegmentSpans(hwnd, hdc, state);
    for (size_t i = 0; i < state.segments.size(); ++i) {
        RECT cell = {spans[i].first, client.top + 2, spans[i].second, client.bottom - 2};
        // Highlighted just when keys would edit it: the control has the focus and the check box is
        // not cleared.
        const bool current = focused && static_cast<int>(i) == state.field && !state.none;
        if (current)
            FillRect(hdc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(hdc,
            GetSysColor(current ? COLOR_HIGHLIGHTTEXT : (enabled && !state.none ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT)));
        const std::string text = Text(state.segments[i], state.time);
        DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    RECT button = {client.right - kButtonWidth, client.top + 2, client.right - 2, client.bottom - 2};
    FillRect(hdc, &button, GetSysColorBrush(COLOR_BTNFACE));
    RECT buttonEdge = button;
    DrawEdge(hdc, &buttonEdge, EDGE_RAISED, BF_RECT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    // The halves match Click, which steps up above the middle and down below it.
    if ((style & DTS_UPDOWN) != 0) {
        RECT top = button;
        top.bottom = (button.top + button.bottom) / 2;
        RECT bottom = button;
        bottom.top = top.bottom;
        DrawText(hdc, "^", -1, &top, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        DrawText(hdc, "v", -1, &bottom, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        DrawText(hdc, "v", -1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    SelectObject(hdc, oldFont);
}

void CloseCalendar(HWND hwnd, PickState* state)
{
    if (state->calendar == nullptr)
        return;
    // The member is cleared before the window is destroyed, so that messages arriving meanwhile
    // find the calendar closed and a nested call returns at once.
    HWND calendar = state->calendar;
    state->calendar = nullptr;
    DestroyWindow(calendar);
    Notify(hwnd, DTN_CLOSEUP, nullptr);
}

void OpenCalendar(HWND hwnd, PickState* state)
{
    if (state->calendar != nullptr) {
        CloseCalendar(hwnd, state);
        return;
    }
    Notify(hwnd, DTN_DROPDOWN, nullptr);
    // The parent's handler may have destroyed the control during the notice, so the state is
    // fetched again instead of using the old pointer.
    state = ZulControlState<PickState>(hwnd);
    if (state == nullptr)
        return;
    RECT rect;
    GetWindowRect(hwnd, &rect);
    const int width = 7 * 24 + 2;
    const int height = 22 + 18 + 6 * 16 + 2;
    state->calendar = CreateWindowEx(WS_EX_TOOLWINDOW, MONTHCAL_CLASS, "", WS_POPUP | WS_BORDER, rect.left,
        rect.bottom, width, height, hwnd, nullptr, nullptr, nullptr);
    if (state->calendar == nullptr)
        return;
    // Owned by the picker itself rather than its top-level window, so that the day chosen comes back here.
    SetWindowLongPtr(state->calendar, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hwnd));
    if (state->calendarFont != nullptr)
        SendMessage(state->calendar, WM_SETFONT, reinterpret_cast<WPARAM>(state->calendarFont), FALSE);
    // The range goes in before the date, so that the calendar has its limits when the selection
    // arrives.
    if (state->rangeFlags != 0)
        SendMessage(state->calendar, MCM_SETRANGE, state->rangeFlags, reinterpret_cast<LPARAM>(state->range));
    SendMessage(state->calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&state->time));
    // Shown without being activated, so the keyboard stays with the picker and Key passes the
    // keystrokes on.
    ShowWindow(state->calendar, SW_SHOWNA);
}

// Returns true when the key was used, which keeps it from DefWindowProc. An open calendar is sent
// the keys, apart from Escape, which closes it without a change, and Enter, which accepts its
// date.
bool Key(HWND hwnd, PickState* state, WPARAM key)
{
    if (state->calendar != nullptr) {
        if (key == VK_ESCAPE) {
            CloseCalendar(hwnd, state);
            return true;
        }
        if (key == VK_RETURN) {
            SYSTEMTIME day = {};
            // Read while the calendar window still exists, since CloseCalendar destroys it. The
            // hour, minute and second come from the stored time.
            SendMessage(state->calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&day));
            SYSTEMTIME t = state->time;
            t.wYear = day.wYear;
            t.wMonth = day.wMonth;
            t.wDay = day.wDay;
            CloseCalendar(hwnd, state);
            Change(hwnd, state, t);
            return true;
        }
        SendMessage(state->calendar, WM_KEYDOWN, key, 0);
        return true;
    }
    switch (key) {
    case VK_LEFT:
        MoveField(hwnd, state, -1);
        return true;
    case VK_RIGHT:
        MoveField(hwnd, state, 1);
        return true;
    case VK_UP:
    case VK_DOWN:
        StepField(hwnd, state, key == VK_UP ? 1 : -1);
        return true;
    case VK_F4:
        if ((Style(hwnd) & DTS_UPDOWN) == 0)
            OpenCalendar(hwnd, state);
        return true;
    case VK_SPACE:
        if ((Style(hwnd) & DTS_SHOWNONE) != 0) {
            // The time itself does not change, so Change would stay silent; the parent is told
            // directly.
            state->none = !state->none;
            InvalidateRect(hwnd, nullptr, TRUE);
            Notify(hwnd, DTN_DATETIMECHANGE, state);
        }
        return true;
    default:
        return false;
    }
}

// Tries the check box, then the button, then the segments. A click on literal text or a day name
// leaves the current field as it was.
void Click(HWND hwnd, PickState* state, POINT pt)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const DWORD style = Style(hwnd);
    if ((style & DTS_SHOWNONE) != 0 && pt.x < kCheckWidth) {
        state->none = !state->none;
        InvalidateRect(hwnd, nullptr, TRUE);
        Notify(hwnd, DTN_DATETIMECHANGE, state);
        return;
    }
    if (pt.x >= client.right - kButtonWidth) {
        if ((style & DTS_UPDOWN) != 0)
            StepField(hwnd, state, pt.y < (client.top + client.bottom) / 2 ? 1 : -1);
        else
            OpenCalendar(hwnd, state);
        return;
    }
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
    const std::vector<std::pair<int, int>> spans = SegmentSpans(hwnd, hdc, *state);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    for (size_t i = 0; i < spans.size(); ++i)
        if (pt.x >= spans[i].first && pt.x < spans[i].second && Editable(state->segments[i])) {
            state->field = static_cast<int>(i);
            state->typed.clear();
            InvalidateRect(hwnd, nullptr, TRUE);
            return;
        }
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, PickState* state)
{
    switch (message) {
    // Starts with the present local time, then goes on to DefWindowProc, whose result lets the
    // creation continue.
    case WM_NCCREATE:
        GetLocalTime(&state->time);
        state->time.wMilliseconds = 0;
        break;
    case WM_CREATE:
        SetFormat(hwnd, state, nullptr);
        return 0;
    case WM_STYLECHANGED:
        // The format follows the style only while it equals the old style's default text, so a
        // different one set with DTM_SETFORMAT survives a style change.
        if (wParam == static_cast<WPARAM>(GWL_STYLE) &&
            state->format == DefaultFormat(static_cast<DWORD>(reinterpret_cast<const STYLESTRUCT*>(lParam)->styleOld)))
            SetFormat(hwnd, state, nullptr);
        return 0;
    case WM_DESTROY:
        if (state->calendar != nullptr)
            DestroyWindow(state->calendar);
        return 0;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_GETDLGCODE:
        // Without these codes a dialog would use the arrow keys to move between its controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_KILLFOCUS:
        state->typed.clear();
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetFocus(hwnd);
        // SetFocus sends focus messages whose handlers may destroy the control, so the state is
        // fetched again.
        state = ZulControlState<PickState>(hwnd);
        if (state != nullptr)
            Click(hwnd, state, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_KEYDOWN:
        if (Key(hwnd, state, wParam))
            return 0;
        break;
    case WM_SYSKEYDOWN:
        if (wParam == VK_DOWN && (Style(hwnd) & DTS_UPDOWN) == 0) {
            OpenCalendar(hwnd, state);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam >= '0' && wParam <= '9') {
            TypeDigit(hwnd, state, static_cast<char>(wParam));
            return 0;
        }
        // A separator ends a field early: "5/" in a month field sets May and moves on.
        if (wParam == '/' || wParam == ':' || wParam == '-' || wParam == '.') {
            MoveField(hwnd, state, 1);
            return 0;
        }
        return 0;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header != nullptr && header->hwndFrom == state->calendar && header->code == MCN_SELECT) {
            const auto* chosen = reinterpret_cast<const NMSELCHANGE*>(lParam);
            SYSTEMTIME t = state->time;
            t.wYear = chosen->stSelStart.wYear;
            t.wMonth = chosen->stSelStart.wMonth;
            t.wDay = chosen->stSelStart.wDay;
            CloseCalendar(hwnd, state);
            // Choosing a day ticks the check box, and does so before Change so that the notice
            // says GDT_VALID.
            state->none = false;
            Change(hwnd, state, t);
        }
        return 0;
    }
    case DTM_GETSYSTEMTIME: {
        if (lParam == 0)
            return GDT_ERROR;
        if (state->none)
            return GDT_NONE;
        *reinterpret_cast<SYSTEMTIME*>(lParam) = state->time;
        return GDT_VALID;
    }
    case DTM_SETSYSTEMTIME: {
        if (wParam == GDT_NONE) {
            if ((Style(hwnd) & DTS_SHOWNONE) == 0)
                return FALSE;
            state->none = true;
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        }
        const auto* t = reinterpret_cast<const SYSTEMTIME*>(lParam);
        if (wParam != GDT_VALID || t == nullptr || !ZulValidSystemTime(*t))
            return FALSE;
        // A time set by message is clamped like an edited one, but no DTN_DATETIMECHANGE is sent
        // for it.
        state->time = Clamp(*state, *t);
        state->time.wDayOfWeek = static_cast<WORD>(ZulDayOfWeek(state->time.wYear, state->time.wMonth, state->time.wDay));
        state->none = false;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case DTM_GETRANGE: {
        auto* range = reinterpret_cast<SYSTEMTIME*>(lParam);
        // Both entries are copied whether set or not; the returned flags tell the caller which of
        // them count.
        if (range != nullptr) {
            range[0] = state->range[0];
            range[1] = state->range[1];
        }
        return state->rangeFlags;
    }
    case DTM_SETRANGE: {
        const auto* range = reinterpret_cast<const SYSTEMTIME*>(lParam);
        const DWORD flags = static_cast<DWORD>(wParam) & (GDTR_MIN | GDTR_MAX);
        if (flags != 0 && range == nullptr)
            return FALSE;
        // Both ends are checked before either is stored, so a refused call leaves the old range as
        // it was.
        if (((flags & GDTR_MIN) != 0 && !ZulValidSystemTime(range[0])) ||
            ((flags & GDTR_MAX) != 0 && !ZulValidSystemTime(range[1])))
            return FALSE;
        // The flags replace the old ones, so passing zero removes both limits.
        state->rangeFlags = flags;
        if ((flags & GDTR_MIN) != 0)
            state->range[0] = range[0];
        if ((flags & GDTR_MAX) != 0)
            state->range[1] = range[1];
        state->time = Clamp(*state, state->time);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case DTM_SETFORMAT:
        SetFormat(hwnd, state, reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    case DTM_GETMONTHCAL:
        return reinterpret_cast<LRESULT>(state->calendar);
    case DTM_CLOSEMONTHCAL:
        CloseCalendar(hwnd, state);
        return 0;
    case DTM_SETMCFONT:
        state->calendarFont = reinterpret_cast<HFONT>(wParam);
        if (state->calendar != nullptr)
            SendMessage(state->calendar, WM_SETFONT, wParam, lParam);
        return 0;
    case DTM_GETMCFONT:
        return reinterpret_cast<LRESULT>(state->calendarFont);
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK DateTimePickWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<PickState>(hwnd, message, wParam, lParam, Paint, Dispatch);
}
