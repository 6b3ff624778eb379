/*
 * Runs the column header as a vector of items in display order, with positions summed from the
 * widths when needed rather than stored. ZulControlProc is handed Paint for drawing and Dispatch
 * for the other work. A press or a divider drag starts at button down, holds the mouse capture and
 * ends at button up or WM_CAPTURECHANGED. A drag step or HDM_SETITEM asks the parent with
 * HDN_ITEMCHANGING, gives up on a nonzero answer and tells the parent with HDN_ITEMCHANGED
 * afterwards. The parent can change or destroy the control while it answers, so the state is
 * fetched again before the write.
 */
#include "platform/controls/HeaderControl.h"

#include "platform/controls/ControlFontMetrics.h"
#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnerDraw.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One column. Its index in the vector is also its place on screen, so inserting or deleting an
// item shifts those to its right without further bookkeeping.
struct HeaderItem {
    std::string text;
    int width = 0;
    int format = HDF_LEFT | HDF_STRING;
    LPARAM param = 0;
    int image = -1;
};

// At rest both pressed and tracking are -1. A button press sets one or the other, depending on
// whether it hit a title or a divider, and a lost capture clears both.
struct HeaderState {
    std::vector<HeaderItem> items;
    // Handed in by WM_SETFONT and given back by WM_GETFONT. The control does not delete it, so it
    // must outlive its use here.
    HFONT font = nullptr;
    int pressed = -1;
    // The divider being dragged: the item on its left and where the drag started.
    int tracking = -1;
    // Client x of the button press. Together with widthAtStart it fixes the base of a drag, so a
    // step does not build on the one before and clamping at zero adds no drift.
    int trackStart = 0;
    int widthAtStart = 0;
};

// How near a divider the cursor must be to size the column.
constexpr int kDividerGrip = 4;

DWORD Style(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

// Sums the widths left of the item: with widths 50, 80 and 30, item 1 spans 50 to 130. The index
// must be valid, because the last lookup is unchecked.
RECT ItemRect(HWND hwnd, const HeaderState& state, int index)
{
    RECT client;
    GetClientRect(hwnd, &client);
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += state.items[static_cast<size_t>(i)].width;
    return RECT{x, 0, x + state.items[static_cast<size_t>(index)].width, client.bottom};
}

// Copies out the fields named in the mask and leaves the rest of the caller's structure as it was.
void Fill(const HeaderItem& item, HDITEM* out)
{
    if ((out->mask & HDI_TEXT) != 0 && out->pszText != nullptr && out->cchTextMax > 0) {
        // One byte is kept for the terminator: a buffer of 10 takes at most 9 characters, and
        // longer titles are cut.
        size_t n = std::min(item.text.size(), static_cast<size_t>(out->cchTextMax - 1));
        std::memcpy(out->pszText, item.text.data(), n);
        out->pszText[n] = '\0';
    }
    if ((out->mask & HDI_WIDTH) != 0)
        out->cxy = item.width;
    if ((out->mask & HDI_FORMAT) != 0)
        out->fmt = item.format;
    if ((out->mask & HDI_LPARAM) != 0)
        out->lParam = item.param;
    if ((out->mask & HDI_IMAGE) != 0)
        out->iImage = item.image;
}

// The reverse of Fill. Fields whose mask bit is clear keep their value, which for a new item is
// the default from HeaderItem.
void Store(const HDITEM& in, HeaderItem* item)
{
    // LPSTR_TEXTCALLBACK is a marker, not a readable string, so it must be caught before the
    // assignment. Like null it is stored as an empty title.
    if ((in.mask & HDI_TEXT) != 0)
        item->text = in.pszText != nullptr && in.pszText != LPSTR_TEXTCALLBACK ? in.pszText : "";
    // Widths stay at zero or above here, which keeps the right edge of a rectangle from falling
    // left of its left edge.
    if ((in.mask & HDI_WIDTH) != 0)
        item->width = std::max(0, in.cxy);
    if ((in.mask & HDI_FORMAT) != 0)
        item->format = in.fmt;
    if ((in.mask & HDI_LPARAM) != 0)
        item->param = in.lParam;
    if ((in.mask & HDI_IMAGE) != 0)
        item->image = in.iImage;
}

// Returns the parent's answer, which callers read as a refusal when it is nonzero. The item may be
// null for notifications that carry no values, such as clicks.
LRESULT Notify(HWND hwnd, UINT code, int index, HDITEM* item)
{
    NMHEADER header = {{}, index, 0, item};
    return ZulNotifyParentOf(hwnd, code, &header.hdr);
}

// A width the user sets: asked of the parent first, told after.
void ChangeWidth(HWND hwnd, HeaderState* state, int index, int width)
{
    HDITEM item = {};
    item.mask = HDI_WIDTH;
    item.cxy = std::max(0, width);
    if (Notify(hwnd, HDN_ITEMCHANGING, index, &item) != 0)
        return;
    // The parent may have deleted columns or the whole control during the notification, so neither
    // the old pointer nor the index can be relied on.
    state = ZulControlState<HeaderState>(hwnd);
    if (state == nullptr || index >= static_cast<int>(state->items.size()))
        return;
    // Uses item.cxy rather than the width argument, because the parent had a pointer to the item
    // and may have adjusted the value.
    state->items[static_cast<size_t>(index)].width = item.cxy;
    InvalidateRect(hwnd, nullptr, TRUE);
    Notify(hwnd, HDN_ITEMCHANGED, index, &item);
}

// The item under PT, and whether PT is on the divider at its right.
int HitTest(HWND hwnd, const HeaderState& state, POINT pt, UINT* flags)
{
    RECT client;
    GetClientRect(hwnd, &client);
    *flags = HHT_NOWHERE;
    if (pt.y < 0 || pt.y >= client.bottom)
        return -1;
    // Dividers are tried from the right, so a column of zero width can be pulled open again: with
    // widths 50 and 0 both dividers lie at 50, and item 1 is the one found.
    for (int i = static_cast<int>(state.items.size()) - 1; i >= 0; --i) {
        RECT rc = ItemRect(hwnd, state, i);
        // For a divider at 100 the grip covers x from 96 to 103, so it reaches into the next
        // column too.
        if (pt.x >= rc.right - kDividerGrip && pt.x < rc.right + kDividerGrip) {
            *flags = HHT_ONDIVIDER;
            return i;
        }
    }
    // Reached when no divider matched. The order matters: near an edge, sizing wins over clicking
    // the title.
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i) {
        RECT rc = ItemRect(hwnd, state, i);
        if (pt.x >= rc.left && pt.x < rc.right) {
            *flags = HHT_ONHEADER;
            return i;
        }
    }
    return -1;
}

void Paint(HWND hwnd, HDC hdc, const HeaderState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(state.font));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i) {
        const HeaderItem& item = state.items[static_cast<size_t>(i)];
        RECT rc = ItemRect(hwnd, state, i);
        // A column of zero width has no room for an edge or text and is skipped, but it still
        // counts in the positions of later items.
        if (rc.right <= rc.left)
            continue;
        if ((item.format & HDF_OWNERDRAW) != 0) {
            // The parent draws the item itself. It gets the item's param as its data, and
            // ODS_SELECTED while the item is held down.
            DRAWITEMSTRUCT dis = {ODT_HEADER, static_cast<UINT>(GetDlgCtrlID(hwnd)), static_cast<UINT>(i), ODA_DRAWENTIRE,
                i == state.pressed ? static_cast<UINT>(ODS_SELECTED) : 0u, hwnd, hdc, rc, static_cast<ULONG_PTR>(item.param)};
            HWND parent = GetParent(hwnd);
            if (parent != nullptr)
                SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
            continue;
        }
        RECT edge = rc;
        DrawEdge(hdc, &edge, i == state.pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);
        RECT text = rc;
        InflateRect(&text, -6, 0);
        UINT align = (item.format & HDF_JUSTIFYMASK) == HDF_RIGHT ? DT_RIGHT
            : (item.format & HDF_JUSTIFYMASK) == HDF_CENTER      ? DT_CENTER
                                                                 : DT_LEFT;
        // DT_NOPREFIX shows an ampersand in a title as it is instead of turning it into an
        // underline.
        DrawText(hdc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
            align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    // Puts the earlier font back, so the device context is not left holding the control's font.
    SelectObject(hdc, old);
}

// The count and the validity test describe the state on entry. They are not refreshed after a
// notification, so code that goes on after one has to test the index again.
LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, HeaderState* state)
{
    const int count = static_cast<int>(state->items.size());
    const bool valid = static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) < count;
    switch (message) {
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    case WM_SETCURSOR: {
        POINT pt;
        // WM_SETCURSOR carries no coordinates, so the cursor position is asked for and converted.
        // Away from a divider the message goes on to DefWindowProc, which sets the usual cursor.
        GetCursorPos(&pt);
        ScreenToClient(hwnd, &pt);
        UINT flags = 0;
        if (HitTest(hwnd, *state, pt, &flags) >= 0 && flags == HHT_ONDIVIDER) {
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        UINT flags = 0;
        int index = HitTest(hwnd, *state, pt, &flags);
        if (index < 0)
            return 0;
        if (flags == HHT_ONDIVIDER) {
            // A double click on a divider is reported to the parent and starts no drag.
            if (message == WM_LBUTTONDBLCLK) {
                Notify(hwnd, HDN_DIVIDERDBLCLICK, index, nullptr);
                return 0;
            }
            HDITEM item = {};
            item.mask = HDI_WIDTH;
            item.cxy = state->items[static_cast<size_t>(index)].width;
            if (Notify(hwnd, HDN_BEGINTRACK, index, &item) != 0)
                return 0;
            state = ZulControlState<HeaderState>(hwnd);
            if (state == nullptr)
                return 0;
            state->tracking = index;
            state->trackStart = pt.x;
            state->widthAtStart = state->items[static_cast<size_t>(index)].width;
            SetCapture(hwnd);
        } else if (message == WM_LBUTTONDBLCLK) {
            Notify(hwnd, HDN_ITEMDBLCLICK, index, nullptr);
        } else if ((Style(hwnd) & HDS_BUTTONS) != 0) {
            // Without HDS_BUTTONS no item becomes pressed, and so no HDN_ITEMCLICK follows on
            // release.
            state->pressed = index;
            SetCapture(hwnd);
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state->tracking >= 0) {
            // The cast to short keeps the sign: with the mouse captured the cursor can be left of
            // the window, where x is negative.
            int x = static_cast<short>(LOWORD(lParam));
            HDITEM item = {};
            item.mask = HDI_WIDTH;
            // With a width of 100 and a press at x 100, moving to 130 gives 130, and moving to -20
            // gives 0.
            item.cxy = std::max(0, state->widthAtStart + x - state->trackStart);
            // A refusal skips this step and leaves the drag running, so the next move asks again.
            if (Notify(hwnd, HDN_TRACK, state->tracking, &item) != 0)
                return 0;
            state = ZulControlState<HeaderState>(hwnd);
            if (state != nullptr && state->tracking >= 0)
                ChangeWidth(hwnd, state, state->tracking, item.cxy);
        }
        return 0;
    case WM_LBUTTONUP: {
        if (state->tracking >= 0) {
            int index = state->tracking;
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back to this window
            // before it returns. The index is kept in a local for the final notification.
            state->tracking = -1;
            ReleaseCapture();
            HDITEM item = {};
            item.mask = HDI_WIDTH;
            item.cxy = state->items[static_cast<size_t>(index)].width;
            Notify(hwnd, HDN_ENDTRACK, index, &item);
            return 0;
        }
        int pressed = state->pressed;
        if (pressed < 0)
            return 0;
        state->pressed = -1;
        ReleaseCapture();
        InvalidateRect(hwnd, nullptr, TRUE);
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        UINT flags = 0;
        // A click counts when the button comes up on the title of the item where it went down.
        // Coming up on a divider or another item cancels it.
        if (HitTest(hwnd, *state, pt, &flags) == pressed && flags == HHT_ONHEADER)
            Notify(hwnd, HDN_ITEMCLICK, pressed, nullptr);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Losing the capture ends a drag without HDN_ENDTRACK, and the column keeps the width it
        // had reached.
        state->tracking = -1;
        if (state->pressed >= 0) {
            state->pressed = -1;
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case HDM_GETITEMCOUNT:
        return count;
    case HDM_INSERTITEM: {
        const auto* in = reinterpret_cast<const HDITEM*>(lParam);
        if (in == nullptr || static_cast<int>(wParam) < 0)
            return -1;
        HeaderItem item;
        Store(*in, &item);
        // A position past the end appends: with 3 items, position 10 becomes 3, and that is the
        // index returned.
        int at = std::min(static_cast<int>(wParam), count);
        state->items.insert(state->items.begin() + at, item);
        InvalidateRect(hwnd, nullptr, TRUE);
        return at;
    }
    case HDM_DELETEITEM:
        if (!valid)
            return FALSE;
        state->items.erase(state->items.begin() + static_cast<int>(wParam));
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case HDM_GETITEM:
        if (!valid || lParam == 0)
            return FALSE;
        Fill(state->items[wParam], reinterpret_cast<HDITEM*>(lParam));
        return TRUE;
    case HDM_SETITEM: {
        if (!valid || lParam == 0)
            return FALSE;
        auto* in = reinterpret_cast<HDITEM*>(lParam);
        if (Notify(hwnd, HDN_ITEMCHANGING, static_cast<int>(wParam), in) != 0)
            return FALSE;
        state = ZulControlState<HeaderState>(hwnd);
        if (state == nullptr || static_cast<int>(wParam) >= static_cast<int>(state->items.size()))
            return FALSE;
        // Stored after the notification, so changes the parent made to the structure take effect.
        Store(*in, &state->items[wParam]);
        InvalidateRect(hwnd, nullptr, TRUE);
        Notify(hwnd, HDN_ITEMCHANGED, static_cast<int>(wParam), in);
        return TRUE;
    }
    case HDM_GETITEMRECT:
        if (!valid || lParam == 0)
            return FALSE;
        *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, *state, static_cast<int>(wParam));
        return TRUE;
    case HDM_LAYOUT: {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        if (layout == nullptr || layout->prc == nullptr || layout->pwpos == nullptr)
            return FALSE;
        // A reference into the caller's rectangle. The window position must be filled from it
        // before its top moves down past the header: a top of 0 and a height of 24 leave 24. The
        // header itself is not moved; that is up to the caller.
        RECT& area = *layout->prc;
        int height = (Style(hwnd) & HDS_HIDDEN) != 0 ? 0 : ZulHeaderHeight(state->font);
        *layout->pwpos = WINDOWPOS{hwnd, nullptr, area.left, area.top, area.right - area.left, height, SWP_NOZORDER};
        area.top += height;
        return TRUE;
    }
    case HDM_HITTEST: {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (info == nullptr)
            return -1;
        info->iItem = HitTest(hwnd, *state, info->pt, &info->flags);
        return info->iItem;
    }
    case HDM_ORDERTOINDEX:
        // Items are kept in display order, so order and index are the same number.
        return static_cast<LRESULT>(wParam);
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

// A font 16 pixels high gives a header of 24.
int ZulHeaderHeight(HFONT font)
{
    return ZulControlTextMetrics(nullptr, font).tmHeight + 8;
}

LRESULT CALLBACK HeaderWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<HeaderState>(hwnd, message, wParam, lParam, Paint, Dispatch);
}
