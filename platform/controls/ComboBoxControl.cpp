/*
 * Implements the combo box as a window that coordinates two others: a list box that holds the
 * items and the selection, and an edit for the kinds whose text can be typed. Dispatch translates
 * CB_ messages into LB_ messages for the list, and OnCommand turns the children's notices into
 * CBN_ notices for the parent. DropDown and CloseUp open and end the popup list, and
 * ShowSelectionText and ReportSelection then bring the text and the parent up to date. ComboState
 * keeps the handles, the sizes and the flags that stop the combo's own changes from being reported
 * as the user's.
 */
#include "platform/controls/ComboBoxControl.h"

#include "platform/controls/ControlFontMetrics.h"
#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/ListBoxControl.h"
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
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstring>

namespace {

// Pixels between the window's edge and the field, so a closed combo is fieldHeight + 6 high.
const int kBorder = 3;

// The edit is null for a drop-down list. The droppedHeight value is measured from the top of the
// combo and so includes the field, while a droppedWidth of 0 means as wide as the combo. While
// settingText is set, notices from the edit are ignored. The atDrop index is the selection at the
// moment the list opened, which a cancel restores.
struct ComboState {
    HWND edit = nullptr;
    HWND list = nullptr;
    HFONT font = nullptr;
    int fieldHeight = 0;
    int droppedHeight = 0;
    int droppedWidth = 0;
    // However low the combo was made, its list shows this many rows, or all.
    int minVisible = 8;
    bool dropped = false;
    bool focused = false;
    bool settingText = false;
    // The selection the parent last heard of by CBN_SELCHANGE.
    int reported = CB_ERR;
    int atDrop = CB_ERR;
};

// The low two bits hold the kind as a number, 1 to 3, and not as flags, so it has to be compared
// whole.
DWORD Kind(HWND hwnd)
{
    return ZulControlStyle(hwnd) & 0x3;
}

bool OwnerDraw(HWND hwnd)
{
    return (ZulControlStyle(hwnd) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

// The list is the one holder of the selection. LB_ERR and CB_ERR are both -1, so the result can be
// compared with either.
int CurrentSelection(const ComboState* state)
{
    return static_cast<int>(SendMessage(state->list, LB_GETCURSEL, 0, 0));
}

std::string ItemText(const ComboState* state, int index)
{
    LRESULT length = SendMessage(state->list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR)
        return {};
    // A list without strings answers LB_GETTEXT with the item's data value, as on Windows, so the
    // buffer has room for one beyond the text and its terminator.
    std::string text(static_cast<size_t>(length) + sizeof(ULONG_PTR) + 1, '\0');
    SendMessage(state->list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

RECT ButtonRect(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    return {rc.right - kBorder - GetSystemMetrics(SM_CXVSCROLL), kBorder - 1, rc.right - kBorder + 1,
        rc.bottom - kBorder + 1};
}

// Owner-drawn combos ask the parent, with item -1 standing for the field and the text height as
// the suggestion. Others use the font: a text height of 16 gives a field of 18 and a closed combo
// of 24.
int MeasureField(HWND hwnd, ComboState* state)
{
    const TEXTMETRIC tm = ZulControlTextMetrics(hwnd, state->font);
    if (!OwnerDraw(hwnd))
        return tm.tmHeight + 2;
    return static_cast<int>(ZulMeasureOwnerItem(GetParent(hwnd),
        {ODT_COMBOBOX, static_cast<UINT>(GetDlgCtrlID(hwnd)), static_cast<UINT>(-1), 0, static_cast<UINT>(tm.tmHeight), 0}));
}

// Places the children inside the combo. A simple combo shows its list under the edit, with height
// 0 if there is no room. The list of the other kinds is a popup, which DropDown positions each
// time it opens.
void Layout(HWND hwnd, ComboState* state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int field = state->fieldHeight + 2 * kBorder;
    if (Kind(hwnd) == CBS_SIMPLE) {
        if (state->edit != nullptr)
            MoveWindow(state->edit, 0, 0, rc.right, field, TRUE);
        MoveWindow(state->list, 0, field, rc.right, std::max<int>(0, rc.bottom - field), TRUE);
    } else if (state->edit != nullptr) {
        RECT button = ButtonRect(hwnd);
        MoveWindow(state->edit, kBorder, kBorder, button.left - kBorder, state->fieldHeight, TRUE);
    }
}

void ShowSelectionText(HWND hwnd, ComboState* state)
{
    int selection = CurrentSelection(state);
    std::string text = selection == LB_ERR ? std::string() : ItemText(state, selection);
    if (state->edit != nullptr) {
        // Setting the edit's text raises EN_CHANGE, which the flag keeps OnCommand from passing on
        // as typing.
        state->settingText = true;
        SetWindowText(state->edit, text.c_str());
        SendMessage(state->edit, EM_SETSEL, 0, -1);
        state->settingText = false;
    }
    // Stores the window's own copy of the text. It goes straight to DefWindowProc because this
    // combo's WM_SETTEXT handler refuses the message for a drop-down list.
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Tells the parent about a selection once. The new value is stored before the notice, so if the
// parent's handler leads back here with the same selection it is not reported again.
void ReportSelection(HWND hwnd, ComboState* state)
{
    int selection = CurrentSelection(state);
    if (selection == state->reported)
        return;
    state->reported = selection;
    ZulNotifyParent(hwnd, CBN_SELCHANGE);
}

void DropDown(HWND hwnd, ComboState* state)
{
    if (state->dropped || Kind(hwnd) == CBS_SIMPLE)
        return;
    // The parent may fill the list in answer to this notice, so the rows are counted after it. It
    // may also destroy the combo, hence the check that follows.
    ZulNotifyParent(hwnd, CBN_DROPDOWN);
    if (!IsWindow(hwnd))
        return;
    RECT window;
    GetWindowRect(hwnd, &window);
    int count = static_cast<int>(SendMessage(state->list, LB_GETCOUNT, 0, 0));
    int itemsHeight = 0;
    int leastHeight = 0;
    // An empty list is still asked for the height of one row.
    for (int i = 0; i < std::max(count, 1); ++i) {
        itemsHeight += static_cast<int>(SendMessage(state->list, LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0));
        if (i < state->minVisible)
            leastHeight = itemsHeight;
    }
    // With 20 rows of 16 pixels, droppedHeight 100 and a combo 24 high, the asked room is 76, but
    // eight rows need 128. The list then gets 128 plus 2 for its border.
    int room = std::max<int>({state->droppedHeight - (window.bottom - window.top), state->fieldHeight, leastHeight});
    int height = std::min(itemsHeight, room) + 2;
    int width = std::max<int>(state->droppedWidth, window.right - window.left);
    // Taken after CBN_DROPDOWN, so a selection the parent made there is what a cancel returns to.
    state->atDrop = CurrentSelection(state);
    state->dropped = true;
    SetWindowPos(state->list, HWND_TOPMOST, window.left, window.bottom, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    if (state->atDrop != LB_ERR) {
        // The choice heads the list only while rows remain to fill it, as on
        // Windows: a choice near the end leaves no blank space below the last row.
        RECT client;
        GetClientRect(state->list, &client);
        int top = count;
        // Finds the first row from which the rest still fit. With 20 rows of 16 pixels in 128, top
        // ends at 12: a choice of 15 scrolls to row 12, while a choice of 5 goes to the top
        // itself.
        for (int filled = 0; top > 0; --top) {
            filled += static_cast<int>(SendMessage(state->list, LB_GETITEMHEIGHT, static_cast<WPARAM>(top - 1), 0));
            if (filled > client.bottom)
                break;
        }
        SendMessage(state->list, LB_SETTOPINDEX, static_cast<WPARAM>(std::min(state->atDrop, top)), 0);
    }
    // With the mouse captured, clicks outside the popup reach the list as well.
    SetCapture(state->list);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Ends the drop-down once. The dropped flag is cleared first, so a call that arrives again through
// a notice, a focus change or the lost capture returns at once. The parent hears CBN_SELENDOK or
// CBN_SELENDCANCEL, then CBN_CLOSEUP, and after an accepted choice CBN_SELCHANGE if the selection
// differs from the one last reported.
void CloseUp(HWND hwnd, ComboState* state, bool accept)
{
    if (!state->dropped)
        return;
    state->dropped = false;
    // A cancel puts back the row that was chosen at opening; -1 clears the selection again.
    if (!accept)
        SendMessage(state->list, LB_SETCURSEL, static_cast<WPARAM>(state->atDrop), 0);
    ZulNotifyParent(hwnd, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (GetCapture() == state->list)
        ReleaseCapture();
    ShowWindow(state->list, SW_HIDE);
    ZulNotifyParent(hwnd, CBN_CLOSEUP);
    // The notices above may have destroyed the combo, so its text is updated just if the window
    // still exists.
    if (accept && IsWindow(hwnd)) {
        ShowSelectionText(hwnd, state);
        ReportSelection(hwnd, state);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Draws the frame, the arrow button and, for a drop-down list, the chosen item. In a simple combo
// the children cover the window, and with an edit the text is drawn by that child.
void PaintField(HWND hwnd, HDC hdc, ComboState* state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    if (Kind(hwnd) == CBS_SIMPLE)
        return;
    HBRUSH brush = ZulControlColor(hwnd, hdc, WM_CTLCOLOREDIT);
    FillRect(hdc, &rc, brush);
    RECT edge = rc;
    DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
    RECT button = ButtonRect(hwnd);
    FillRect(hdc, &button, GetSysColorBrush(COLOR_BTNFACE));
    RECT buttonEdge = button;
    DrawEdge(hdc, &buttonEdge, state->dropped ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    POINT arrow[3] = {{(button.left + button.right) / 2 - 4, (button.top + button.bottom) / 2 - 2},
        {(button.left + button.right) / 2 + 4, (button.top + button.bottom) / 2 - 2},
        {(button.left + button.right) / 2, (button.top + button.bottom) / 2 + 2}};
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(BLACK_BRUSH));
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    Polygon(hdc, arrow, 3);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    if (Kind(hwnd) != CBS_DROPDOWNLIST)
        return;
    RECT field = {kBorder, kBorder, button.left - 1, rc.bottom - kBorder};
    int selection = CurrentSelection(state);
    // The field is highlighted while it has the focus and the list is closed; once the list is
    // open, the highlight belongs there.
    bool highlight = state->focused && !state->dropped;
    if (OwnerDraw(hwnd)) {
        DRAWITEMSTRUCT dis = {ODT_COMBOBOX, static_cast<UINT>(GetDlgCtrlID(hwnd)), static_cast<UINT>(selection),
            ODA_DRAWENTIRE,
            ODS_COMBOBOXEDIT | (highlight ? ODS_SELECTED | ODS_FOCUS : 0u)
                | (IsWindowEnabled(hwnd) ? 0u : ODS_DISABLED),
            hwnd, hdc, field,
            selection == LB_ERR
                ? 0
                : static_cast<ULONG_PTR>(SendMessage(state->list, LB_GETITEMDATA, static_cast<WPARAM>(selection), 0))};
        ZulDrawOwnerItem(GetParent(hwnd), dis);
        return;
    }
    if (highlight) {
        FillRect(hdc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (!IsWindowEnabled(hwnd)) {
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    }
    std::string text = selection == LB_ERR ? std::string() : ItemText(state, selection);
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state->font));
    SetBkMode(hdc, TRANSPARENT);
    RECT textRect = field;
    textRect.left += 2;
    // DT_NOPREFIX shows an ampersand in an item as it is instead of underlining the next letter.
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (highlight)
        DrawFocusRect(hdc, &field);
    SelectObject(hdc, oldFont);
}

// Keys the combo takes whether they reach it or its edit; true when taken.
bool OnKey(HWND hwnd, ComboState* state, UINT vk)
{
    bool alt = GetKeyState(VK_MENU) < 0;
    // F4 and Alt with an arrow toggle the list, and closing it this way accepts the choice.
    if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
        if (state->dropped)
            CloseUp(hwnd, state, true);
        else
            DropDown(hwnd, state);
        return true;
    }
    if (state->dropped) {
        if (vk == VK_RETURN || vk == VK_ESCAPE) {
            CloseUp(hwnd, state, vk == VK_RETURN);
            return true;
        }
        if (vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_HOME || vk == VK_END) {
            // The focus stays with the combo or its edit while the list is open, so movement keys
            // are passed on to the list.
            SendMessage(state->list, WM_KEYDOWN, vk, 0);
            return true;
        }
        return false;
    }
    if (Kind(hwnd) == CBS_SIMPLE)
        return false;
    // Home and End change the selection in a drop-down list alone; in an edit they have to move
    // the caret.
    if (vk == VK_UP || vk == VK_DOWN || (Kind(hwnd) == CBS_DROPDOWNLIST && (vk == VK_HOME || vk == VK_END))) {
        int count = static_cast<int>(SendMessage(state->list, LB_GETCOUNT, 0, 0));
        if (count == 0)
            return true;
        int selection = CurrentSelection(state);
        // With nothing selected an arrow picks the first row. At the ends the clamp keeps the row:
        // in a list of 5, Down on row 4 gives 4 again, so nothing changes and nothing is reported.
        int next = vk == VK_HOME  ? 0
            : vk == VK_END        ? count - 1
            : selection == LB_ERR ? 0
                                  : std::clamp(selection + (vk == VK_DOWN ? 1 : -1), 0, count - 1);
        if (next != selection) {
            SendMessage(state->list, LB_SETCURSEL, static_cast<WPARAM>(next), 0);
            ShowSelectionText(hwnd, state);
            ReportSelection(hwnd, state);
        }
        return true;
    }
    return false;
}

// Window procedure of the edit child, which gives the combo the first look at each key. If the
// parent window has no combo state, messages go to the plain edit.
LRESULT CALLBACK ComboEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND combo = GetParent(hwnd);
    ComboState* state = ZulControlState<ComboState>(combo);
    if (message == WM_KEYDOWN && state != nullptr && OnKey(combo, state, static_cast<UINT>(wParam)))
        return 0;
    if (message == WM_CHAR && state != nullptr && state->dropped && (wParam == VK_RETURN || wParam == VK_ESCAPE))
        return 0;
    // While the list is open the edit claims all keys, so a dialog does not take Enter or Escape
    // for its own buttons.
    if (message == WM_GETDLGCODE && state != nullptr && state->dropped)
        return EditWindowProc(hwnd, message, wParam, lParam) | DLGC_WANTALLKEYS;
    return EditWindowProc(hwnd, message, wParam, lParam);
}

void Create(HWND hwnd, ComboState* state, LPCREATESTRUCT cs)
{
    DWORD style = static_cast<DWORD>(cs->style);
    // The scroll bars a template asks for are the list's: the field has none.
    if ((style & (WS_VSCROLL | WS_HSCROLL)) != 0) {
        SetWindowLongPtr(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL)));
        // SWP_FRAMECHANGED makes the window work out its frame again without the scroll bars just
        // removed.
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    state->fieldHeight = MeasureField(hwnd, state);
    // The height asked for at creation is meant for the opened combo; Dispatch then shrinks the
    // window to its field.
    state->droppedHeight = cs->cy;
    DWORD listStyle = LBS_COMBOBOX | LBS_NOTIFY | WS_VSCROLL | (style & CBS_SORT ? LBS_SORT : 0)
        | (style & CBS_OWNERDRAWFIXED ? LBS_OWNERDRAWFIXED : 0)
        | (style & CBS_OWNERDRAWVARIABLE ? LBS_OWNERDRAWVARIABLE : 0) | (style & CBS_HASSTRINGS ? LBS_HASSTRINGS : 0);
    // A popup's HMENU is a menu, so only the simple combo's list has an id.
    if (Kind(hwnd) == CBS_SIMPLE)
        state->list = CreateWindowEx(0, "ComboLBox", "", listStyle | WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0,
            hwnd, reinterpret_cast<HMENU>(ZUL_COMBO_LIST_ID), cs->hInstance, hwnd);
    else
        state->list = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, "ComboLBox", "",
            listStyle | WS_POPUP | WS_BORDER, 0, 0, 0, 0, hwnd, nullptr, cs->hInstance, hwnd);
    if (Kind(hwnd) != CBS_DROPDOWNLIST) {
        DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (style & CBS_UPPERCASE ? ES_UPPERCASE : 0)
            | (style & CBS_LOWERCASE ? ES_LOWERCASE : 0) | (Kind(hwnd) == CBS_SIMPLE ? WS_BORDER : 0);
        state->edit = CreateWindowEx(0, "Edit", cs->lpszName, editStyle, 0, 0, 0, 0, hwnd,
            reinterpret_cast<HMENU>(ZUL_COMBO_EDIT_ID), cs->hInstance, nullptr);
        if (state->edit != nullptr)
            SetWindowLongPtr(state->edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ComboEditProc));
    }
}

// A notice is matched by the window that sent it. Those caused by the combo's own text changes are
// dropped while settingText is set.
LRESULT OnCommand(HWND hwnd, ComboState* state, WPARAM wParam, LPARAM lParam)
{
    HWND from = reinterpret_cast<HWND>(lParam);
    UINT code = HIWORD(wParam);
    if (from == state->edit && !state->settingText) {
        switch (code) {
        case EN_CHANGE:
            // Typed text no longer stands for the selected row, so forgetting the reported one
            // lets the same row be announced when it is chosen again.
            state->reported = CB_ERR;
            ZulNotifyParent(hwnd, CBN_EDITCHANGE);
            break;
        case EN_UPDATE:
            ZulNotifyParent(hwnd, CBN_EDITUPDATE);
            break;
        case EN_SETFOCUS:
            ZulNotifyParent(hwnd, CBN_SETFOCUS);
            break;
        case EN_KILLFOCUS:
            // Leaving the edit closes the list as a cancel, before the parent hears that the focus
            // has gone.
            CloseUp(hwnd, state, false);
            ZulNotifyParent(hwnd, CBN_KILLFOCUS);
            break;
        default:
            break;
        }
    } else if (from == state->list) {
        if (code == LBN_SELCHANGE) {
            ShowSelectionText(hwnd, state);
            ReportSelection(hwnd, state);
        } else if (code == LBN_DBLCLK && Kind(hwnd) == CBS_SIMPLE) {
            ZulNotifyParent(hwnd, CBN_DBLCLK);
        }
    }
    return 0;
}

// The list's answer can be returned unchanged, since the LB_ and CB_ error codes have the same
// values.
LRESULT Forward(const ComboState* state, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(state->list, message, wParam, lParam);
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ComboState* state)
{
    // The message that ends the drop-down; a nonzero wParam accepts the choice. Its number comes
    // from a function, so it cannot be a case label.
    if (message == ZulComboListEndMessage()) {
        CloseUp(hwnd, state, wParam != 0);
        return 0;
    }
    switch (message) {
    case WM_CREATE:
        Create(hwnd, state, reinterpret_cast<LPCREATESTRUCT>(lParam));
        if (Kind(hwnd) != CBS_SIMPLE) {
            RECT rc;
            GetWindowRect(hwnd, &rc);
            // This resize passes through WM_WINDOWPOSCHANGING with exactly the field's height, so
            // it leaves droppedHeight alone. A combo created 150 high keeps 150 there and becomes
            // 24 with a field of 18.
            SetWindowPos(hwnd, nullptr, 0, 0, rc.right - rc.left, state->fieldHeight + 2 * kBorder,
                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // Returning -1 makes the window's creation fail, as nearly every other message needs the
        // list.
        return state->list != nullptr ? 0 : -1;
    case WM_WINDOWPOSCHANGING: {
        // A drop-down combo keeps the height of its field; the height asked for is the dropped list's.
        auto* pos = reinterpret_cast<LPWINDOWPOS>(lParam);
        if (Kind(hwnd) != CBS_SIMPLE && (pos->flags & SWP_NOSIZE) == 0 && state->list != nullptr) {
            // A height equal to the closed combo's is taken as a plain resize; another value
            // becomes the new dropped height.
            if (pos->cy != state->fieldHeight + 2 * kBorder)
                state->droppedHeight = pos->cy;
            pos->cy = state->fieldHeight + 2 * kBorder;
        }
        return 0;
    }
    case WM_SIZE:
        Layout(hwnd, state);
        return 0;
    case WM_DESTROY:
        // A child list goes with its parent, but the popup list is not a child and is destroyed
        // here.
        if (state->list != nullptr && !(GetWindowLong(state->list, GWL_STYLE) & WS_CHILD))
            DestroyWindow(state->list);
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        // The children ask the combo for their colours, and it asks its own parent, so one handler
        // there can colour the whole control. An answer of 0 falls back to the default.
        if (HWND parent = GetParent(hwnd))
            if (LRESULT brush = SendMessage(parent, message, wParam, lParam))
                return brush;
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (state->edit != nullptr)
            SendMessage(state->edit, WM_SETFONT, wParam, lParam);
        SendMessage(state->list, WM_SETFONT, wParam, lParam);
        // An owner-drawn field keeps the height its parent chose, whatever the font.
        if (!OwnerDraw(hwnd)) {
            state->fieldHeight = MeasureField(hwnd, state);
            Layout(hwnd, state);
            // As at creation, a drop-down combo is as tall as its field in the new font.
            if (Kind(hwnd) != CBS_SIMPLE) {
                RECT rc;
                GetWindowRect(hwnd, &rc);
                SetWindowPos(hwnd, nullptr, 0, 0, rc.right - rc.left, state->fieldHeight + 2 * kBorder,
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
        if (LOWORD(lParam) != 0)
            InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_SETTEXT:
        // Sets the edit without telling the parent, and DefWindowProc keeps the window's copy in
        // step. A drop-down list has no free text, so it answers CB_ERR.
        if (state->edit != nullptr) {
            state->settingText = true;
            SetWindowText(state->edit, reinterpret_cast<LPCTSTR>(lParam));
            state->settingText = false;
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
        return CB_ERR;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        // What the user typed is in the edit alone, so the text is read from there.
        if (state->edit != nullptr)
            return SendMessage(state->edit, message, wParam, lParam);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_ENABLE:
        if (state->edit != nullptr)
            EnableWindow(state->edit, static_cast<BOOL>(wParam));
        EnableWindow(state->list, static_cast<BOOL>(wParam));
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (state->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        // The edit takes the focus, and its EN_SETFOCUS becomes the parent's CBN_SETFOCUS, so no
        // notice is sent here.
        if (state->edit != nullptr) {
            SetFocus(state->edit);
            return 0;
        }
        state->focused = true;
        InvalidateRect(hwnd, nullptr, FALSE);
        ZulNotifyParent(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // With an edit, the combo loses the focus by passing it on; the real loss arrives as
        // EN_KILLFOCUS.
        if (state->edit != nullptr)
            return 0;
        CloseUp(hwnd, state, false);
        state->focused = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        ZulNotifyParent(hwnd, CBN_KILLFOCUS);
        return 0;
    case WM_COMMAND:
        return OnCommand(hwnd, state, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (Kind(hwnd) == CBS_SIMPLE)
            return 0;
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        RECT button = ButtonRect(hwnd);
        // In a combo with an edit the arrow button opens the list; a drop-down list opens from a
        // click anywhere on it.
        if (Kind(hwnd) == CBS_DROPDOWN && !PtInRect(&button, pt))
            return 0;
        SetFocus(state->edit != nullptr ? state->edit : hwnd);
        DropDown(hwnd, state);
        return 0;
    }
    case WM_KEYDOWN:
        OnKey(hwnd, state, static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
        // Typing a character selects the next item that starts with it. The search begins after
        // the current row and wraps, so pressing the same letter again steps through the matches.
        if (Kind(hwnd) == CBS_DROPDOWNLIST && wParam >= 0x20) {
            char prefix[8] = {};
            std::string utf8 = ZulToUtf8(std::u32string(1, static_cast<char32_t>(wParam)));
            // A UTF-8 character takes at most 4 bytes, and copying no more than 7 into the zeroed
            // buffer leaves a terminator.
            std::memcpy(prefix, utf8.data(), std::min<size_t>(utf8.size(), 7));
            int found = static_cast<int>(SendMessage(state->list, LB_FINDSTRING,
                static_cast<WPARAM>(CurrentSelection(state)), reinterpret_cast<LPARAM>(prefix)));
            if (found != LB_ERR && found != CurrentSelection(state)) {
                SendMessage(state->list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
                ShowSelectionText(hwnd, state);
                ReportSelection(hwnd, state);
            }
        }
        return 0;
    case CB_ADDSTRING:
        return Forward(state, LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING:
        return Forward(state, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING: {
        LRESULT result = Forward(state, LB_DELETESTRING, wParam, lParam);
        // Deleting a row can change the selection. Recording the result keeps that from being
        // reported later as the user's choice.
        state->reported = CurrentSelection(state);
        InvalidateRect(hwnd, nullptr, FALSE);
        return result;
    }
    case CB_RESETCONTENT:
        Forward(state, LB_RESETCONTENT, 0, 0);
        state->reported = CB_ERR;
        // Without an edit the shown text came from an item, so it is cleared with them; text in an
        // edit is left as it is.
        if (state->edit == nullptr)
            DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        InvalidateRect(hwnd, nullptr, FALSE);
        return CB_OKAY;
    case CB_GETCOUNT:
        return Forward(state, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL:
        return CurrentSelection(state);
    case CB_SETCURSEL: {
        LRESULT result = Forward(state, LB_SETCURSEL, wParam, 0);
        // Recorded as already reported, so a selection set by the program sends no CBN_SELCHANGE.
        state->reported = CurrentSelection(state);
        ShowSelectionText(hwnd, state);
        return result;
    }
    case CB_SELECTSTRING: {
        LRESULT result = Forward(state, LB_SELECTSTRING, wParam, lParam);
        // When nothing matches, the selection and the text stay as they were.
        if (result != LB_ERR) {
            state->reported = CurrentSelection(state);
            ShowSelectionText(hwnd, state);
        }
        return result;
    }
    case CB_GETLBTEXT:
        return Forward(state, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return Forward(state, LB_GETTEXTLEN, wParam, lParam);
    case CB_GETITEMDATA:
        return Forward(state, LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA:
        return Forward(state, LB_SETITEMDATA, wParam, lParam);
    case CB_FINDSTRING:
        return Forward(state, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return Forward(state, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_GETTOPINDEX:
        return Forward(state, LB_GETTOPINDEX, 0, 0);
    case CB_SETTOPINDEX:
        return Forward(state, LB_SETTOPINDEX, wParam, 0);
    case CB_GETITEMHEIGHT:
        // Index -1 stands for the field, not for a row of the list.
        if (static_cast<int>(wParam) == -1)
            return state->fieldHeight;
        return Forward(state, LB_GETITEMHEIGHT, wParam, 0);
    case CB_SETITEMHEIGHT:
        if (static_cast<int>(wParam) == -1) {
            int height = LOWORD(lParam);
            if (height <= 0 || height > 255)
                return CB_ERR;
            // Stored before the resize, because WM_WINDOWPOSCHANGING compares the new height with
            // it and would otherwise take it for a dropped height.
            state->fieldHeight = height;
            if (Kind(hwnd) != CBS_SIMPLE) {
                RECT rc;
                GetWindowRect(hwnd, &rc);
                SetWindowPos(hwnd, nullptr, 0, 0, rc.right - rc.left, height + 2 * kBorder,
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            // A simple combo is not resized above, so its children are placed here.
            Layout(hwnd, state);
            return CB_OKAY;
        }
        return Forward(state, LB_SETITEMHEIGHT, wParam, lParam);
    case CB_SHOWDROPDOWN:
        if (wParam != 0)
            DropDown(hwnd, state);
        else
            CloseUp(hwnd, state, false);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return state->dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        if (lParam == 0)
            return CB_ERR;
        auto* rc = reinterpret_cast<LPRECT>(lParam);
        GetWindowRect(hwnd, rc);
        rc->right = rc->left + std::max<LONG>(state->droppedWidth, rc->right - rc->left);
        rc->bottom = rc->top + std::max<LONG>(state->droppedHeight, rc->bottom - rc->top);
        return CB_OKAY;
    }
    case CB_SETMINVISIBLE:
        if (static_cast<int>(wParam) <= 0)
            return FALSE;
        state->minVisible = static_cast<int>(wParam);
        return TRUE;
    case CB_GETMINVISIBLE:
        return state->minVisible;
    case CB_SETDROPPEDWIDTH:
        // Falls through to answer with the width that results: 50 on a combo 120 wide is stored
        // but answers 120.
        state->droppedWidth = static_cast<int>(wParam);
        [[fallthrough]];
    case CB_GETDROPPEDWIDTH: {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        return std::max<LRESULT>(state->droppedWidth, rc.right - rc.left);
    }
    case CB_LIMITTEXT:
        if (state->edit == nullptr)
            return CB_ERR;
        SendMessage(state->edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        if (state->edit == nullptr)
            return CB_ERR;
        return SendMessage(state->edit, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
        if (state->edit == nullptr)
            return CB_ERR;
        // The two ends are packed as 16-bit values and read as signed, so -1 reaches the edit as
        // -1, its mark for the end of the text, and not as 65535.
        SendMessage(state->edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
            static_cast<LPARAM>(static_cast<short>(HIWORD(lParam))));
        return TRUE;
    case CB_SETEXTENDEDUI:
    case CB_GETEXTENDEDUI:
    case CB_SETHORIZONTALEXTENT:
    case CB_INITSTORAGE:
        return CB_OKAY;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK ComboBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<ComboState>(
        hwnd, message, wParam, lParam,
        [](HWND window, HDC hdc, ComboState& state) { PaintField(window, hdc, &state); }, Dispatch);
}
