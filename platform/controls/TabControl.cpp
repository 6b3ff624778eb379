/*
 * Shows one row of tabs or buttons over a display area, and scrolls the row with an up-down child
 * when it is too wide. The state holds no rectangles: RowLayout computes them, Layout shifts them
 * by the tabs scrolled away, and painting, hit testing and scrolling work from the result. What
 * changes the items, the font or a size goes through UpdateArrows, often by way of InvalidateTabs,
 * so that the arrows and the first shown tab fit the new row. Clicks and arrow keys select through
 * SelectByUser, which lets the parent refuse; TCM_SETCURSEL sets the selection directly.
 */
#include "platform/controls/TabControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/UpDownControl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBars.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct TabItem {
    std::string text;
    // Index into the control's image list; a negative value means no icon, and no room is kept for
    // one.
    int image = -1;
    LPARAM param = 0;
    DWORD state = 0;
};

struct TabState {
    std::vector<TabItem> items;
    // Index into items, or -1 for none. Insertions and deletions shift it so that it stays with
    // its tab.
    int selected = -1;
    int focused = -1;
    HFONT font = nullptr;
    HIMAGELIST images = nullptr;
    // Left on each side of the label and above and below it; the width is used once more between
    // icon and text.
    SIZE padding = {6, 3};
    // 0 means measured from the content. The height counts in any style, the width only with
    // TCS_FIXEDWIDTH.
    SIZE fixedSize = {0, 0};
    // Takes effect only above 0; -1 and 0 set no minimum.
    int minWidth = -1;
    DWORD exStyle = 0;
    // One row that does not fit scrolls: the tab shown first, and the arrows
    // at the row's right end that scroll it, as Win32 adds them.
    int firstShown = 0;
    // Null while the row is not scrolled, which Layout, ShownRight and ShowTab rely on.
    // UpdateArrows creates and destroys it.
    HWND arrows = nullptr;
};

// The raised selected tab overlaps the display area's frame by this much.
constexpr int kSelectedLift = 2;
// Height of the frame's top edge, repainted together with the row because the selected tab reaches
// over it.
constexpr int kFrameEdge = 2;
constexpr int kArrowsId = 1;

DWORD Style(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

// Distance from the top of the client area to the bottom of the tabs, lift included. A font 16
// high with padding 3 gives 16 + 6 + 2 = 24; a fixed height of 20 gives 22 without any measuring.
int RowHeight(HWND hwnd, const TabState& state)
{
    if (state.fixedSize.cy > 0)
        return state.fixedSize.cy + kSelectedLift;
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state.font));
    TEXTMETRIC tm = {};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    int height = tm.tmHeight;
    int cx = 0, cy = 0;
    // An icon taller than the font decides the height.
    if (state.images != nullptr && ImageList_GetIconSize(state.images, &cx, &cy))
        height = std::max(height, cy);
    return height + 2 * state.padding.cy + kSelectedLift;
}

// Item rectangles in one row from the left, unscrolled, in client coordinates.
std::vector<RECT> RowLayout(HWND hwnd, const TabState& state)
{
    std::vector<RECT> rects;
    const int height = RowHeight(hwnd, state);
    const bool buttons = (Style(hwnd) & TCS_BUTTONS) != 0;
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state.font));
    // Tabs start 2 pixels in, so that the selected one, widened by that much when drawn, is not
    // cut at the left. Buttons are not widened.
    int x = buttons ? 0 : kSelectedLift;
    int iconWidth = 0, iconHeight = 0;
    if (state.images != nullptr)
        ImageList_GetIconSize(state.images, &iconWidth, &iconHeight);
    for (const TabItem& item : state.items) {
        int width = state.fixedSize.cx;
        if (width <= 0 || (Style(hwnd) & TCS_FIXEDWIDTH) == 0) {
            SIZE extent = {};
            GetTextExtentPoint32(hdc, item.text.c_str(), static_cast<int>(item.text.size()), &extent);
            // Text 40 wide with padding 6 and an icon of 16 gives 40 + 12, then 16 + 6 more: 74.
            width = extent.cx + 2 * state.padding.cx;
            if (item.image >= 0 && iconWidth > 0)
                width += iconWidth + state.padding.cx;
        }
        // The minimum also widens tabs of a fixed width.
        if (state.minWidth > 0)
            width = std::max(width, state.minWidth);
        // The top stays free by the lift, which gives the selected tab room to rise.
        rects.push_back(RECT{x, kSelectedLift, x + width, height});
        // Tabs touch, one's right being the next one's left; buttons stand 3 pixels apart.
        x += width + (buttons ? 3 : 0);
    }
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return rects;
}

// The item rectangles as the row is scrolled: those before the first shown
// lie left of the client area.
std::vector<RECT> Layout(HWND hwnd, const TabState& state)
{
    std::vector<RECT> rects = RowLayout(hwnd, state);
    // An empty row leaves here too, whatever firstShown is, so front() below has an element.
    if (state.arrows == nullptr || state.firstShown <= 0 || state.firstShown >= static_cast<int>(rects.size()))
        return rects;
    // Measured from the first tab's left, not from 0, to keep the margin: lefts of 2, 62 and 122
    // with firstShown 1 move by 60 to -58, 2 and 62.
    const LONG shift = rects[static_cast<size_t>(state.firstShown)].left - rects.front().left;
    for (RECT& rc : rects)
        OffsetRect(&rc, -shift, 0);
    return rects;
}

// The right end of the room the tabs are shown in: the arrows take the rest.
LONG ShownRight(HWND hwnd, const TabState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    if (state.arrows == nullptr)
        return client.right;
    RECT arrows;
    // These are screen coordinates, but only the width is taken from them, so no conversion is
    // needed.
    GetWindowRect(state.arrows, &arrows);
    return client.right - (arrows.right - arrows.left);
}

// A tab cut by either end is not drawn: its text would read as another.
bool IsShown(const RECT& rc, LONG right)
{
    // The right edge is exclusive, so a tab ending exactly at the limit still counts as shown.
    return rc.left >= 0 && rc.right <= right;
}

// Arrows while the row is wider than the control, none once it fits; the
// first tab shown never leaves room unused at the right end.
void UpdateArrows(HWND hwnd, TabState* state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    // The unscrolled row is measured: once scrolled, its last tab could end inside the window and
    // the row would seem to fit.
    std::vector<RECT> rects = RowLayout(hwnd, *state);
    // A control with TCS_MULTILINE or without any width gets no arrows.
    const bool scrolls = (Style(hwnd) & TCS_MULTILINE) == 0 && !rects.empty() && rects.back().right > client.right
        && client.right > 0;
    if (!scrolls) {
        if (state->arrows != nullptr)
            DestroyWindow(state->arrows);
        state->arrows = nullptr;
        state->firstShown = 0;
        return;
    }
    const int height = std::max(1, RowHeight(hwnd, *state) - kSelectedLift);
    // Room for two square arrows side by side, 44 for a height of 22, but no more than the control
    // has.
    const int width = std::min<int>(2 * height, client.right);
    // Created without a size, since the call below places new and existing arrows alike. As a
    // child of the tab control it sends its WM_HSCROLL to Dispatch.
    if (state->arrows == nullptr)
        state->arrows = CreateWindowEx(0, UPDOWN_CLASS, "", WS_CHILD | WS_VISIBLE | UDS_HORZ, 0, 0, 0, 0, hwnd,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kArrowsId)), nullptr, nullptr);
    if (state->arrows == nullptr)
        return;
    SetWindowPos(state->arrows, HWND_TOP, client.right - width, kSelectedLift, width, height, SWP_NOACTIVATE);
    const LONG room = client.right - width;
    // Finds the furthest useful scroll: the lowest index from which all tabs to the end fit. Five
    // tabs of 60 in a room of 156 give 3, because the last two take 120 and three would take 180.
    int last = static_cast<int>(rects.size()) - 1;
    while (last > 0 && rects.back().right - rects[static_cast<size_t>(last - 1)].left <= room)
        --last;
    state->firstShown = std::clamp(state->firstShown, 0, last);
    // The arrows count in tabs: their position is the index of the first one shown, and the range
    // has to follow each change of the row.
    SendMessage(state->arrows, UDM_SETRANGE32, 0, last);
    SendMessage(state->arrows, UDM_SETPOS32, 0, state->firstShown);
}

// The row scrolls so that the tab is shown whole.
void ShowTab(HWND hwnd, TabState* state, int index)
{
    // Only firstShown and the arrows' position change below; the callers invalidate the window
    // afterwards.
    if (state->arrows == nullptr || index < 0 || index >= static_cast<int>(state->items.size()))
        return;
    std::vector<RECT> rects = Layout(hwnd, *state);
    const LONG right = ShownRight(hwnd, *state);
    const RECT& rc = rects[static_cast<size_t>(index)];
    if (IsShown(rc, right))
        return;
    // Cut at the left, the tab becomes the first one shown.
    if (rc.left < 0) {
        state->firstShown = index;
    } else {
        const std::vector<RECT> row = RowLayout(hwnd, *state);
        int first = state->firstShown;
        // Cut at the right, tabs are dropped from the left until the rest fits. With tabs of 60, a
        // limit of 156 and index 3, the widths 240 and 180 are too much and 120 fits, so first
        // goes from 0 to 2. A tab wider than the room stops the loop at itself.
        while (first < index && row[static_cast<size_t>(index)].right - row[static_cast<size_t>(first)].left > right)
            ++first;
        state->firstShown = first;
    }
    SendMessage(state->arrows, UDM_SETPOS32, 0, state->firstShown);
}

int HitTest(HWND hwnd, const TabState& state, POINT pt)
{
    std::vector<RECT> rects = Layout(hwnd, state);
    const LONG right = ShownRight(hwnd, state);
    for (size_t i = 0; i < rects.size(); ++i) {
        // A tab that is not drawn cannot be hit, even where part of its rectangle lies in the
        // window.
        if (!IsShown(rects[i], right))
            continue;
        RECT rc = rects[i];
        // The selected tab also answers on its raised edge. The first match wins: with tabs at 2
        // to 62 and 62 to 122 and the second selected, x = 61 finds the first tab and x = 123 the
        // second.
        if (static_cast<int>(i) == state.selected)
            InflateRect(&rc, kSelectedLift, kSelectedLift);
        if (PtInRect(&rc, pt))
            return static_cast<int>(i);
    }
    return -1;
}

// The display area under the tab row, or the window for a given display area.
void AdjustRect(HWND hwnd, const TabState& state, BOOL larger, RECT* rc)
{
    const int top = state.items.empty() && (Style(hwnd) & TCS_BUTTONS) == 0 ? 0 : RowHeight(hwnd, state);
    const int border = (Style(hwnd) & TCS_BUTTONS) != 0 ? 0 : 4;
    // The branches are inverses of each other. With a row of 24 and a border of 4, the window 0,
    // 0, 300, 200 has the display area 4, 28, 296, 196, and that area leads back to the same
    // window.
    if (larger) {
        rc->left -= border;
        rc->right += border;
        rc->top -= top + border;
        rc->bottom += border;
    } else {
        rc->left += border;
        rc->right -= border;
        rc->top += top + border;
        rc->bottom -= border;
    }
}

LRESULT Notify(HWND hwnd, UINT code)
{
    NMHDR header = {};
    return ZulNotifyParentOf(hwnd, code, &header);
}

// Only the row of tabs and the frame's top edge show the items, the selection
// and the focus: the display area is left alone, for a property sheet's page
// lies there beneath the control and would be painted over.
void InvalidateTabs(HWND hwnd, const TabState& state)
{
    // Fetched from the window because UpdateArrows writes to the state and the caller's reference
    // is const. It runs before the repaint so that the row is drawn with the right scroll.
    if (TabState* live = ZulControlState<TabState>(hwnd))
        UpdateArrows(hwnd, live);
    RECT row;
    GetClientRect(hwnd, &row);
    row.bottom = std::min(row.bottom, static_cast<LONG>(RowHeight(hwnd, state) + kFrameEdge));
    InvalidateRect(hwnd, &row, TRUE);
}

// A change the user makes: the parent may refuse it in TCN_SELCHANGING.
void SelectByUser(HWND hwnd, TabState* state, int index)
{
    // Also catches a click beside the tabs, which gives -1, and the arrow keys at either end of
    // the row, so the callers need no checks of their own.
    if (index < 0 || index >= static_cast<int>(state->items.size()) || index == state->selected)
        return;
    if (Notify(hwnd, TCN_SELCHANGING) != 0)
        return;
    // The parent's handler may have destroyed the control or removed tabs, so the state is fetched
    // again and the index checked a second time.
    state = ZulControlState<TabState>(hwnd);
    if (state == nullptr || index >= static_cast<int>(state->items.size()))
        return;
    state->selected = index;
    state->focused = index;
    ShowTab(hwnd, state, index);
    InvalidateTabs(hwnd, *state);
    // Comes last: a parent that asks for the selection now gets the new one, and the state is not
    // touched after a handler that may destroy the control.
    Notify(hwnd, TCN_SELCHANGE);
}

void DrawTab(HWND hwnd, HDC hdc, const TabState& state, int index, RECT rc)
{
    const TabItem& item = state.items[static_cast<size_t>(index)];
    const bool selected = index == state.selected;
    const bool buttons = (Style(hwnd) & TCS_BUTTONS) != 0;
    if (buttons) {
        FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
        // The edge lies in the padding: the text keeps the room it was measured for.
        if ((Style(hwnd) & TCS_FLATBUTTONS) == 0 || selected) {
            RECT edge = rc;
            DrawEdge(hdc, &edge, selected ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        }
    } else {
        // Grows over its neighbours and one pixel down over the frame, which joins the tab to the
        // display area: 62, 2, 122, 24 becomes 60, 0, 124, 25.
        if (selected) {
            InflateRect(&rc, kSelectedLift, 0);
            rc.top -= kSelectedLift;
            rc.bottom += 1;
        }
        FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
        RECT edge = rc;
        // No bottom edge is drawn, as the tab opens onto the area below.
        DrawEdge(hdc, &edge, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
    }
    RECT text = rc;
    text.left += state.padding.cx;
    int iconWidth = 0, iconHeight = 0;
    // The text moves right only when there is an icon to draw, in step with the width RowLayout
    // allowed.
    if (item.image >= 0 && state.images != nullptr && ImageList_GetIconSize(state.images, &iconWidth, &iconHeight)) {
        ImageList_Draw(state.images, item.image, hdc, text.left, (text.top + text.bottom - iconHeight) / 2, ILD_TRANSPARENT);
        text.left += iconWidth + state.padding.cx;
    }
    const bool highlighted = (item.state & TCIS_HIGHLIGHTED) != 0;
    // Being disabled goes before being highlighted.
    SetTextColor(hdc, GetSysColor(!IsWindowEnabled(hwnd) ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHT : COLOR_BTNTEXT));
    SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, item.text.c_str(), static_cast<int>(item.text.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (selected && GetFocus() == hwnd) {
        RECT focus = rc;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(hdc, &focus);
    }
}

void Paint(HWND hwnd, HDC hdc, const TabState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH background = ZulControlColor(hwnd, hdc, WM_CTLCOLORDLG);
    FillRect(hdc, &client, background);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state.font));
    if ((Style(hwnd) & TCS_BUTTONS) == 0) {
        RECT display = client;
        // The frame begins where the tabs end, or at the top when there are none.
        display.top += state.items.empty() ? 0 : RowHeight(hwnd, state);
        DrawEdge(hdc, &display, EDGE_RAISED, BF_RECT | BF_SOFT);
    }
    std::vector<RECT> rects = Layout(hwnd, state);
    const LONG right = ShownRight(hwnd, state);
    for (size_t i = 0; i < rects.size(); ++i)
        if (static_cast<int>(i) != state.selected && IsShown(rects[i], right))
            DrawTab(hwnd, hdc, state, static_cast<int>(i), rects[i]);
    // Drawn last, because its raised edges lie over the neighbouring tabs and the frame's top
    // edge.
    if (state.selected >= 0 && state.selected < static_cast<int>(rects.size())
        && IsShown(rects[static_cast<size_t>(state.selected)], right))
        DrawTab(hwnd, hdc, state, state.selected, rects[static_cast<size_t>(state.selected)]);
    SelectObject(hdc, old);
}

// Takes only the fields the mask names: TCM_SETITEM leaves the others as they were, and
// TCM_INSERTITEM leaves them at the defaults of TabItem.
void ReadItem(const TCITEM* in, TabItem* item)
{
    if ((in->mask & TCIF_TEXT) != 0)
        item->text = in->pszText != nullptr ? in->pszText : "";
    if ((in->mask & TCIF_IMAGE) != 0)
        item->image = in->iImage;
    if ((in->mask & TCIF_PARAM) != 0)
        item->param = in->lParam;
    // Bits outside dwStateMask survive: state 3 with mask 2 and new state 0 becomes 1.
    if ((in->mask & TCIF_STATE) != 0)
        item->state = (item->state & ~in->dwStateMask) | (in->dwState & in->dwStateMask);
}

BOOL WriteItem(const TabItem& item, TCITEM* out)
{
    if ((out->mask & TCIF_TEXT) != 0) {
        if (out->pszText == nullptr || out->cchTextMax <= 0)
            return FALSE;
        // The limit includes the terminator, and longer text is cut: "General" with a limit of 4
        // comes out as "Gen".
        size_t n = std::min(item.text.size(), static_cast<size_t>(out->cchTextMax - 1));
        std::memcpy(out->pszText, item.text.data(), n);
        out->pszText[n] = '\0';
    }
    if ((out->mask & TCIF_IMAGE) != 0)
        out->iImage = item.image;
    if ((out->mask & TCIF_PARAM) != 0)
        out->lParam = item.param;
    if ((out->mask & TCIF_STATE) != 0)
        out->dwState = item.state & out->dwStateMask;
    return TRUE;
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, TabState* state)
{
    // Taken before the message changes anything, so an insertion sees the old number of tabs.
    const int count = static_cast<int>(state->items.size());
    // The cast turns an index of -1 passed as WPARAM back into a negative number, which is
    // refused.
    auto valid = [count](WPARAM index) { return static_cast<int>(index) >= 0 && static_cast<int>(index) < count; };
    switch (message) {
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        UpdateArrows(hwnd, state);
        if (LOWORD(lParam) != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_SIZE:
        UpdateArrows(hwnd, state);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_HSCROLL:
        // The null test matters because a window's own scroll bar sends a null handle, which would
        // equal arrows while there are none.
        if (reinterpret_cast<HWND>(lParam) == state->arrows && state->arrows != nullptr
            && LOWORD(wParam) == SB_THUMBPOSITION) {
            // May be out of range as it comes; UpdateArrows clamps it and gives the arrows the
            // result.
            state->firstShown = static_cast<short>(HIWORD(wParam));
            UpdateArrows(hwnd, state);
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateTabs(hwnd, *state);
        return 0;
    case WM_NCHITTEST: {
        // Off the tabs the point belongs to what lies in the display area: a
        // property sheet's page sits beneath its tab control.
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // WM_NCHITTEST carries screen coordinates, the button messages client coordinates.
        ScreenToClient(hwnd, &pt);
        return HitTest(hwnd, *state, pt) >= 0 ? HTCLIENT : HTTRANSPARENT;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        int index = HitTest(hwnd, *state, pt);
        // A click takes the focus only in the tab style, and not with TCS_FOCUSNEVER; the
        // selection below changes either way.
        if (index >= 0 && (Style(hwnd) & TCS_FOCUSNEVER) == 0 && (Style(hwnd) & TCS_BUTTONS) == 0)
            SetFocus(hwnd);
        SelectByUser(hwnd, state, index);
        return 0;
    }
    case WM_RBUTTONUP:
        Notify(hwnd, NM_RCLICK);
        return 0;
    case WM_KEYDOWN: {
        // Sent directly and not through Notify, because the key and its flags follow the header in
        // one structure.
        NMTCKEYDOWN key = {{hwnd, static_cast<UINT_PTR>(GetDlgCtrlID(hwnd)), TCN_KEYDOWN}, static_cast<WORD>(wParam),
            static_cast<UINT>(lParam)};
        HWND parent = GetParent(hwnd);
        if (parent != nullptr)
            SendMessage(parent, WM_NOTIFY, key.hdr.idFrom, reinterpret_cast<LPARAM>(&key));
        // The parent may have destroyed the control while handling the key.
        state = ZulControlState<TabState>(hwnd);
        if (state == nullptr)
            return 0;
        if (wParam == VK_LEFT || wParam == VK_UP)
            SelectByUser(hwnd, state, state->selected - 1);
        else if (wParam == VK_RIGHT || wParam == VK_DOWN)
            SelectByUser(hwnd, state, state->selected + 1);
        return 0;
    }
    case TCM_GETITEMCOUNT:
        return count;
    case TCM_INSERTITEM: {
        const TCITEM* in = reinterpret_cast<const TCITEM*>(lParam);
        if (in == nullptr || static_cast<int>(wParam) < 0)
            return -1;
        TabItem item;
        ReadItem(in, &item);
        // An index past the end appends: 99 with three tabs becomes 3, which is also the answer.
        int at = std::min(static_cast<int>(wParam), count);
        state->items.insert(state->items.begin() + at, item);
        // The selection stays with its tab: inserting at 1 while 2 is selected makes it 3. With
        // none selected, the first tab becomes selected without a notification.
        if (state->selected >= at)
            ++state->selected;
        else if (state->selected < 0)
            state->selected = 0;
        InvalidateTabs(hwnd, *state);
        return at;
    }
    case TCM_DELETEITEM:
        if (!valid(wParam))
            return FALSE;
        state->items.erase(state->items.begin() + static_cast<int>(wParam));
        // Deleting the selected tab leaves none selected until another is chosen; deleting tab 1
        // while 4 is selected makes it 3.
        if (state->selected == static_cast<int>(wParam))
            state->selected = -1;
        else if (state->selected > static_cast<int>(wParam))
            --state->selected;
        InvalidateTabs(hwnd, *state);
        return TRUE;
    case TCM_DELETEALLITEMS:
        state->items.clear();
        state->selected = -1;
        state->focused = -1;
        InvalidateTabs(hwnd, *state);
        return TRUE;
    case TCM_GETITEM:
        return valid(wParam) && lParam != 0
            ? WriteItem(state->items[wParam], reinterpret_cast<TCITEM*>(lParam))
            : FALSE;
    case TCM_SETITEM:
        if (!valid(wParam) || lParam == 0)
            return FALSE;
        ReadItem(reinterpret_cast<const TCITEM*>(lParam), &state->items[wParam]);
        InvalidateTabs(hwnd, *state);
        return TRUE;
    case TCM_GETCURSEL:
        return state->selected;
    case TCM_SETCURSEL: {
        // A program's change: no notifications, as Win32 has it.
        int previous = state->selected;
        // An index out of range, -1 included, is refused and leaves the selection alone.
        if (!valid(wParam))
            return -1;
        state->selected = static_cast<int>(wParam);
        state->focused = state->selected;
        // Scrolls first, since the repaint depends on firstShown.
        ShowTab(hwnd, state, state->selected);
        InvalidateTabs(hwnd, *state);
        return previous;
    }
    case TCM_GETCURFOCUS:
        // Falls back to the selected tab while no focused one has been recorded.
        return state->focused >= 0 ? state->focused : state->selected;
    case TCM_SETCURFOCUS:
        // Unlike TCM_SETCURSEL, this notifies the parent, which may refuse the change.
        if (valid(wParam))
            SelectByUser(hwnd, state, static_cast<int>(wParam));
        return 0;
    // The rectangle is the scrolled one, so a tab before the first shown has a negative left.
    case TCM_GETITEMRECT: {
        if (!valid(wParam) || lParam == 0)
            return FALSE;
        *reinterpret_cast<RECT*>(lParam) = Layout(hwnd, *state)[wParam];
        return TRUE;
    }
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (info == nullptr)
            return -1;
        int index = HitTest(hwnd, *state, info->pt);
        info->flags = index < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
        return index;
    }
    case TCM_ADJUSTRECT:
        if (lParam != 0)
            AdjustRect(hwnd, *state, static_cast<BOOL>(wParam), reinterpret_cast<RECT*>(lParam));
        return 0;
    case TCM_GETROWCOUNT:
        // The layout knows a single row, whatever the style.
        return count > 0 ? 1 : 0;
    case TCM_SETIMAGELIST: {
        HIMAGELIST old = state->images;
        // The list stays the program's: the old one is returned, not destroyed. A new icon size
        // can change the tabs' width and height, so the row is laid out again.
        state->images = reinterpret_cast<HIMAGELIST>(lParam);
        InvalidateTabs(hwnd, *state);
        return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(state->images);
    case TCM_SETPADDING:
        state->padding = SIZE{LOWORD(lParam), HIWORD(lParam)};
        UpdateArrows(hwnd, state);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TCM_SETITEMSIZE: {
        SIZE old = state->fixedSize;
        state->fixedSize = SIZE{LOWORD(lParam), HIWORD(lParam)};
        UpdateArrows(hwnd, state);
        InvalidateRect(hwnd, nullptr, TRUE);
        // The old size is packed as the new one came, width in the low word and height in the high
        // word.
        return MAKELONG(old.cx, old.cy);
    }
    case TCM_SETMINTABWIDTH: {
        int old = state->minWidth;
        state->minWidth = static_cast<int>(lParam);
        UpdateArrows(hwnd, state);
        return old;
    }
    case TCM_DESELECTALL:
        for (TabItem& item : state->items)
            item.state &= ~static_cast<DWORD>(TCIS_BUTTONPRESSED);
        InvalidateTabs(hwnd, *state);
        return 0;
    case TCM_HIGHLIGHTITEM:
        if (!valid(wParam))
            return FALSE;
        if (LOWORD(lParam) != 0)
            state->items[wParam].state |= TCIS_HIGHLIGHTED;
        else
            state->items[wParam].state &= ~static_cast<DWORD>(TCIS_HIGHLIGHTED);
        InvalidateTabs(hwnd, *state);
        return TRUE;
    case TCM_SETEXTENDEDSTYLE: {
        DWORD old = state->exStyle;
        // A mask of 0 stands for all bits, so the style is replaced whole; a mask of 1 with a
        // value of 0 clears just the lowest bit.
        DWORD mask = wParam != 0 ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        state->exStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return old;
    }
    case TCM_GETEXTENDEDSTYLE:
        return state->exStyle;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK TabControlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<TabState>(hwnd, message, wParam, lParam, Paint, Dispatch);
}
