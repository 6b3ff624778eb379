/*
 * Runs a list box, either as a control of its own or as the list of a combo box. Rows, selection
 * and scroll position live in ListState, which Dispatch changes and Paint draws from the top row
 * down. A user's choice normally goes through UserSelect, which scrolls, redraws and then sends
 * LBN_SELCHANGE; a dropped combo list instead follows the mouse and reports the end of the choice
 * to the combo. Changes made by LB_ messages send no LBN_SELCHANGE. For a combo's list,
 * notifications go to the combo, and owner-draw messages go to the combo's parent under the
 * combo's id.
 */
#include "platform/controls/ListBoxControl.h"

#include "platform/controls/ControlFontMetrics.h"
#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/OwnerDrawItems.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnerDraw.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBars.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct ListItem {
    std::string text;
    // The program's own value for the row. In a list without strings it is what LB_ADDSTRING or
    // LB_INSERTSTRING passed in place of text.
    ULONG_PTR data = 0;
    // Counts in multiple-selection lists. A single-selection list goes by ListState::current and
    // leaves this alone when the user chooses.
    bool selected = false;
    // Used with LBS_OWNERDRAWVARIABLE; other lists share ListState::itemHeight.
    UINT height = 0;
};

struct ListState {
    std::vector<ListItem> items;
    // The chosen row of a single-selection list, or LB_ERR for none. Insertions and deletions
    // shift it so that it stays on the same row.
    int current = LB_ERR;
    // The row that keys move from and that shows the focus in a multiple-selection list.
    int caret = 0;
    // The fixed end of a Shift range. Choosing a row without Shift moves it.
    int anchor = 0;
    // Index of the first row shown. Scrolling is by whole rows, so this row starts at y 0.
    int top = 0;
    UINT itemHeight = 0;
    HFONT font = nullptr;
    bool focused = false;
    bool tracking = false;
    // Set for the list of a combo box, which hears from it instead of the parent.
    HWND combo = nullptr;
    // Made with a vertical bar, which the window system takes away while no
    // rows are hidden.
    bool scrollBar = false;
};

bool Multiple(HWND hwnd)
{
    return (ZulControlStyle(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

bool OwnerDraw(HWND hwnd)
{
    return (ZulControlStyle(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

bool HasStrings(HWND hwnd)
{
    // An owner-drawn list keeps text if LBS_HASSTRINGS asks for it; otherwise the lParam of an
    // insertion is plain data and must not be read as a string.
    return !OwnerDraw(hwnd) || (ZulControlStyle(hwnd) & LBS_HASSTRINGS) != 0;
}

// Who gets the owner-draw messages. The application deals with the combo box and not with the list
// inside it, so a combo's list goes one level further up.
HWND Owner(HWND hwnd, const ListState* state)
{
    return state->combo != nullptr ? GetParent(state->combo) : GetParent(hwnd);
}

UINT OwnerId(HWND hwnd, const ListState* state)
{
    return static_cast<UINT>(GetDlgCtrlID(state->combo != nullptr ? state->combo : hwnd));
}

void Notify(HWND hwnd, const ListState* state, UINT code)
{
    // The combo hears from its list whether or not LBS_NOTIFY is set.
    if (state->combo != nullptr) {
        SendMessage(state->combo, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
        return;
    }
    // Without LBS_NOTIFY the parent hears nothing, apart from the out-of-space code, which is
    // passed on regardless.
    if ((ZulControlStyle(hwnd) & LBS_NOTIFY) != 0 || code == static_cast<UINT>(LBN_ERRSPACE))
        ZulNotifyParent(hwnd, code);
}

UINT FontHeight(HWND hwnd, const ListState* state)
{
    // At least 1, so a row height taken from the font cannot be zero.
    return static_cast<UINT>(std::max<LONG>(1, ZulControlTextMetrics(hwnd, state->font).tmHeight));
}

// Asks the owner for a row's height, offering the font height and the client width as starting
// values. An answer of zero is raised to 1.
UINT Measure(HWND hwnd, ListState* state, int index, ULONG_PTR data)
{
    MEASUREITEMSTRUCT mis = {static_cast<UINT>(state->combo != nullptr ? ODT_COMBOBOX : ODT_LISTBOX),
        OwnerId(hwnd, state), static_cast<UINT>(index), 0, FontHeight(hwnd, state), data};
    RECT rc;
    GetClientRect(hwnd, &rc);
    mis.itemWidth = static_cast<UINT>(rc.right);
    return std::max<UINT>(1, ZulMeasureOwnerItem(Owner(hwnd, state), mis));
}

UINT HeightOf(HWND hwnd, const ListState* state, int index)
{
    // An index outside the list falls back to the common height. LB_GETITEMHEIGHT relies on this,
    // since it passes its index unchecked.
    if ((ZulControlStyle(hwnd) & LBS_OWNERDRAWVARIABLE) != 0 && index >= 0 && index < static_cast<int>(state->items.size()))
        return state->items[static_cast<size_t>(index)].height;
    return state->itemHeight;
}

// Gives client coordinates relative to the top row, so rows scrolled off above get negative ones.
RECT ItemRect(HWND hwnd, const ListState* state, int index)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int y = 0;
    // Items of one height need no walk (and no style read per item: a paint
    // asks for every shown item's rectangle).
    if ((ZulControlStyle(hwnd) & LBS_OWNERDRAWVARIABLE) == 0) {
        // With top 5 and height 16, row 7 spans 32 to 48 and row 4 spans -16 to 0.
        y = (index - state->top) * static_cast<int>(state->itemHeight);
        return {0, y, rc.right, y + static_cast<int>(state->itemHeight)};
    }
    // Rows of differing height have to be summed: downwards from the top row, or backwards for a
    // row above it.
    if (index >= state->top)
        for (int i = state->top; i < index; ++i)
            y += static_cast<int>(HeightOf(hwnd, state, i));
    else
        for (int i = index; i < state->top; ++i)
            y -= static_cast<int>(HeightOf(hwnd, state, i));
    return {0, y, rc.right, y + static_cast<int>(HeightOf(hwnd, state, index))};
}

// Walks down from the top row until one ends below y. A y above the window, or below the last row,
// gives LB_ERR.
int ItemFromPoint(HWND hwnd, const ListState* state, int y)
{
    int top = 0;
    for (int i = state->top; i < static_cast<int>(state->items.size()); ++i) {
        int bottom = top + static_cast<int>(HeightOf(hwnd, state, i));
        if (y < bottom)
            return y < top ? LB_ERR : i;
        top = bottom;
    }
    return LB_ERR;
}

// Counts rows that fit completely: a client height of 50 with rows of 16 gives 3, and the cut-off
// fourth is left out. The answer is at least 1, so a window lower than one row still has a page
// size.
int VisibleCount(HWND hwnd, const ListState* state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int count = 0;
    int y = 0;
    for (int i = state->top; i < static_cast<int>(state->items.size()); ++i) {
        y += static_cast<int>(HeightOf(hwnd, state, i));
        if (y > rc.bottom)
            break;
        ++count;
    }
    return std::max(1, count);
}

// Scrolls as little as needed. With three rows shown from 0, asking for row 5 moves top to 3, so
// the row comes in at the bottom. The count is taken anew at each step because row heights can
// differ. Callers redraw afterwards.
void EnsureVisible(HWND hwnd, ListState* state, int index)
{
    if (index < 0)
        return;
    if (index < state->top)
        state->top = index;
    else
        while (index >= state->top + VisibleCount(hwnd, state) && state->top < index)
            ++state->top;
}

// The dropped list of a drop-down combo, which tracks the mouse for the combo.
bool DroppedList(HWND hwnd, const ListState* state)
{
    // The list of a drop-down combo is not a child window, which tells it from a list that stays
    // open inside its combo.
    return state->combo != nullptr && (ZulControlStyle(hwnd) & WS_CHILD) == 0;
}

bool IsSelected(HWND hwnd, const ListState* state, int index)
{
    if (Multiple(hwnd))
        return state->items[static_cast<size_t>(index)].selected;
    return index == state->current;
}

// Draws one row, or lets the owner do it. A selected row leaves the highlight text color set in
// the device context, and the caller has to put it back.
void DrawItem(HWND hwnd, HDC hdc, ListState* state, int index, UINT action)
{
    RECT rc = ItemRect(hwnd, state, index);
    bool selected = IsSelected(hwnd, state, index);
    // The focus mark follows the caret where several rows can be selected, since the caret can
    // rest on a row that is not selected.
    bool focus = state->focused && index == (Multiple(hwnd) ? state->caret : state->current);
    if (OwnerDraw(hwnd)) {
        const ListItem& item = state->items[static_cast<size_t>(index)];
        DRAWITEMSTRUCT dis = {static_cast<UINT>(state->combo != nullptr ? ODT_COMBOBOX : ODT_LISTBOX),
            OwnerId(hwnd, state), static_cast<UINT>(index), action,
            (selected ? ODS_SELECTED : 0u) | (focus ? ODS_FOCUS : 0u) | (IsWindowEnabled(hwnd) ? 0u : ODS_DISABLED),
            state->combo != nullptr ? state->combo : hwnd, hdc, rc, item.data};
        ZulDrawOwnerItem(Owner(hwnd, state), dis);
        return;
    }
    if (selected) {
        FillRect(hdc, &rc, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    const std::string& text = state->items[static_cast<size_t>(index)].text;
    TextOut(hdc, rc.left + 2, rc.top, text.c_str(), static_cast<int>(text.size()));
    if (focus)
        DrawFocusRect(hdc, &rc);
}

void Paint(HWND hwnd, HDC hdc, ListState* state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    HBRUSH brush = ZulControlColor(hwnd, hdc, WM_CTLCOLORLISTBOX, state->combo);
    FillRect(hdc, &rc, brush);
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state->font));
    SetBkMode(hdc, TRANSPARENT);
    if (!IsWindowEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    // Read after ZulControlColor and the gray for a disabled list have had their effect. The loop
    // returns to this color after each row, or a highlighted row would color the ones below it.
    COLORREF text = GetTextColor(hdc);
    for (int i = state->top; i < static_cast<int>(state->items.size()); ++i) {
        RECT item = ItemRect(hwnd, state, i);
        // The test is on the row's top edge, so a row cut off by the bottom of the window is still
        // drawn.
        if (item.top >= rc.bottom)
            break;
        DrawItem(hwnd, hdc, state, i, ODA_DRAWENTIRE);
        SetTextColor(hdc, text);
    }
    SelectObject(hdc, oldFont);
}

// The bar shows where the shown rows lie among all, however they moved.
void SyncScrollBar(HWND hwnd, const ListState* state)
{
    if (!state->scrollBar)
        return;
    const DWORD style = ZulControlStyle(hwnd);
    // Measured in rows, not pixels: 100 rows with 10 shown give a range of 0 to 99 and a page of
    // 10, so the thumb stops at 90, the last position that fills the window.
    SCROLLINFO info = {sizeof(SCROLLINFO),
        SIF_RANGE | SIF_PAGE | SIF_POS | ((style & LBS_DISABLENOSCROLL) != 0 ? SIF_DISABLENOSCROLL : 0u), 0,
        std::max(0, static_cast<int>(state->items.size()) - 1), static_cast<UINT>(VisibleCount(hwnd, state)),
        state->top, 0};
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

void Redraw(HWND hwnd, const ListState* state)
{
    // While LBS_NOREDRAW is set the scroll bar is left as it is too; WM_SETREDRAW brings both up
    // to date when it clears the bit.
    if ((ZulControlStyle(hwnd) & LBS_NOREDRAW) != 0)
        return;
    SyncScrollBar(hwnd, state);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void ScrollTo(HWND hwnd, ListState* state, int top)
{
    const int count = static_cast<int>(state->items.size());
    // Keeps the window filled where it can: with eight rows and three counted as visible, a
    // request for 7 becomes 5, and one for -3 becomes 0.
    state->top = std::clamp(top, 0, std::max(0, count - VisibleCount(hwnd, state)));
    Redraw(hwnd, state);
}

// Returns the index the row really got, which in a sorted list need not be the one asked for.
int Insert(HWND hwnd, ListState* state, int index, LPARAM lParam, bool sorted)
{
    ListItem item;
    if (HasStrings(hwnd))
        item.text = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
    else
        item.data = static_cast<ULONG_PTR>(lParam);
    int count = static_cast<int>(state->items.size());
    // A negative or too large index appends; LB_ADDSTRING passes -1 for this.
    if (index < 0 || index > count)
        index = count;
    if (sorted && HasStrings(hwnd)) {
        // Finds the first row that sorts after the new text, ignoring case, so equal texts keep
        // their order of arrival: adding b to a, B, c gives index 2. The search needs the existing
        // rows to be in this order already.
        auto at = std::upper_bound(
            state->items.begin(), state->items.end(), item.text, [](const std::string& text, const ListItem& other) {
                return strcasecmp(text.c_str(), other.text.c_str()) < 0;
            });
        index = static_cast<int>(at - state->items.begin());
    }
    // Measured before the row is in the list, so the owner is given the index the row is about to
    // take.
    if ((ZulControlStyle(hwnd) & LBS_OWNERDRAWVARIABLE) != 0)
        item.height = Measure(hwnd, state, index, item.data);
    state->items.insert(state->items.begin() + index, item);
    // A selected row at or below the insertion point moves down: with row 2 selected, inserting at
    // 1 makes it 3. LB_ERR is less than a valid index and stays as it is.
    if (state->current >= index)
        ++state->current;
    Redraw(hwnd, state);
    return index;
}

// Tells the owner of an owner-drawn list that a row is going, so it can release what the data
// refers to. It must run while the row is still in the vector, as it reads the data from there.
void DeleteItemData(HWND hwnd, ListState* state, int index)
{
    if (!OwnerDraw(hwnd))
        return;
    DELETEITEMSTRUCT dis = {static_cast<UINT>(state->combo != nullptr ? ODT_COMBOBOX : ODT_LISTBOX),
        OwnerId(hwnd, state), static_cast<UINT>(index), state->combo != nullptr ? state->combo : hwnd,
        state->items[static_cast<size_t>(index)].data};
    if (HWND owner = Owner(hwnd, state))
        SendMessage(owner, WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

int Find(const ListState* state, int after, LPCTSTR text, bool exact)
{
    int count = static_cast<int>(state->items.size());
    if (count == 0 || text == nullptr)
        return LB_ERR;
    size_t length = std::strlen(text);
    // The search begins after this row and wraps around: with four rows and a start of 2 it tries
    // 3, 0, 1 and then 2 itself. A start of -1, or one out of range, begins at row 0.
    int start = after < -1 || after >= count ? -1 : after;
    for (int n = 1; n <= count; ++n) {
        int i = (start + n) % count;
        const std::string& item = state->items[static_cast<size_t>(i)].text;
        if (exact ? strcasecmp(item.c_str(), text) == 0 : strncasecmp(item.c_str(), text, length) == 0)
            return i;
    }
    return LB_ERR;
}

bool Valid(const ListState* state, int index)
{
    return index >= 0 && index < static_cast<int>(state->items.size());
}

// A choice by the user: the selection moves and LBN_SELCHANGE follows.
void UserSelect(HWND hwnd, ListState* state, int index, WPARAM keys, bool toggle)
{
    // A click below the last row arrives here as LB_ERR and changes nothing.
    if (!Valid(state, index) || (ZulControlStyle(hwnd) & LBS_NOSEL) != 0)
        return;
    bool changed = false;
    if (!Multiple(hwnd)) {
        changed = state->current != index;
        state->current = index;
    } else if ((ZulControlStyle(hwnd) & LBS_MULTIPLESEL) != 0) {
        // Here a choice flips one row and leaves the others. Without toggle the selection stays as
        // it is and the caret alone moves.
        if (toggle) {
            auto& item = state->items[static_cast<size_t>(index)];
            item.selected = !item.selected;
            changed = true;
        }
    } else {
        bool shift = (keys & MK_SHIFT) != 0;
        bool control = (keys & MK_CONTROL) != 0;
        // With Shift the anchor stays put, so repeated Shift choices stretch or shrink one range
        // from the same end.
        if (!shift)
            state->anchor = index;
        int from = std::min(state->anchor, index);
        int to = std::max(state->anchor, index);
        for (int i = 0; i < static_cast<int>(state->items.size()); ++i) {
            auto& item = state->items[static_cast<size_t>(i)];
            // With the anchor at 2, Shift on row 5 selects 2 to 5 and clears the rest; adding
            // Control keeps the rest. Control alone flips the chosen row, and no key leaves it as
            // the sole selection.
            bool selected = shift ? (i >= from && i <= to) || (control && item.selected)
                                  : (control ? (i == index ? !item.selected : item.selected) : i == index);
            changed = changed || selected != item.selected;
            item.selected = selected;
        }
    }
    state->caret = index;
    EnsureVisible(hwnd, state, index);
    Redraw(hwnd, state);
    // Sent last, when the state is complete, because the receiver may query or change the list
    // while it handles the message. Choosing what was already chosen sends nothing.
    if (changed)
        Notify(hwnd, state, LBN_SELCHANGE);
}

void OnKey(HWND hwnd, ListState* state, UINT vk)
{
    int count = static_cast<int>(state->items.size());
    if (count == 0)
        return;
    // With nothing selected, a single-selection list counts from row 0.
    int from = Multiple(hwnd) ? state->caret : std::max(state->current, 0);
    int page = VisibleCount(hwnd, state);
    int to = from;
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        // The first arrow key in a list without a selection picks row 0. Without this case, Down
        // would skip to row 1.
        to = state->current < 0 && !Multiple(hwnd) ? 0 : from - 1;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        to = state->current < 0 && !Multiple(hwnd) ? 0 : from + 1;
        break;
    case VK_PRIOR:
        // Moves one row less than a page, so a row of the old view stays in sight: with a page of
        // 5, row 10 leads to 6, or to 14 with the Next key.
        to = from - page + 1;
        break;
    case VK_NEXT:
        to = from + page - 1;
        break;
    case VK_HOME:
        to = 0;
        break;
    case VK_END:
        to = count - 1;
        break;
    case VK_SPACE:
        if ((ZulControlStyle(hwnd) & LBS_MULTIPLESEL) != 0)
            UserSelect(hwnd, state, state->caret, 0, true);
        return;
    default:
        return;
    }
    to = std::clamp(to, 0, count - 1);
    // In an LBS_MULTIPLESEL list the keys move the caret without selecting; Space then flips the
    // row under it.
    if ((ZulControlStyle(hwnd) & LBS_MULTIPLESEL) != 0) {
        state->caret = to;
        EnsureVisible(hwnd, state, to);
        Redraw(hwnd, state);
        return;
    }
    // GetKeyState is negative while a key is down. The result is put in the form of the mouse
    // flags, so UserSelect treats keys and clicks alike.
    WPARAM keys = (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0);
    UserSelect(hwnd, state, to, keys, false);
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ListState* state)
{
    // Holds wParam for the messages that pass a row there. Some others use it for something else,
    // such as the buffer size in LB_GETSELITEMS.
    int index = static_cast<int>(wParam);
    switch (message) {
    case WM_CREATE:
        // A list with fixed owner-drawn rows asks its owner once, before there are rows. The other
        // kinds start from the font height, and rows of variable height are measured on insertion.
        state->itemHeight = OwnerDraw(hwnd) && (ZulControlStyle(hwnd) & LBS_OWNERDRAWFIXED) != 0 ? Measure(hwnd, state, 0, 0)
                                                                                       : FontHeight(hwnd, state);
        return 0;
    case WM_DESTROY:
        // The owner hears about the remaining rows while their data can still be read.
        for (int i = 0; i < static_cast<int>(state->items.size()); ++i)
            DeleteItemData(hwnd, state, i);
        return 0;
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<LPCREATESTRUCT>(lParam);
        // A combo passes its own handle as the creation parameter. This must be known before
        // WM_CREATE, because measuring there already depends on who the owner is.
        if ((cs->style & LBS_COMBOBOX) != 0)
            state->combo = static_cast<HWND>(cs->lpCreateParams);
        state->scrollBar = (cs->style & WS_VSCROLL) != 0;
        break;
    }
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        // The owner decides the height of owner-drawn rows, so a new font does not change it.
        if (!OwnerDraw(hwnd))
            state->itemHeight = FontHeight(hwnd, state);
        if (LOWORD(lParam) != 0)
            Redraw(hwnd, state);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_ENABLE:
        Redraw(hwnd, state);
        return 0;
    case WM_SETREDRAW: {
        LONG style = GetWindowLong(hwnd, GWL_STYLE);
        // The switch is kept as a style bit, which Redraw tests. The call below therefore paints
        // when drawing is turned on and returns at once when it is turned off.
        SetWindowLong(hwnd, GWL_STYLE, wParam != 0 ? style & ~LBS_NOREDRAW : style | LBS_NOREDRAW);
        Redraw(hwnd, state);
        return 0;
    }
    case WM_GETDLGCODE:
        // Makes a dialog leave arrows and characters to the list instead of using them to move the
        // focus.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEACTIVATE:
        // The combo keeps the focus while its list is dropped.
        if (DroppedList(hwnd, state))
            return MA_NOACTIVATE;
        break;
    case WM_SETFOCUS:
        state->focused = true;
        Redraw(hwnd, state);
        Notify(hwnd, state, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state->focused = false;
        Redraw(hwnd, state);
        Notify(hwnd, state, LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        int y = static_cast<short>(HIWORD(lParam));
        int x = static_cast<short>(LOWORD(lParam));
        RECT rc;
        GetClientRect(hwnd, &rc);
        POINT pt = {x, y};
        if (DroppedList(hwnd, state)) {
            // A click outside the dropped list cancels the choice.
            if (!PtInRect(&rc, pt))
                SendMessage(state->combo, ZulComboListEndMessage(), FALSE, 0);
            return 0;
        }
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        int item = ItemFromPoint(hwnd, state, y);
        // The first click of the pair has already made the selection, so the second reports
        // LBN_DBLCLK without choosing again or starting a drag.
        if (message == WM_LBUTTONDBLCLK && Valid(state, item)) {
            Notify(hwnd, state, LBN_DBLCLK);
            return 0;
        }
        // For a mouse message wParam holds the Shift and Control flags that UserSelect expects.
        UserSelect(hwnd, state, item, wParam, true);
        state->tracking = true;
        SetCapture(hwnd);
        return 0;
    }
    case WM_MOUSEMOVE: {
        int item = ItemFromPoint(hwnd, state, static_cast<short>(HIWORD(lParam)));
        if (DroppedList(hwnd, state)) {
            // In a dropped list the highlight follows the mouse with no button held and no
            // notification; the choice is made on release.
            if (Valid(state, item) && item != state->current) {
                state->current = item;
                Redraw(hwnd, state);
            }
            return 0;
        }
        // Dragging moves the selection in single-selection lists. Points off the rows give LB_ERR,
        // which UserSelect ignores.
        if (state->tracking && !Multiple(hwnd))
            UserSelect(hwnd, state, item, 0, false);
        return 0;
    }
    case WM_LBUTTONUP:
        if (DroppedList(hwnd, state)) {
            RECT rc;
            GetClientRect(hwnd, &rc);
            POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            int item = ItemFromPoint(hwnd, state, pt.y);
            if (PtInRect(&rc, pt) && Valid(state, item)) {
                // Set before the message goes out, so the combo finds the final row when it is
                // told, with TRUE, that the choice was accepted.
                state->current = item;
                SendMessage(state->combo, ZulComboListEndMessage(), TRUE, 0);
            }
            return 0;
        }
        if (state->tracking) {
            state->tracking = false;
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        state->tracking = false;
        return 0;
    case WM_KEYDOWN:
        OnKey(hwnd, state, static_cast<UINT>(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // One wheel notch of 120 upwards moves top from 10 to 7. The division is on integers, so a
        // delta of 60 moves nothing.
        ScrollTo(hwnd, state, state->top - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3);
        return 0;
    case WM_VSCROLL: {
        const int page = VisibleCount(hwnd, state);
        const int count = static_cast<int>(state->items.size());
        // The last argument is the greatest top row, which leaves a full page in view.
        ScrollTo(hwnd, state, ZulScrolledTop(hwnd, wParam, state->top, page, std::max(0, count - page)));
        return 0;
    }
    case LB_ADDSTRING:
        return Insert(hwnd, state, -1, lParam, (ZulControlStyle(hwnd) & LBS_SORT) != 0);
    case LB_INSERTSTRING:
        // Goes where the program says, even in a list with LBS_SORT.
        return Insert(hwnd, state, index, lParam, false);
    case LB_DELETESTRING:
        if (!Valid(state, index))
            return LB_ERR;
        DeleteItemData(hwnd, state, index);
        state->items.erase(state->items.begin() + index);
        // Deleting the selected row leaves no selection. Deleting one above it moves the index
        // along: 4 becomes 3.
        if (state->current == index)
            state->current = LB_ERR;
        else if (state->current > index)
            --state->current;
        // Keeps caret and top on existing rows after the last one goes; an empty list gives 0 for
        // both.
        state->caret = std::min(state->caret, std::max(0, static_cast<int>(state->items.size()) - 1));
        state->top = std::min(state->top, std::max(0, static_cast<int>(state->items.size()) - 1));
        Redraw(hwnd, state);
        return static_cast<LRESULT>(state->items.size());
    case LB_RESETCONTENT:
        for (int i = 0; i < static_cast<int>(state->items.size()); ++i)
            DeleteItemData(hwnd, state, i);
        state->items.clear();
        state->current = LB_ERR;
        state->caret = state->anchor = state->top = 0;
        Redraw(hwnd, state);
        return 0;
    case LB_GETCOUNT:
        return static_cast<LRESULT>(state->items.size());
    case LB_GETTEXT:
        if (!Valid(state, index))
            return LB_ERR;
        // Without strings the row's data value is copied out instead, and its size is returned as
        // the length.
        if (!HasStrings(hwnd)) {
            if (lParam != 0)
                std::memcpy(
                    reinterpret_cast<void*>(lParam), &state->items[static_cast<size_t>(index)].data, sizeof(ULONG_PTR));
            return sizeof(ULONG_PTR);
        }
        // The caller's buffer must hold the text and its terminator; LB_GETTEXTLEN gives the
        // length without the terminator.
        if (lParam != 0)
            std::strcpy(reinterpret_cast<LPTSTR>(lParam), state->items[static_cast<size_t>(index)].text.c_str());
        return static_cast<LRESULT>(state->items[static_cast<size_t>(index)].text.size());
    case LB_GETTEXTLEN:
        if (!Valid(state, index))
            return LB_ERR;
        return HasStrings(hwnd) ? static_cast<LRESULT>(state->items[static_cast<size_t>(index)].text.size())
                                : static_cast<LRESULT>(sizeof(ULONG_PTR));
    case LB_GETITEMDATA:
        return Valid(state, index) ? static_cast<LRESULT>(state->items[static_cast<size_t>(index)].data) : LB_ERR;
    case LB_SETITEMDATA:
        if (!Valid(state, index))
            return LB_ERR;
        state->items[static_cast<size_t>(index)].data = static_cast<ULONG_PTR>(lParam);
        return LB_OKAY;
    case LB_SETCURSEL:
        // The program's own choice: no LBN_SELCHANGE.
        if (Multiple(hwnd))
            return LB_ERR;
        // An invalid index such as -1 clears the selection. The answer is then LB_ERR, although
        // the request was carried out.
        state->current = Valid(state, index) ? index : LB_ERR;
        if (Valid(state, index)) {
            state->caret = index;
            EnsureVisible(hwnd, state, index);
        }
        Redraw(hwnd, state);
        return Valid(state, index) ? index : LB_ERR;
    case LB_GETCURSEL:
        if (Multiple(hwnd))
            return state->items.empty() ? LB_ERR : state->caret;
        return state->current;
    case LB_SETSEL: {
        if (!Multiple(hwnd))
            return LB_ERR;
        int item = static_cast<int>(lParam);
        // An lParam of -1 applies to all rows and leaves the caret where it is.
        if (item == -1) {
            for (auto& each : state->items)
                each.selected = wParam != 0;
        } else if (Valid(state, item)) {
            state->items[static_cast<size_t>(item)].selected = wParam != 0;
            state->caret = item;
        } else {
            return LB_ERR;
        }
        Redraw(hwnd, state);
        return LB_OKAY;
    }
    case LB_GETSEL:
        return Valid(state, index) ? (IsSelected(hwnd, state, index) ? 1 : 0) : LB_ERR;
    case LB_GETSELCOUNT:
        if (!Multiple(hwnd))
            return LB_ERR;
        return std::count_if(state->items.begin(), state->items.end(), [](const ListItem& i) { return i.selected; });
    case LB_GETSELITEMS: {
        if (!Multiple(hwnd))
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int written = 0;
        // Here index is the number of entries the caller's array can hold, and filling stops at
        // that.
        for (int i = 0; i < static_cast<int>(state->items.size()) && written < index; ++i)
            if (state->items[static_cast<size_t>(i)].selected)
                out[written++] = i;
        return written;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
        if (!Multiple(hwnd))
            return LB_ERR;
        // The two messages pack their arguments differently. LB_SELITEMRANGE has both ends in
        // lParam and the choice in wParam; the other has one end in each and takes the choice from
        // their order, so 2 to 5 selects and 5 to 2 clears.
        int first = message == LB_SELITEMRANGE ? LOWORD(lParam) : index;
        int last = message == LB_SELITEMRANGE ? HIWORD(lParam) : static_cast<int>(lParam);
        bool select = message == LB_SELITEMRANGE ? wParam != 0 : first <= last;
        for (int i = std::min(first, last); i <= std::max(first, last); ++i)
            if (Valid(state, i))
                state->items[static_cast<size_t>(i)].selected = select;
        Redraw(hwnd, state);
        return LB_OKAY;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return Find(state, index, reinterpret_cast<LPCTSTR>(lParam), message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        int found = Find(state, index, reinterpret_cast<LPCTSTR>(lParam), false);
        // In a multiple-selection list the match is returned but nothing is selected.
        if (found != LB_ERR && !Multiple(hwnd)) {
            state->current = found;
            EnsureVisible(hwnd, state, found);
            Redraw(hwnd, state);
        }
        return found;
    }
    case LB_GETTOPINDEX:
        return state->top;
    case LB_SETTOPINDEX:
        // Zero is allowed through for the sake of an empty list, where no index is valid.
        if (!Valid(state, index) && index != 0)
            return LB_ERR;
        state->top = index;
        Redraw(hwnd, state);
        return LB_OKAY;
    case LB_SETCARETINDEX:
        if (!Valid(state, index))
            return LB_ERR;
        state->caret = index;
        // In a single-selection list the caret and the selection are one, so this selects the row
        // as well, without a notification.
        if (!Multiple(hwnd))
            state->current = index;
        EnsureVisible(hwnd, state, index);
        Redraw(hwnd, state);
        return LB_OKAY;
    case LB_GETCARETINDEX:
        return Multiple(hwnd) ? state->caret : state->current;
    case LB_SETANCHORINDEX:
        state->anchor = index;
        return LB_OKAY;
    case LB_GETANCHORINDEX:
        return state->anchor;
    case LB_GETITEMHEIGHT:
        return static_cast<LRESULT>(HeightOf(hwnd, state, index));
    case LB_SETITEMHEIGHT: {
        UINT height = LOWORD(lParam);
        // Accepts heights from 1 to 255; zero would leave rows that no point can hit.
        if (height == 0 || height > 255)
            return LB_ERR;
        if ((ZulControlStyle(hwnd) & LBS_OWNERDRAWVARIABLE) != 0) {
            if (!Valid(state, index))
                return LB_ERR;
            state->items[static_cast<size_t>(index)].height = height;
        } else {
            state->itemHeight = height;
        }
        Redraw(hwnd, state);
        return LB_OKAY;
    }
    case LB_GETITEMRECT:
        if (!Valid(state, index) || lParam == 0)
            return LB_ERR;
        *reinterpret_cast<LPRECT>(lParam) = ItemRect(hwnd, state, index);
        return LB_OKAY;
    case LB_ITEMFROMPOINT: {
        int item = ItemFromPoint(hwnd, state, static_cast<short>(HIWORD(lParam)));
        bool outside = item == LB_ERR;
        // A point off the rows is answered with the last row and a 1 in the high word: below ten
        // rows that is 9 and 1. An empty list gives row 0.
        if (outside)
            item = std::max(0, static_cast<int>(state->items.size()) - 1);
        return MAKELRESULT(item, outside ? 1 : 0);
    }
    case LB_SETHORIZONTALEXTENT:
    case LB_SETCOLUMNWIDTH:
    case LB_SETTABSTOPS:
    case LB_INITSTORAGE:
        return LB_OKAY;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

UINT ZulComboListEndMessage()
{
    // Registered once, on the first call. The system gives the same number for the same name, from
    // a range above the LB_ messages, so the combo and its list agree on it without a clash.
    static const UINT message = RegisterWindowMessage("ZulComboListEnd");
    return message;
}

LRESULT CALLBACK ListBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The lambda turns the state reference handed to the painter into the pointer that Paint
    // takes; Dispatch fits as it is.
    return ZulControlProc<ListState>(
        hwnd, message, wParam, lParam, [](HWND window, HDC hdc, ListState& state) { Paint(window, hdc, &state); },
        Dispatch);
}
