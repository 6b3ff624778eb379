#include "platform/mfc/EditControl.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/ControlWindow.h"
#include "platform/user/Clipboard.h"
#include "platform/user/GlobalMemory.h"
#include "platform/user/Input.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const int kMargin = 2;
// Windows' limit before EM_LIMITTEXT, and what EM_LIMITTEXT 0 means.
const size_t kDefaultLimit = 32767;
const size_t kLargestLimit = 0x7FFFFFFE;
// What a password edit draws for each character.
const char32_t kBullet = 0x25CF;

struct EditState {
    std::u32string text;
    size_t anchor = 0;
    size_t caret = 0;
    size_t limit = kDefaultLimit;
    char32_t passwordChar = 0;
    bool modified = false;
    bool focused = false;
    bool selecting = false;
    std::u32string undoText;
    size_t undoCaret = 0;
    bool canUndo = false;
    HFONT font = nullptr;
    int scrollX = 0;
    int firstLine = 0;

    size_t SelStart() const { return std::min(anchor, caret); }
    size_t SelEnd() const { return std::max(anchor, caret); }
};

DWORD Style(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

bool Multiline(HWND hwnd)
{
    return (Style(hwnd) & ES_MULTILINE) != 0;
}

bool ReadOnly(HWND hwnd)
{
    return (Style(hwnd) & ES_READONLY) != 0;
}

// Line starts: lines end at "\r\n" (or a lone "\n").
std::vector<size_t> LineStarts(const std::u32string& text)
{
    std::vector<size_t> starts {0};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == U'\n')
            starts.push_back(i + 1);
    return starts;
}

size_t LineEnd(const std::u32string& text, const std::vector<size_t>& starts, size_t line)
{
    size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : text.size();
    if (end > starts[line] && text[end - 1] == U'\r' && line + 1 < starts.size())
        --end;
    return end;
}

size_t LineOf(const std::vector<size_t>& starts, size_t pos)
{
    return static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
}

std::u32string Shown(const EditState* state, const std::u32string& text)
{
    return state->passwordChar != 0 ? std::u32string(text.size(), state->passwordChar) : text;
}

int Width(HDC hdc, const std::u32string& text)
{
    std::string utf8 = ZulToUtf8(text);
    SIZE size = {};
    GetTextExtentPoint32(hdc, utf8.c_str(), static_cast<int>(utf8.size()), &size);
    return size.cx;
}

int LineHeight(HDC hdc)
{
    TEXTMETRIC tm = {};
    GetTextMetrics(hdc, &tm);
    return tm.tmHeight;
}

void SyncWindowText(HWND hwnd, const EditState* state)
{
    std::string utf8 = ZulToUtf8(state->text);
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(utf8.c_str()));
}

// The caret in view: single-line edits scroll sideways, multi-line ones by lines.
void ScrollToCaret(HWND hwnd, EditState* state)
{
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
    RECT rc;
    GetClientRect(hwnd, &rc);
    int width = rc.right - rc.left - 2 * kMargin;
    auto starts = LineStarts(state->text);
    size_t line = Multiline(hwnd) ? LineOf(starts, state->caret) : 0;
    size_t lineStart = Multiline(hwnd) ? starts[line] : 0;
    int x = Width(hdc, Shown(state, state->text.substr(lineStart, state->caret - lineStart)));
    if (x < state->scrollX)
        state->scrollX = std::max(0, x - width / 3);
    else if (x > state->scrollX + width)
        state->scrollX = x - width + width / 3;
    if (Multiline(hwnd)) {
        int lines = std::max(1, static_cast<int>(rc.bottom - rc.top) / std::max(1, LineHeight(hdc)));
        if (static_cast<int>(line) < state->firstLine)
            state->firstLine = static_cast<int>(line);
        else if (static_cast<int>(line) >= state->firstLine + lines)
            state->firstLine = static_cast<int>(line) - lines + 1;
    }
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
}

void Changed(HWND hwnd, EditState* state, bool notifyChange)
{
    state->modified = true;
    SyncWindowText(hwnd, state);
    ScrollToCaret(hwnd, state);
    ZulNotifyParent(hwnd, EN_UPDATE);
    InvalidateRect(hwnd, nullptr, TRUE);
    if (notifyChange)
        ZulNotifyParent(hwnd, EN_CHANGE);
}

void RememberUndo(EditState* state)
{
    state->undoText = state->text;
    state->undoCaret = state->caret;
    state->canUndo = true;
}

// Replaces the selection with INSERT, cut to the limit; false when nothing changed.
bool ReplaceSelection(HWND hwnd, EditState* state, std::u32string insert, bool byUser)
{
    DWORD style = Style(hwnd);
    if (!Multiline(hwnd)) {
        auto cut = std::find_if(insert.begin(), insert.end(), [](char32_t c) { return c == U'\r' || c == U'\n'; });
        insert.erase(cut, insert.end());
    }
    for (char32_t& c : insert) {
        if ((style & ES_UPPERCASE) != 0 && c >= U'a' && c <= U'z')
            c = c - U'a' + U'A';
        else if ((style & ES_LOWERCASE) != 0 && c >= U'A' && c <= U'Z')
            c = c - U'A' + U'a';
    }
    size_t start = state->SelStart();
    size_t end = state->SelEnd();
    size_t kept = state->text.size() - (end - start);
    bool truncated = false;
    if (byUser && kept + insert.size() > state->limit) {
        insert.resize(state->limit > kept ? state->limit - kept : 0);
        truncated = true;
    }
    if (truncated)
        ZulNotifyParent(hwnd, EN_MAXTEXT);
    if (insert.empty() && start == end)
        return false;
    RememberUndo(state);
    state->text.replace(start, end - start, insert);
    state->anchor = state->caret = start + insert.size();
    Changed(hwnd, state, true);
    return true;
}

void CopySelection(HWND hwnd, EditState* state)
{
    // A password never leaves the control.
    if (state->passwordChar != 0 || state->SelStart() == state->SelEnd())
        return;
    std::string utf8 = ZulToUtf8(state->text.substr(state->SelStart(), state->SelEnd() - state->SelStart()));
    if (!OpenClipboard(hwnd))
        return;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, utf8.size() + 1);
    if (block != nullptr) {
        std::memcpy(GlobalLock(block), utf8.c_str(), utf8.size() + 1);
        GlobalUnlock(block);
        if (SetClipboardData(CF_TEXT, block) == nullptr)
            GlobalFree(block);
    }
    CloseClipboard();
}

void Paste(HWND hwnd, EditState* state)
{
    if (ReadOnly(hwnd) || !OpenClipboard(hwnd))
        return;
    std::u32string text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const char* data = static_cast<const char*>(GlobalLock(block))) {
            text = ZulToCodePoints(data);
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    if ((Style(hwnd) & ES_NUMBER) != 0
        && std::any_of(text.begin(), text.end(), [](char32_t c) { return c < U'0' || c > U'9'; }))
        return;
    ReplaceSelection(hwnd, state, text, true);
}

void SetSelection(HWND hwnd, EditState* state, size_t anchor, size_t caret)
{
    state->anchor = std::min(anchor, state->text.size());
    state->caret = std::min(caret, state->text.size());
    ScrollToCaret(hwnd, state);
    InvalidateRect(hwnd, nullptr, TRUE);
}

size_t CharFromPoint(HWND hwnd, EditState* state, int x, int y)
{
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
    auto starts = LineStarts(state->text);
    size_t line = 0;
    if (Multiline(hwnd)) {
        int row = std::max(0, (y - kMargin) / std::max(1, LineHeight(hdc))) + state->firstLine;
        line = std::min(static_cast<size_t>(row), starts.size() - 1);
    }
    size_t begin = starts[line];
    size_t end = LineEnd(state->text, starts, line);
    size_t best = begin;
    int target = x - kMargin + state->scrollX;
    int previous = 0;
    for (size_t i = begin; i < end; ++i) {
        int next = Width(hdc, Shown(state, state->text.substr(begin, i + 1 - begin)));
        if (target < (previous + next) / 2)
            break;
        best = i + 1;
        previous = next;
    }
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return best;
}

// Where a character starts, in client coordinates, for a left-aligned edit.
POINT CaretPoint(HWND hwnd, EditState* state, size_t pos)
{
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
    auto starts = LineStarts(state->text);
    size_t line = LineOf(starts, pos);
    int height = LineHeight(hdc);
    POINT pt
        = {kMargin - state->scrollX + Width(hdc, Shown(state, state->text.substr(starts[line], pos - starts[line]))),
            kMargin + (static_cast<int>(line) - state->firstLine) * height};
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return pt;
}

void Paint(HWND hwnd, HDC hdc, EditState* state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    bool grey = ReadOnly(hwnd) || !IsWindowEnabled(hwnd);
    HBRUSH brush = ZulControlColor(hwnd, hdc, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    FillRect(hdc, &rc, brush);
    if (!IsWindowEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    COLORREF textColour = GetTextColor(hdc);
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state->font));
    int height = LineHeight(hdc);
    auto starts = LineStarts(state->text);
    bool showSelection = state->focused || (Style(hwnd) & ES_NOHIDESEL) != 0;
    size_t selStart = state->SelStart();
    size_t selEnd = state->SelEnd();
    size_t first = Multiline(hwnd) ? static_cast<size_t>(state->firstLine) : 0;
    SetBkMode(hdc, TRANSPARENT);
    for (size_t line = first; line < starts.size(); ++line) {
        int top = kMargin + static_cast<int>(line - first) * height;
        if (top > rc.bottom)
            break;
        if (!Multiline(hwnd))
            top = std::max(0, static_cast<int>(rc.bottom - height) / 2);
        size_t begin = starts[line];
        size_t end = LineEnd(state->text, starts, line);
        std::u32string shown = Shown(state, state->text.substr(begin, end - begin));
        int x = kMargin - state->scrollX;
        DWORD align = Style(hwnd) & (ES_CENTER | ES_RIGHT);
        if (align != 0) {
            int width = Width(hdc, shown);
            int room = static_cast<int>(rc.right) - 2 * kMargin;
            x = kMargin + (align == ES_RIGHT ? room - width : (room - width) / 2);
        }
        std::string utf8 = ZulToUtf8(shown);
        TextOut(hdc, x, top, utf8.c_str(), static_cast<int>(utf8.size()));
        size_t from = std::max(selStart, begin);
        size_t to = std::min(selEnd, end);
        if (showSelection && from < to) {
            int left = x + Width(hdc, shown.substr(0, from - begin));
            int right = x + Width(hdc, shown.substr(0, to - begin));
            RECT band = {left, top, right, top + height};
            FillRect(hdc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            std::string part = ZulToUtf8(shown.substr(from - begin, to - from));
            TextOut(hdc, left, top, part.c_str(), static_cast<int>(part.size()));
            SetTextColor(hdc, textColour);
        }
        if (state->focused && state->caret >= begin && state->caret <= end) {
            int caretX = x + Width(hdc, shown.substr(0, state->caret - begin));
            RECT caret = {caretX, top, caretX + 1, top + height};
            InvertRect(hdc, &caret);
        }
        if (!Multiline(hwnd))
            break;
    }
    SelectObject(hdc, oldFont);
}

void OnChar(HWND hwnd, EditState* state, char32_t c)
{
    switch (c) {
    case 0x01:
        SetSelection(hwnd, state, 0, state->text.size());
        return;
    case 0x03:
        CopySelection(hwnd, state);
        return;
    case 0x16:
        Paste(hwnd, state);
        return;
    case 0x18:
        if (!ReadOnly(hwnd) && state->passwordChar == 0) {
            CopySelection(hwnd, state);
            ReplaceSelection(hwnd, state, U"", true);
        }
        return;
    case 0x1A:
        SendMessage(hwnd, EM_UNDO, 0, 0);
        return;
    default:
        break;
    }
    if (ReadOnly(hwnd))
        return;
    if (c == 0x08) {
        if (state->SelStart() == state->SelEnd() && state->caret > 0) {
            size_t back
                = state->caret >= 2 && state->text[state->caret - 1] == U'\n' && state->text[state->caret - 2] == U'\r'
                ? 2
                : 1;
            state->anchor = state->caret - back;
        }
        ReplaceSelection(hwnd, state, U"", true);
        return;
    }
    if (c == U'\r' || c == U'\n') {
        if (Multiline(hwnd))
            ReplaceSelection(hwnd, state, U"\r\n", true);
        return;
    }
    if (c < 0x20 && !(c == U'\t' && Multiline(hwnd)))
        return;
    if ((Style(hwnd) & ES_NUMBER) != 0 && (c < U'0' || c > U'9')) {
        MessageBeep(0);
        return;
    }
    ReplaceSelection(hwnd, state, std::u32string(1, c), true);
}

void OnKeyDown(HWND hwnd, EditState* state, UINT vk)
{
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    auto starts = LineStarts(state->text);
    size_t line = LineOf(starts, state->caret);
    size_t caret = state->caret;
    switch (vk) {
    case VK_LEFT:
        if (!shift && state->anchor != state->caret)
            caret = state->SelStart();
        else if (caret > 0)
            caret -= caret >= 2 && state->text[caret - 1] == U'\n' && state->text[caret - 2] == U'\r' ? 2 : 1;
        break;
    case VK_RIGHT:
        if (!shift && state->anchor != state->caret)
            caret = state->SelEnd();
        else if (caret < state->text.size())
            caret += state->text[caret] == U'\r' && caret + 1 < state->text.size() ? 2 : 1;
        break;
    case VK_HOME:
        caret = control ? 0 : starts[line];
        break;
    case VK_END:
        caret = control ? state->text.size() : LineEnd(state->text, starts, line);
        break;
    case VK_UP:
    case VK_DOWN: {
        if (!Multiline(hwnd))
            return;
        size_t column = caret - starts[line];
        size_t target = vk == VK_UP ? (line == 0 ? 0 : line - 1) : std::min(line + 1, starts.size() - 1);
        caret = std::min(starts[target] + column, LineEnd(state->text, starts, target));
        break;
    }
    case VK_DELETE:
        if (ReadOnly(hwnd))
            return;
        if (shift) {
            SendMessage(hwnd, WM_CUT, 0, 0);
            return;
        }
        if (state->SelStart() == state->SelEnd() && state->caret < state->text.size())
            state->anchor
                = state->caret + (state->text[state->caret] == U'\r' && state->caret + 1 < state->text.size() ? 2 : 1);
        ReplaceSelection(hwnd, state, U"", true);
        return;
    case VK_INSERT:
        if (control)
            CopySelection(hwnd, state);
        else if (shift)
            Paste(hwnd, state);
        return;
    default:
        return;
    }
    SetSelection(hwnd, state, shift ? state->anchor : caret, caret);
}

void SetText(HWND hwnd, EditState* state, LPCTSTR text)
{
    state->text = ZulToCodePoints(text);
    state->anchor = state->caret = 0;
    state->scrollX = 0;
    state->firstLine = 0;
    state->canUndo = false;
    Changed(hwnd, state, !Multiline(hwnd));
    state->modified = false;
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, EditState* state)
{
    switch (message) {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = wParam != 0 ? reinterpret_cast<HDC>(wParam) : BeginPaint(hwnd, &ps);
        Paint(hwnd, hdc, state);
        if (wParam == 0)
            EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(hwnd, reinterpret_cast<HDC>(wParam), state);
        return 0;
    case WM_SETTEXT:
        SetText(hwnd, state, reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (Multiline(hwnd) ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        state->focused = true;
        InvalidateRect(hwnd, nullptr, TRUE);
        ZulNotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state->focused = false;
        InvalidateRect(hwnd, nullptr, TRUE);
        ZulNotifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_CHAR:
    case WM_IME_CHAR:
        OnChar(hwnd, state, static_cast<char32_t>(wParam));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(hwnd, state, static_cast<UINT>(wParam));
        return 0;
    case WM_LBUTTONDOWN: {
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        size_t pos = CharFromPoint(hwnd, state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        SetSelection(hwnd, state, (wParam & MK_SHIFT) != 0 ? state->anchor : pos, pos);
        SetCapture(hwnd);
        state->selecting = true;
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state->selecting) {
            size_t pos
                = CharFromPoint(hwnd, state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            if (pos != state->caret)
                SetSelection(hwnd, state, state->anchor, pos);
        }
        return 0;
    case WM_LBUTTONUP:
        if (state->selecting) {
            state->selecting = false;
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        state->selecting = false;
        return 0;
    case WM_COPY:
        CopySelection(hwnd, state);
        return 0;
    case WM_CUT:
        if (!ReadOnly(hwnd) && state->passwordChar == 0) {
            CopySelection(hwnd, state);
            ReplaceSelection(hwnd, state, U"", false);
        }
        return 0;
    case WM_PASTE:
        Paste(hwnd, state);
        return 0;
    case WM_CLEAR:
        if (!ReadOnly(hwnd))
            ReplaceSelection(hwnd, state, U"", false);
        return 0;
    case EM_GETSEL: {
        DWORD start = static_cast<DWORD>(state->SelStart());
        DWORD end = static_cast<DWORD>(state->SelEnd());
        if (wParam != 0)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam != 0)
            *reinterpret_cast<DWORD*>(lParam) = end;
        return MAKELRESULT(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
    }
    case EM_SETSEL: {
        auto start = static_cast<long long>(static_cast<int>(wParam));
        auto end = static_cast<long long>(static_cast<int>(lParam));
        size_t size = state->text.size();
        if (start < 0) {
            SetSelection(hwnd, state, state->caret, state->caret);
            return 0;
        }
        size_t to = end < 0 ? size : std::min<size_t>(static_cast<size_t>(end), size);
        SetSelection(hwnd, state, std::min<size_t>(static_cast<size_t>(start), size), to);
        return 0;
    }
    case EM_REPLACESEL:
        if (wParam != 0)
            RememberUndo(state);
        ReplaceSelection(hwnd, state, ZulToCodePoints(reinterpret_cast<LPCTSTR>(lParam)), false);
        return 0;
    case EM_LIMITTEXT:
        state->limit = wParam == 0 ? kLargestLimit : static_cast<size_t>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state->limit);
    case EM_GETMODIFY:
        return state->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        state->modified = wParam != 0;
        return 0;
    case EM_SETREADONLY: {
        LONG style = GetWindowLong(hwnd, GWL_STYLE);
        SetWindowLong(hwnd, GWL_STYLE, wParam != 0 ? style | ES_READONLY : style & ~ES_READONLY);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case EM_SETPASSWORDCHAR:
        if (!Multiline(hwnd)) {
            state->passwordChar = static_cast<char32_t>(wParam);
            LONG style = GetWindowLong(hwnd, GWL_STYLE);
            SetWindowLong(hwnd, GWL_STYLE, wParam != 0 ? style | ES_PASSWORD : style & ~ES_PASSWORD);
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case EM_GETPASSWORDCHAR:
        return static_cast<LRESULT>(state->passwordChar);
    case EM_CANUNDO:
        return state->canUndo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO: {
        if (!state->canUndo)
            return FALSE;
        std::swap(state->text, state->undoText);
        std::swap(state->caret, state->undoCaret);
        state->caret = std::min(state->caret, state->text.size());
        state->anchor = state->caret;
        Changed(hwnd, state, true);
        return TRUE;
    }
    case EM_EMPTYUNDOBUFFER:
        state->canUndo = false;
        state->undoText.clear();
        return 0;
    case EM_GETLINECOUNT:
        return Multiline(hwnd) ? static_cast<LRESULT>(LineStarts(state->text).size()) : 1;
    case EM_GETFIRSTVISIBLELINE:
        return Multiline(hwnd) ? state->firstLine : 0;
    case EM_LINEINDEX: {
        auto starts = LineStarts(state->text);
        int line = static_cast<int>(wParam);
        if (line < 0)
            return static_cast<LRESULT>(starts[LineOf(starts, state->caret)]);
        return static_cast<size_t>(line) < starts.size() ? static_cast<LRESULT>(starts[static_cast<size_t>(line)]) : -1;
    }
    case EM_LINEFROMCHAR: {
        auto starts = LineStarts(state->text);
        int pos = static_cast<int>(wParam);
        return static_cast<LRESULT>(
            LineOf(starts, pos < 0 ? state->caret : std::min(static_cast<size_t>(pos), state->text.size())));
    }
    case EM_LINELENGTH: {
        auto starts = LineStarts(state->text);
        int pos = static_cast<int>(wParam);
        size_t line = LineOf(starts, pos < 0 ? state->caret : std::min(static_cast<size_t>(pos), state->text.size()));
        return static_cast<LRESULT>(LineEnd(state->text, starts, line) - starts[line]);
    }
    case EM_GETLINE: {
        // The first WORD of the buffer holds its size in bytes; no terminator is written.
        auto starts = LineStarts(state->text);
        size_t line = Multiline(hwnd) ? static_cast<size_t>(wParam) : 0;
        LPTSTR buffer = reinterpret_cast<LPTSTR>(lParam);
        if (buffer == nullptr || line >= starts.size())
            return 0;
        WORD room = 0;
        std::memcpy(&room, buffer, sizeof(room));
        std::string utf8
            = ZulToUtf8(state->text.substr(starts[line], LineEnd(state->text, starts, line) - starts[line]));
        size_t length = std::min<size_t>(utf8.size(), room);
        std::memcpy(buffer, utf8.data(), length);
        return static_cast<LRESULT>(length);
    }
    case EM_CHARFROMPOS: {
        size_t pos = CharFromPoint(hwnd, state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        auto starts = LineStarts(state->text);
        return MAKELRESULT(std::min<size_t>(pos, 0xFFFF), std::min<size_t>(LineOf(starts, pos), 0xFFFF));
    }
    case EM_POSFROMCHAR: {
        size_t pos = std::min(static_cast<size_t>(wParam), state->text.size());
        POINT pt = CaretPoint(hwnd, state, pos);
        return MAKELRESULT(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
    }
    case EM_SCROLLCARET:
        ScrollToCaret(hwnd, state);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case EM_SETMARGINS:
    case EM_SETTABSTOPS:
    case EM_FMTLINES:
        return TRUE;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK EditWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    EditState* state = ZulControlState<EditState>(hwnd);
    if (message == WM_NCCREATE) {
        auto* created = new EditState;
        auto* cs = reinterpret_cast<LPCREATESTRUCT>(lParam);
        if ((cs->style & ES_PASSWORD) != 0 && (cs->style & ES_MULTILINE) == 0)
            created->passwordChar = kBullet;
        created->text = ZulToCodePoints(cs->lpszName);
        SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(created));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (state == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = Dispatch(hwnd, message, wParam, lParam, state);
    // The window's values are gone by WM_NCDESTROY, so the state goes with WM_DESTROY.
    if (message == WM_DESTROY) {
        SetWindowLongPtr(hwnd, 0, 0);
        delete state;
    }
    return result;
}
