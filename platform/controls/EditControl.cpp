/*
 * Implements a text edit window, single-line or multi-line, over a string of code points. Dispatch
 * sends typing to OnChar and movement keys to OnKeyDown and handles the other messages in its own
 * cases; edits of the selection go through ReplaceSelection, which records undo, changes the text
 * and ends in Changed. Lines turns the text into display lines and caches them, and caret
 * movement, hit testing, scrolling and painting work from that list. Code that changes the text
 * has to raise the revision before anything asks for the lines again. Positions are indexes into
 * the code points; UTF-8 is made from them for measuring, drawing and handing text to others.
 */
#include "platform/controls/EditControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Clipboard.h"
#include "platform/user/GlobalMemory.h"
#include "platform/user/Input.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBars.h"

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

// A line as shown: its characters [start, end), and where the next line
// starts (after "\r\n" for a hard break, at END for a wrapped one).
struct EditLine {
    size_t start;
    size_t end;
    // For "ab\r\ncd" the first line is {0, 2, 4}. A wrapped line has end equal to next, as no
    // break characters lie between; the last line has them equal too.
    size_t next;
};

// The selection lies between anchor, which stays put while the selection is extended, and caret,
// which moves. Either may be the larger, so code that needs them in order uses SelStart and
// SelEnd.
struct EditState {
    // One element for each code point, so that an index cannot fall inside the UTF-8 bytes of a
    // character.
    std::u32string text;
    size_t anchor = 0;
    size_t caret = 0;
    size_t limit = kDefaultLimit;
    // Zero means that the text is shown as it is.
    char32_t passwordChar = 0;
    bool modified = false;
    bool focused = false;
    bool selecting = false;
    // A single level of undo: the text and caret from before the last recorded edit, which undo
    // swaps with the present ones.
    std::u32string undoText;
    size_t undoCaret = 0;
    bool canUndo = false;
    HFONT font = nullptr;
    // Counted in pixels, while firstLine counts display lines.
    int scrollX = 0;
    int firstLine = 0;
    // The caret shows at the end of a wrapped line rather than at the start
    // of the next, which is the same character position.
    bool caretAtLineEnd = false;
    // A dialog asks for the keys it may take: Enter then belongs to it.
    bool inDialog = false;
    // Changes with every edit of the text, for the cached line layout.
    unsigned revision = 0;
    // The lines last worked out, together with the inputs they came from; Lines rebuilds them when
    // one of those differs. The starting revision cannot match the state's 0, so the first call
    // builds them.
    struct Layout {
        unsigned revision = ~0u;
        int width = -1;
        HFONT font = nullptr;
        DWORD style = 0;
        std::vector<EditLine> lines;
    } layout;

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

// A multi-line edit that cannot scroll sideways wraps its lines.
bool WordWrap(DWORD style)
{
    return (style & ES_MULTILINE) != 0 && (style & (ES_AUTOHSCROLL | WS_HSCROLL)) == 0;
}

// Ideographs, kana, hangul and full-width forms: a line may break before or after any of them.
bool BreaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// A password gets one mask character for each character of the text, so indexes into the shown
// string and into the text agree.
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

// The extent of the first 1, 2, ... characters of TEXT.
std::vector<int> Advances(HDC hdc, const std::u32string& text)
{
    std::vector<int> advances;
    advances.reserve(text.size());
    std::string utf8 = ZulToUtf8(text);
    // One slot for each byte, and one more so that the array is not empty for empty text.
    std::vector<int> dx(utf8.size() + 1, 0);
    SIZE size = {};
    GetTextExtentExPoint(hdc, utf8.c_str(), static_cast<int>(utf8.size()), -1, nullptr, dx.data(), &size);
    // In "aé", three bytes long, the entries at 0 and 2 are kept, which gives one extent for each
    // character and lets callers index the result like the text.
    for (size_t i = 0; i < utf8.size(); ++i) {
        // The last byte of each character holds the extent up to its end.
        if (i + 1 == utf8.size() || (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) != 0x80)
            advances.push_back(dx[i]);
    }
    return advances;
}

// Breaks the paragraph [begin, end) into lines no wider than WIDTH: after
// spaces (which hang past the edge), before or after a CJK character, and
// inside a word too long for a line.
void WrapParagraph(HDC hdc, const std::u32string& text, size_t begin, size_t end, size_t next, int width,
    std::vector<EditLine>& lines)
{
    // With no width to wrap to, or an empty paragraph, there is a single line, so that a blank
    // line still shows and can hold the caret.
    if (width <= 0 || begin == end) {
        lines.push_back({begin, end, next});
        return;
    }
    std::vector<int> advances = Advances(hdc, text.substr(begin, end - begin));
    // Extents are measured once, from the paragraph's start; the width of a part is the difference
    // of two of them.
    auto extent = [&](size_t to) { return to == begin ? 0 : advances[to - 1 - begin]; };
    size_t pos = begin;
    while (true) {
        // FIT becomes the first character that no longer fits on the line starting at POS.
        size_t fit = pos;
        while (fit < end && extent(fit + 1) - extent(pos) <= width)
            ++fit;
        if (fit == end)
            break;
        size_t cut = pos;
        // With characters 10 pixels wide and a width of 30, "abc def" stops fitting at the space.
        // The space joins the first line, giving [0, 4) and [4, 7).
        if (text[fit] == U' ') {
            cut = fit;
            while (cut < end && text[cut] == U' ')
                ++cut;
        } else {
            // Otherwise looks back for the nearest place to break. At a width of 40, "ab cdef"
            // stops fitting at 'd' and is cut after the space, giving [0, 3) and [3, 7).
            for (size_t b = fit; b > pos; --b) {
                if (text[b - 1] == U' ' || text[b - 1] == U'\t' || BreaksAnywhere(text[b - 1])
                    || BreaksAnywhere(text[b])) {
                    cut = b;
                    break;
                }
            }
            // With no place to break, the word is cut where it stops fitting, but after one
            // character at least; otherwise a character wider than the line would keep the loop
            // from ending.
            if (cut == pos)
                cut = std::max(fit, pos + 1);
        }
        // Spaces that run to the paragraph's end leave nothing for a further line, so the rest
        // becomes the last one.
        if (cut >= end)
            break;
        lines.push_back({pos, cut, cut});
        pos = cut;
    }
    lines.push_back({pos, end, next});
}

int WrapWidth(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    return static_cast<int>(rc.right - rc.left) - 2 * kMargin;
}

// The display lines of the text, from the cache while nothing they depend on has changed. There is
// at least one, even for empty text, and LineOf and the callers that index the list rely on that.
// The reference is to the cache itself, so a rebuild changes what it refers to.
const std::vector<EditLine>& Lines(HWND hwnd, EditState* state)
{
    // Other style bits do not affect the layout, so they are left out of the cache key.
    DWORD style = Style(hwnd) & (ES_MULTILINE | ES_AUTOHSCROLL | WS_HSCROLL);
    // A width of 0 for text that does not wrap keeps a resize from discarding the cached lines.
    int width = WordWrap(style) ? WrapWidth(hwnd) : 0;
    EditState::Layout& layout = state->layout;
    if (layout.revision == state->revision && layout.width == width && layout.font == state->font
        && layout.style == style)
        return layout.lines;
    layout.revision = state->revision;
    layout.width = width;
    layout.font = state->font;
    layout.style = style;
    layout.lines.clear();
    const std::u32string& text = state->text;
    if ((style & ES_MULTILINE) == 0) {
        layout.lines.push_back({0, text.size(), text.size()});
        return layout.lines;
    }
    // Text is measured only for wrapping, so otherwise no device context is taken.
    HDC hdc = WordWrap(style) ? GetDC(hwnd) : nullptr;
    HGDIOBJ old = hdc != nullptr ? SelectObject(hdc, ZulControlFont(state->font)) : nullptr;
    size_t begin = 0;
    while (true) {
        // "ab\r\n" gives {0, 2, 4} and then {4, 4, 4}, the empty line after the break. A lone '\n'
        // breaks the line too, while a '\r' counts as part of a break just when '\n' follows it.
        size_t feed = text.find(U'\n', begin);
        size_t end = feed == std::u32string::npos ? text.size() : feed;
        size_t next = feed == std::u32string::npos ? text.size() : feed + 1;
        if (feed != std::u32string::npos && end > begin && text[end - 1] == U'\r')
            --end;
        if (hdc != nullptr)
            WrapParagraph(hdc, text, begin, end, next, width, layout.lines);
        else
            layout.lines.push_back({begin, end, next});
        if (feed == std::u32string::npos)
            break;
        begin = next;
    }
    if (hdc != nullptr) {
        SelectObject(hdc, old);
        ReleaseDC(hwnd, hdc);
    }
    return layout.lines;
}

// Finds the first line that starts after POS and steps one back. The first line starts at 0, so
// there is one to step back to. At a wrap, where one line's end is the next one's start, this
// gives the later line.
size_t LineOf(const std::vector<EditLine>& lines, size_t pos)
{
    auto after = std::upper_bound(
        lines.begin(), lines.end(), pos, [](size_t p, const EditLine& line) { return p < line.start; });
    return static_cast<size_t>(after - lines.begin()) - 1;
}

// The line the caret shows on.
size_t CaretLine(const std::vector<EditLine>& lines, const EditState* state)
{
    size_t line = LineOf(lines, state->caret);
    // The flag counts only where the line before is wrapped exactly at the caret. After a hard
    // break next lies beyond end, so the test fails and the caret shows on its own line.
    if (state->caretAtLineEnd && line > 0 && lines[line - 1].end == state->caret
        && lines[line - 1].next == state->caret)
        return line - 1;
    return line;
}

int VisibleLines(HWND hwnd, HDC hdc)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    // Counts whole lines, so 100 pixels at 16 a line make 6. The result is never below one, which
    // keeps paging and clamping working in a window too low for a line.
    return std::max(1, static_cast<int>(rc.bottom - rc.top) / std::max(1, LineHeight(hdc)));
}

int VisibleLines(HWND hwnd, EditState* state)
{
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
    int lines = VisibleLines(hwnd, hdc);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return lines;
}

// The width of the widest line.
int WidestLine(HWND hwnd, EditState* state)
{
    // The widths are not cached: a call measures all the lines, so its cost grows with the text.
    const std::vector<EditLine>& lines = Lines(hwnd, state);
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
    int widest = 0;
    for (const EditLine& line : lines)
        widest = std::max(widest, Width(hdc, Shown(state, state->text.substr(line.start, line.end - line.start))));
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return widest;
}

// The window's own bars, when it has them: the vertical one follows the
// lines, the horizontal one the pixels of the widest line.
void UpdateScrollBar(HWND hwnd, EditState* state)
{
    DWORD style = Style(hwnd);
    if ((style & ES_MULTILINE) != 0 && (style & WS_VSCROLL) != 0) {
        int count = static_cast<int>(Lines(hwnd, state).size());
        // With this page size the bar's last position is count minus page, the same limit as in
        // ScrollTo. SIF_DISABLENOSCROLL greys a bar that is not needed instead of hiding it, so
        // the client width, and with it the wrapping, stays put.
        SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, count - 1,
            static_cast<UINT>(VisibleLines(hwnd, state)), state->firstLine, 0};
        SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    }
    if ((style & WS_HSCROLL) != 0) {
        int width = std::max(1, WrapWidth(hwnd));
        // The range takes in the part now in view, as scrollX may lie beyond the widest line: a
        // width of 100 at scrollX 200 needs 0 to 299 even when the text is 250 wide.
        SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0,
            std::max(WidestLine(hwnd, state), state->scrollX + width) - 1, static_cast<UINT>(width), state->scrollX, 0};
        SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
    }
}

// Scrolls to FIRST, kept where the last line can still be seen; the lines moved.
int ScrollTo(HWND hwnd, EditState* state, int first)
{
    int count = static_cast<int>(Lines(hwnd, state).size());
    // With 20 lines and 6 visible, the largest first line allowed is 14. The distance returned is
    // taken after this clamp, so it is 0 when the view is already at the limit.
    int last = std::max(0, count - VisibleLines(hwnd, state));
    first = std::clamp(first, 0, last);
    int moved = first - state->firstLine;
    if (moved != 0) {
        state->firstLine = first;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    // Done even when nothing moved, since the number of lines or the page size may be what
    // changed.
    UpdateScrollBar(hwnd, state);
    return moved;
}

// Gives DefWindowProc the text to keep as the window's own. It is called directly because a
// WM_SETTEXT sent to the window would come back to SetText, which resets the caret and the undo
// record.
void SyncWindowText(HWND hwnd, const EditState* state)
{
    std::string utf8 = ZulToUtf8(state->text);
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(utf8.c_str()));
}

// The caret in view: single-line edits scroll sideways, multi-line ones by lines.
void ScrollToCaret(HWND hwnd, EditState* state)
{
    // Adjusts scrollX and firstLine without asking for a redraw; the callers invalidate the window
    // themselves.
    const std::vector<EditLine>& lines = Lines(hwnd, state);
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
    int width = WrapWidth(hwnd);
    size_t line = CaretLine(lines, state);
    size_t lineStart = lines[line].start;
    int x = Width(hdc, Shown(state, state->text.substr(lineStart, state->caret - lineStart)));
    // When the caret is past an edge, the text jumps far enough to bring it a third of the width
    // inside. With a width of 90 and scrollX 0, an x of 200 gives 200 - 90 + 30 = 140, and the
    // caret shows at 60.
    if (WordWrap(Style(hwnd)))
        state->scrollX = 0;
    else if (x < state->scrollX)
        state->scrollX = std::max(0, x - width / 3);
    else if (x > state->scrollX + width)
        state->scrollX = x - width + width / 3;
    int visible = VisibleLines(hwnd, hdc);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    if (Multiline(hwnd)) {
        if (static_cast<int>(line) < state->firstLine)
            state->firstLine = static_cast<int>(line);
        else if (static_cast<int>(line) >= state->firstLine + visible)
            state->firstLine = static_cast<int>(line) - visible + 1;
    }
    UpdateScrollBar(hwnd, state);
}

// The window's own text is brought up to date before the parent is told, so that a handler of
// EN_UPDATE or EN_CHANGE reads the new text. EN_UPDATE goes out before the redraw is requested and
// EN_CHANGE after it.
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

// Has to run before the text is touched. It overwrites the previous record.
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
        // A single-line edit keeps what comes before the first line break: "ab\r\ncd" inserts
        // "ab".
        auto cut = std::find_if(insert.begin(), insert.end(), [](char32_t c) { return c == U'\r' || c == U'\n'; });
        insert.erase(cut, insert.end());
    }
    // The case styles affect plain a to z and A to Z; accented and other letters stay as they are.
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
    // The limit binds what the user enters, not text inserted by EM_REPLACESEL. With a limit of 10
    // and 8 characters of which 3 are selected, 5 stay, so 5 of 7 new ones fit. Where the rest
    // already reaches the limit, none fit.
    if (byUser && kept + insert.size() > state->limit) {
        insert.resize(state->limit > kept ? state->limit - kept : 0);
        truncated = true;
    }
    if (truncated)
        ZulNotifyParent(hwnd, EN_MAXTEXT);
    // With nothing to insert or remove, the undo record, the modified flag and the parent are left
    // alone.
    if (insert.empty() && start == end)
        return false;
    RememberUndo(state);
    state->text.replace(start, end - start, insert);
    // Must come before Changed, which asks Lines for the new layout while scrolling to the caret.
    ++state->revision;
    state->caretAtLineEnd = false;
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
    // The clipboard takes movable global memory, and CF_TEXT ends with a zero byte, hence the
    // extra byte.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, utf8.size() + 1);
    if (block != nullptr) {
        std::memcpy(GlobalLock(block), utf8.c_str(), utf8.size() + 1);
        GlobalUnlock(block);
        // Once the call succeeds the block belongs to the system and must not be freed here; after
        // a failure it is still ours to free.
        if (SetClipboardData(CF_TEXT, block) == nullptr)
            GlobalFree(block);
    }
    CloseClipboard();
}

void Paste(HWND hwnd, EditState* state)
{
    if (ReadOnly(hwnd) || !OpenClipboard(hwnd))
        return;
    // The text is copied out while the clipboard is open, because the block belongs to the
    // clipboard and not to this control.
    std::u32string text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const char* data = static_cast<const char*>(GlobalLock(block))) {
            text = ZulToCodePoints(data);
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    // One character that is not a digit rejects the whole paste, so "12a" inserts nothing.
    if ((Style(hwnd) & ES_NUMBER) != 0
        && std::any_of(text.begin(), text.end(), [](char32_t c) { return c < U'0' || c > U'9'; }))
        return;
    ReplaceSelection(hwnd, state, text, true);
}

void SetSelection(HWND hwnd, EditState* state, size_t anchor, size_t caret, bool atLineEnd = false)
{
    // Positions beyond the text are cut to its end. Their order is kept, so the caret may come
    // before the anchor.
    state->anchor = std::min(anchor, state->text.size());
    state->caret = std::min(caret, state->text.size());
    state->caretAtLineEnd = atLineEnd;
    ScrollToCaret(hwnd, state);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// The character of LINE nearest to X (client coordinates).
size_t CharAtX(HDC hdc, EditState* state, const EditLine& line, int x)
{
    size_t best = line.start;
    // From client to text coordinates, taking out the margin and the scrolling that Paint puts in.
    int target = x - kMargin + state->scrollX;
    std::vector<int> advances = Advances(hdc, Shown(state, state->text.substr(line.start, line.end - line.start)));
    int previous = 0;
    for (size_t i = 0; i < advances.size(); ++i) {
        // A character is split at its middle. With characters 10 pixels wide, a target of 4 gives
        // the position before the first and 5 the one after it; beyond the last character the
        // result is the line's end.
        if (target < (previous + advances[i]) / 2)
            break;
        best = line.start + i + 1;
        previous = advances[i];
    }
    return best;
}

// The character nearest a client point; AT_LINE_END when it is the end of a wrapped line.
size_t CharFromPoint(HWND hwnd, EditState* state, int x, int y, bool* atLineEnd = nullptr)
{
    const std::vector<EditLine>& lines = Lines(hwnd, state);
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
    size_t line = 0;
    if (Multiline(hwnd)) {
        // Y can lie above the window during a drag, which counts as the first row shown. Below the
        // text, the last line is taken.
        int row = std::max(0, (y - kMargin) / std::max(1, LineHeight(hdc))) + state->firstLine;
        line = std::min(static_cast<size_t>(row), lines.size() - 1);
    }
    size_t best = CharAtX(hdc, state, lines[line], x);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    if (atLineEnd != nullptr)
        *atLineEnd = best == lines[line].end && lines[line].next == best && line + 1 < lines.size();
    return best;
}

// Where a character starts, in client coordinates, for a left-aligned edit.
POINT CaretPoint(HWND hwnd, EditState* state, size_t pos)
{
    const std::vector<EditLine>& lines = Lines(hwnd, state);
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
    // At a wrap this gives the start of the later line, even when the caret shows at the end of
    // the earlier one; OnKeyDown allows for that.
    size_t line = LineOf(lines, pos);
    int height = LineHeight(hdc);
    POINT pt = {kMargin - state->scrollX
            + Width(hdc, Shown(state, state->text.substr(lines[line].start, pos - lines[line].start))),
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
    // Set after ZulControlColor, so that grey wins over a text colour chosen during that call.
    if (!IsWindowEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    // Read back here so that the colour can be restored after a selected part has been drawn.
    COLORREF textColour = GetTextColor(hdc);
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state->font));
    int height = LineHeight(hdc);
    const std::vector<EditLine>& lines = Lines(hwnd, state);
    size_t caretLine = CaretLine(lines, state);
    bool showSelection = state->focused || (Style(hwnd) & ES_NOHIDESEL) != 0;
    size_t selStart = state->SelStart();
    size_t selEnd = state->SelEnd();
    size_t first = Multiline(hwnd) ? static_cast<size_t>(state->firstLine) : 0;
    SetBkMode(hdc, TRANSPARENT);
    for (size_t line = first; line < lines.size(); ++line) {
        int top = kMargin + static_cast<int>(line - first) * height;
        if (top > rc.bottom)
            break;
        // A single line is centred in the height, or starts at the top edge when it is taller than
        // the window.
        if (!Multiline(hwnd))
            top = std::max(0, static_cast<int>(rc.bottom - height) / 2);
        size_t begin = lines[line].start;
        size_t end = lines[line].end;
        std::u32string shown = Shown(state, state->text.substr(begin, end - begin));
        int x = kMargin - state->scrollX;
        DWORD align = Style(hwnd) & (ES_CENTER | ES_RIGHT);
        // Centred and right-aligned text does not use scrollX. With room for 100 pixels and text
        // 40 wide, right alignment starts at 62 and centring at 32.
        if (align != 0) {
            int width = Width(hdc, shown);
            int room = static_cast<int>(rc.right) - 2 * kMargin;
            x = kMargin + (align == ES_RIGHT ? room - width : (room - width) / 2);
        }
        std::string utf8 = ZulToUtf8(shown);
        TextOut(hdc, x, top, utf8.c_str(), static_cast<int>(utf8.size()));
        // The part of the selection that falls in this line; FROM is not below TO when there is
        // none.
        size_t from = std::max(selStart, begin);
        size_t to = std::min(selEnd, end);
        if (showSelection && from < to) {
            int left = x + Width(hdc, shown.substr(0, from - begin));
            int right = x + Width(hdc, shown.substr(0, to - begin));
            RECT band = {left, top, right, top + height};
            FillRect(hdc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            // The selected part is drawn a second time, over the highlight band and in the
            // highlight's text colour.
            std::string part = ZulToUtf8(shown.substr(from - begin, to - from));
            TextOut(hdc, left, top, part.c_str(), static_cast<int>(part.size()));
            SetTextColor(hdc, textColour);
        }
        if (state->focused && line == caretLine) {
            // The caret is painted as an inverted column one pixel wide, so moving it takes a
            // redraw of the window.
            int caretX = x + Width(hdc, shown.substr(0, state->caret - begin));
            RECT caret = {caretX, top, caretX + 1, top + height};
            InvertRect(hdc, &caret);
        }
        if (!Multiline(hwnd))
            break;
    }
    SelectObject(hdc, oldFont);
}

// Control with a letter arrives as the letter's place in the alphabet: 0x01 for A, 0x03 for C,
// 0x16 for V, 0x18 for X and 0x1A for Z. They are handled before the general read-only test, as
// selecting and copying are allowed in a read-only edit.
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
        // CopySelection refuses a password, so a cut would merely delete the text; neither is
        // done.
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
        // With nothing selected, Backspace selects the character before the caret and then deletes
        // that selection, taking "\r\n" as one. At the start of the text the selection stays empty
        // and ReplaceSelection does nothing.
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
        // In a dialog, Enter without ES_WANTRETURN is the default button's;
        // Ctrl+Enter still breaks the line.
        bool wanted = c == U'\n' || (Style(hwnd) & ES_WANTRETURN) != 0 || !state->inDialog;
        if (Multiline(hwnd) && wanted)
            ReplaceSelection(hwnd, state, U"\r\n", true);
        return;
    }
    // Other control characters, Escape among them, are dropped; a tab is text in a multi-line
    // edit.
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
    const std::vector<EditLine>& lines = Lines(hwnd, state);
    size_t line = CaretLine(lines, state);
    size_t caret = state->caret;
    bool atLineEnd = false;
    switch (vk) {
    case VK_LEFT:
        // Without Shift, an arrow key first collapses a selection to the edge it points at, and
        // does not move a further character.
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
        caret = control ? 0 : lines[line].start;
        break;
    case VK_END:
        caret = control ? state->text.size() : lines[line].end;
        // The end of a wrapped line is the same position as the start of the next one, so the flag
        // is what keeps the caret on this line.
        atLineEnd = !control && lines[line].next == caret && line + 1 < lines.size();
        break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
        if (!Multiline(hwnd))
            return;
        int step = vk == VK_UP || vk == VK_DOWN ? 1 : VisibleLines(hwnd, state);
        int forward = vk == VK_DOWN || vk == VK_NEXT ? step : -step;
        size_t target = static_cast<size_t>(
            std::clamp(static_cast<int>(line) + forward, 0, static_cast<int>(lines.size()) - 1));
        // The same place across, on the line above or below.
        int x = CaretPoint(hwnd, state, state->caret).x;
        // In this case CaretPoint has given the start of the next line, so x is measured again, at
        // the end of the line on which the caret shows.
        if (state->caretAtLineEnd && line != LineOf(lines, state->caret)) {
            HDC hdc = GetDC(hwnd);
            HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
            x = kMargin - state->scrollX
                + Width(hdc, Shown(state, state->text.substr(lines[line].start, lines[line].end - lines[line].start)));
            SelectObject(hdc, old);
            ReleaseDC(hwnd, hdc);
        }
        HDC hdc = GetDC(hwnd);
        HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
        caret = CharAtX(hdc, state, lines[target], x);
        SelectObject(hdc, old);
        ReleaseDC(hwnd, hdc);
        atLineEnd = caret == lines[target].end && lines[target].next == caret && target + 1 < lines.size();
        // The page keys scroll the view as far as they move the caret, so the caret keeps its row
        // where the limits allow. SetSelection then makes sure that it can be seen.
        if (vk == VK_PRIOR || vk == VK_NEXT)
            ScrollTo(hwnd, state, state->firstLine + forward);
        break;
    }
    case VK_DELETE:
        if (ReadOnly(hwnd))
            return;
        if (shift) {
            SendMessage(hwnd, WM_CUT, 0, 0);
            return;
        }
        // Like Backspace, but selects the character after the caret, again with "\r\n" as one.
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
    // Keeping the anchor extends the selection; moving it along with the caret clears it.
    SetSelection(hwnd, state, shift ? state->anchor : caret, caret, atLineEnd);
}

void SetText(HWND hwnd, EditState* state, LPCTSTR text)
{
    state->text = ZulToCodePoints(text);
    ++state->revision;
    state->caretAtLineEnd = false;
    state->anchor = state->caret = 0;
    state->scrollX = 0;
    state->firstLine = 0;
    state->canUndo = false;
    // EN_CHANGE is sent for a single-line edit but not for a multi-line one; EN_UPDATE is sent for
    // both.
    Changed(hwnd, state, !Multiline(hwnd));
    // Changed has just set the flag, so it is cleared afterwards: text set by message does not
    // count as modified.
    state->modified = false;
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, EditState* state)
{
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<LPCREATESTRUCT>(lParam);
        // ES_PASSWORD has no effect together with ES_MULTILINE.
        if ((cs->style & ES_PASSWORD) != 0 && (cs->style & ES_MULTILINE) == 0)
            state->passwordChar = kBullet;
        // DefWindowProc gets this message next and takes the window's name from it, so no
        // SyncWindowText is needed.
        state->text = ZulToCodePoints(cs->lpszName);
        break;
    }
    case WM_CREATE:
        UpdateScrollBar(hwnd, state);
        break;
    case WM_SETTEXT:
        SetText(hwnd, state, reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        UpdateScrollBar(hwnd, state);
        if (LOWORD(lParam) != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg != nullptr)
            state->inDialog = true;
        if (!Multiline(hwnd))
            return code;
        // Enter and Escape stay the dialog's, unless the edit keeps Enter
        // (ES_WANTRETURN) or Control makes it a line break.
        bool dialogKey = msg != nullptr && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)
            && ((msg->wParam == VK_RETURN && (Style(hwnd) & ES_WANTRETURN) == 0 && GetKeyState(VK_CONTROL) >= 0)
                || msg->wParam == VK_ESCAPE);
        return dialogKey ? code : code | DLGC_WANTALLKEYS;
    }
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
        bool atLineEnd = false;
        size_t pos = CharFromPoint(
            hwnd, state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), &atLineEnd);
        SetSelection(hwnd, state, (wParam & MK_SHIFT) != 0 ? state->anchor : pos, pos, atLineEnd);
        // The capture keeps mouse messages coming while the pointer is dragged outside the window.
        SetCapture(hwnd);
        state->selecting = true;
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state->selecting) {
            bool atLineEnd = false;
            size_t pos = CharFromPoint(
                hwnd, state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), &atLineEnd);
            if (pos != state->caret || atLineEnd != state->caretAtLineEnd)
                SetSelection(hwnd, state, state->anchor, pos, atLineEnd);
        }
        return 0;
    case WM_LBUTTONUP:
        if (state->selecting) {
            // Cleared first, because ReleaseCapture itself brings a WM_CAPTURECHANGED.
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
        // The result has 16 bits for each end, so larger positions are capped at 65535; the
        // pointers receive the full values.
        return MAKELRESULT(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
    }
    case EM_SETSEL: {
        // Narrowing to int first makes -1 negative even where it arrives as 0xFFFFFFFF in a wider
        // parameter.
        auto start = static_cast<long long>(static_cast<int>(wParam));
        auto end = static_cast<long long>(static_cast<int>(lParam));
        size_t size = state->text.size();
        // A negative start drops the selection at the caret. A negative end means the end of the
        // text, so 0 and -1 select everything.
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
        // A new limit applies to later input and does not shorten text that is already there.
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
            // The style bit is kept in step with the character, and a zero character clears it and
            // shows the text.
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
        // Swapped rather than copied, so the present text becomes the record and a second undo
        // brings it back.
        std::swap(state->text, state->undoText);
        ++state->revision;
        state->caretAtLineEnd = false;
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
        return Multiline(hwnd) ? static_cast<LRESULT>(Lines(hwnd, state).size()) : 1;
    case EM_GETFIRSTVISIBLELINE:
        return Multiline(hwnd) ? state->firstLine : 0;
    case EM_LINEINDEX: {
        const std::vector<EditLine>& lines = Lines(hwnd, state);
        int line = static_cast<int>(wParam);
        // A negative index asks for the line of the caret. One past the last line gives -1.
        if (line < 0)
            return static_cast<LRESULT>(lines[CaretLine(lines, state)].start);
        return static_cast<size_t>(line) < lines.size() ? static_cast<LRESULT>(lines[static_cast<size_t>(line)].start)
                                                        : -1;
    }
    case EM_LINEFROMCHAR: {
        const std::vector<EditLine>& lines = Lines(hwnd, state);
        int pos = static_cast<int>(wParam);
        if (pos < 0)
            return static_cast<LRESULT>(CaretLine(lines, state));
        return static_cast<LRESULT>(LineOf(lines, std::min(static_cast<size_t>(pos), state->text.size())));
    }
    case EM_LINELENGTH: {
        const std::vector<EditLine>& lines = Lines(hwnd, state);
        int pos = static_cast<int>(wParam);
        // The argument is a character position, not a line number, and the result counts
        // characters without the line break.
        size_t line = pos < 0 ? CaretLine(lines, state)
                              : LineOf(lines, std::min(static_cast<size_t>(pos), state->text.size()));
        return static_cast<LRESULT>(lines[line].end - lines[line].start);
    }
    case EM_GETLINE: {
        // The first WORD of the buffer holds its size in bytes; no terminator is written.
        const std::vector<EditLine>& lines = Lines(hwnd, state);
        size_t line = Multiline(hwnd) ? static_cast<size_t>(wParam) : 0;
        LPTSTR buffer = reinterpret_cast<LPTSTR>(lParam);
        if (buffer == nullptr || line >= lines.size())
            return 0;
        WORD room = 0;
        // Copied by bytes, since a character buffer need not be aligned for a WORD.
        std::memcpy(&room, buffer, sizeof(room));
        std::string utf8 = ZulToUtf8(state->text.substr(lines[line].start, lines[line].end - lines[line].start));
        // With room for 2 bytes, "aé" is cut from 3 bytes to 2 and then to 1, so that half a
        // character is not returned.
        size_t length = std::min<size_t>(utf8.size(), room);
        // Whole characters only.
        while (length > 0 && length < utf8.size() && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
            --length;
        std::memcpy(buffer, utf8.data(), length);
        return static_cast<LRESULT>(length);
    }
    case EM_CHARFROMPOS: {
        size_t pos = CharFromPoint(hwnd, state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        const std::vector<EditLine>& lines = Lines(hwnd, state);
        return MAKELRESULT(std::min<size_t>(pos, 0xFFFF), std::min<size_t>(LineOf(lines, pos), 0xFFFF));
    }
    case EM_POSFROMCHAR: {
        size_t pos = std::min(static_cast<size_t>(wParam), state->text.size());
        POINT pt = CaretPoint(hwnd, state, pos);
        // A character scrolled out of view can have negative coordinates; they survive in the
        // 16-bit halves when the caller reads those as signed.
        return MAKELRESULT(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
    }
    case EM_SCROLLCARET:
        ScrollToCaret(hwnd, state);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case EM_SCROLL: {
        if (!Multiline(hwnd))
            return FALSE;
        int page = VisibleLines(hwnd, state);
        int lines = wParam == SB_LINEUP ? -1 : wParam == SB_LINEDOWN ? 1 : wParam == SB_PAGEUP ? -page
            : wParam == SB_PAGEDOWN                                          ? page
                                                                             : 0;
        if (lines == 0)
            return FALSE;
        int moved = ScrollTo(hwnd, state, state->firstLine + lines);
        return MAKELRESULT(static_cast<WORD>(static_cast<short>(moved)), TRUE);
    }
    case EM_LINESCROLL:
        if (!Multiline(hwnd))
            return FALSE;
        // The sideways amount is counted in average character widths. Wrapped text has nothing to
        // scroll sideways.
        if (wParam != 0 && !WordWrap(Style(hwnd))) {
            HDC hdc = GetDC(hwnd);
            HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
            TEXTMETRIC tm = {};
            GetTextMetrics(hdc, &tm);
            SelectObject(hdc, old);
            ReleaseDC(hwnd, hdc);
            state->scrollX = std::max(0, state->scrollX + static_cast<int>(wParam) * tm.tmAveCharWidth);
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        ScrollTo(hwnd, state, state->firstLine + static_cast<int>(lParam));
        return TRUE;
    case WM_VSCROLL: {
        if (!Multiline(hwnd))
            return 0;
        int page = VisibleLines(hwnd, state);
        int first = state->firstLine;
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            --first;
            break;
        case SB_LINEDOWN:
            ++first;
            break;
        case SB_PAGEUP:
            first -= page;
            break;
        case SB_PAGEDOWN:
            first += page;
            break;
        case SB_TOP:
            first = 0;
            break;
        case SB_BOTTOM:
            // Beyond the last position allowed; ScrollTo cuts it back.
            first = static_cast<int>(Lines(hwnd, state).size());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The message has just 16 bits for the thumb's position, so the full value is asked
            // for, and the short one serves when that fails.
            SCROLLINFO info = {sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
            first = GetScrollInfo(hwnd, SB_VERT, &info) ? info.nTrackPos : static_cast<short>(HIWORD(wParam));
            break;
        }
        default:
            return 0;
        }
        // The parent hears of a scroll only when the view really moved.
        if (ScrollTo(hwnd, state, first) != 0)
            ZulNotifyParent(hwnd, EN_VSCROLL);
        return 0;
    }
    case WM_HSCROLL: {
        if (WordWrap(Style(hwnd)))
            return 0;
        HDC hdc = GetDC(hwnd);
        HGDIOBJ old = SelectObject(hdc, ZulControlFont(state->font));
        TEXTMETRIC tm = {};
        GetTextMetrics(hdc, &tm);
        SelectObject(hdc, old);
        ReleaseDC(hwnd, hdc);
        int width = std::max(1, WrapWidth(hwnd));
        int x = state->scrollX;
        switch (LOWORD(wParam)) {
        case SB_LINELEFT:
            x -= tm.tmAveCharWidth;
            break;
        case SB_LINERIGHT:
            x += tm.tmAveCharWidth;
            break;
        case SB_PAGELEFT:
            x -= width;
            break;
        case SB_PAGERIGHT:
            x += width;
            break;
        case SB_LEFT:
            x = 0;
            break;
        case SB_RIGHT:
            x = WidestLine(hwnd, state);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info = {sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
            x = GetScrollInfo(hwnd, SB_HORZ, &info) ? info.nTrackPos : static_cast<short>(HIWORD(wParam));
            break;
        }
        default:
            return 0;
        }
        // Stops where the widest line's end reaches the right edge: text 250 wide in a width of
        // 100 scrolls to 150 at most, and narrower text not at all.
        x = std::clamp(x, 0, std::max(0, WidestLine(hwnd, state) - width));
        if (x != state->scrollX) {
            state->scrollX = x;
            InvalidateRect(hwnd, nullptr, TRUE);
            ZulNotifyParent(hwnd, EN_HSCROLL);
        }
        UpdateScrollBar(hwnd, state);
        return 0;
    }
    case WM_SIZE:
        if (Multiline(hwnd)) {
            // A new size can change both the wrapping and the number of lines in view, so the same
            // first line is passed through ScrollTo to be clamped again and to refresh the bars.
            ScrollTo(hwnd, state, state->firstLine);
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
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
    // The lambda turns the state reference into the pointer that Paint takes; Paint needs it
    // writable because Lines may rebuild the cached layout.
    return ZulControlProc<EditState>(
        hwnd, message, wParam, lParam, [](HWND window, HDC hdc, EditState& state) { Paint(window, hdc, &state); },
        Dispatch);
}
