/*
 * Runs one list view window: it answers the window's messages, keeps rows, columns, selection and
 * scroll offsets, and tells the parent about changes through notifications. Messages arrive
 * through ListViewWindowProc; Handle offers them to HandleShared first and then dispatches the
 * rest. Rows live in m_items, or, with LVS_OWNERDATA, the parent supplies texts while only a
 * count, a selection set and a focus index are kept; Count, StateOf and TextOf hide that
 * difference. Geometry derives from m_top, m_scrollX, m_itemHeight and the header's real height,
 * so changes to columns, font or style end in Layout. Notifications run the parent's code before
 * they return, so a row index may be stale afterwards.
 */
#include "platform/controls/ListViewControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/ListView.h"
#include "platform/controls/OwnerDrawItems.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/Window.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

constexpr UINT kHeaderId = 0;
constexpr int kCheckBoxSize = 13;

} // namespace

// The return value is the parent's answer, which ChangeState treats as a veto. The row's lParam
// goes along when a stored row exists at that index; owner-data lists and indexes out of range
// send 0.
LRESULT CListView::NotifyItem(UINT code, int item, int subItem, UINT newState, UINT oldState, UINT changed)
{
    NMLISTVIEW note = {};
    note.iItem = item;
    note.iSubItem = subItem;
    note.uNewState = newState;
    note.uOldState = oldState;
    note.uChanged = changed;
    note.lParam = !OwnerData() && Valid(item) ? m_items[static_cast<size_t>(item)].param : 0;
    return Notify(code, &note.hdr);
}

// Returns the stored text, or asks the parent through LVN_GETDISPINFO when the list is owner-data
// or the sub-item was set to LPSTR_TEXTCALLBACK. Sub-items past the end of the row's vectors read
// as empty, so a row inserted with one text needs no padding for the other columns.
std::string CListView::TextOf(int item, int subItem)
{
    bool ask = OwnerData();
    if (!ask && Valid(item)) {
        const ListItem& entry = m_items[static_cast<size_t>(item)];
        // A negative sub-item turns into a huge size_t, fails both bounds checks below and yields
        // an empty text.
        size_t at = static_cast<size_t>(subItem);
        if (at < entry.callback.size() && entry.callback[at])
            ask = true;
        else
            return at < entry.texts.size() ? entry.texts[at] : std::string();
    }
    if (!ask || !Valid(item))
        return std::string();
    // Zero-filled, so a parent that ignores the request leaves an empty string rather than stack
    // contents.
    char buffer[1024] = {};
    NMLVDISPINFO info = {};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = item;
    info.item.iSubItem = subItem;
    info.item.pszText = buffer;
    info.item.cchTextMax = static_cast<int>(sizeof(buffer));
    info.item.lParam = !OwnerData() ? m_items[static_cast<size_t>(item)].param : 0;
    Notify(LVN_GETDISPINFO, &info.hdr);
    if (info.item.pszText == nullptr || info.item.pszText == LPSTR_TEXTCALLBACK)
        return std::string();
    // The parent may point at a text of its own instead of filling the buffer.
    return std::string(info.item.pszText, strnlen(info.item.pszText, sizeof(buffer) - 1));
}

// For owner-data rows the state is put together from the selection set and the focus index. Only
// those two bits exist there; other bits given to ChangeState, such as a state image, are not
// kept. An invalid index has state 0.
UINT CListView::StateOf(int item) const
{
    if (!Valid(item))
        return 0;
    if (!OwnerData())
        return m_items[static_cast<size_t>(item)].state;
    UINT state = m_ownerSelected.count(item) != 0 ? static_cast<UINT>(LVIS_SELECTED) : 0u;
    if (item == m_ownerFocus)
        state |= LVIS_FOCUSED;
    return state;
}

// The state image number sits in bits 12 to 15, so image 2 is 0x2000. A row whose image was never
// set has 0 there and counts as unchecked.
bool CListView::IsChecked(int item) const
{
    return (StateOf(item) & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

// Going through ChangeState lets the parent refuse the change and sends it the usual
// notifications. The mask leaves selection and focus as they are. A row with no state image yet
// goes straight to 2.
void CListView::ToggleCheck(int item)
{
    ChangeState(item, INDEXTOSTATEIMAGEMASK(IsChecked(item) ? 1 : 2), LVIS_STATEIMAGEMASK);
}

// Centres the box vertically in the first cell. A row from 20 to 37 gives (20 + 37 - 13) / 2 = 22,
// so the box runs from 22 to 35.
RECT CListView::CheckBoxRect(int item) const
{
    RECT cell = CellRect(item, 0);
    const int top = (cell.top + cell.bottom - kCheckBoxSize) / 2;
    return RECT{cell.left + 2, top, cell.left + 2 + kCheckBoxSize, top + kCheckBoxSize};
}

// Only bits in mask change. With old = selected and focused (3), state = 0 and mask =
// LVIS_SELECTED (2), wanted is 1: the focus stays and the selection goes. The order is ask the
// parent, move the focus, store, repaint, then tell the parent.
BOOL CListView::ChangeState(int item, UINT state, UINT mask)
{
    UINT old = StateOf(item);
    UINT wanted = (old & ~mask) | (state & mask);
    // Setting a state that already holds counts as success and sends nothing, so a parent that
    // repeats the same state from its own handler does not start an endless exchange.
    if (wanted == old)
        return TRUE;
    if (NotifyItem(LVN_ITEMCHANGING, item, 0, wanted, old, LVIF_STATE) != 0)
        return FALSE;
    // The handler of LVN_ITEMCHANGING may have deleted rows, so the index is checked again before
    // it is used on m_items.
    if (!Valid(item))
        return FALSE;
    // One item holds the focus.
    if ((wanted & LVIS_FOCUSED) != 0 && (old & LVIS_FOCUSED) == 0) {
        // The previous holder loses the focus before the new one is recorded, with its own
        // notifications. That inner call asks for no focus bit, so it cannot recurse further.
        int focused = GetNextItem(-1, LVNI_FOCUSED);
        if (focused >= 0 && focused != item)
            ChangeState(focused, 0, LVIS_FOCUSED);
    }
    if (OwnerData()) {
        if ((wanted & LVIS_SELECTED) != 0)
            m_ownerSelected.insert(item);
        else
            m_ownerSelected.erase(item);
        if ((wanted & LVIS_FOCUSED) != 0)
            m_ownerFocus = item;
        else if (m_ownerFocus == item)
            m_ownerFocus = -1;
    } else {
        m_items[static_cast<size_t>(item)].state = wanted;
    }
    InvalidateItem(item);
    // Sent after the new state is stored, so a parent that queries the row from its handler sees
    // the new value.
    NotifyItem(LVN_ITEMCHANGED, item, 0, wanted, old, LVIF_STATE);
    return TRUE;
}

// Each step searches from the index just handled, not from an iterator, so it survives the removal
// of that row from the selection set. A row whose change the parent refuses is passed over, as the
// search resumes after it.
void CListView::ClearSelection(int except)
{
    for (int item = GetNextItem(-1, LVNI_SELECTED); item >= 0; item = GetNextItem(item, LVNI_SELECTED))
        if (item != except)
            ChangeState(item, 0, LVIS_SELECTED);
}

// The other rows are deselected first, so the parent hears of the deselections before the new
// selection. The selection mark moves only if the parent accepted the change.
void CListView::SelectOnly(int item)
{
    ClearSelection(item);
    if (ChangeState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED))
        m_selectionMark = item;
}

// Layout hides the header under the same style conditions. They are tested here because a hidden
// window keeps its rectangle and would still report a height.
int CListView::HeaderHeight() const
{
    if (m_header == nullptr || (Style() & LVS_TYPEMASK) != LVS_REPORT || (Style() & LVS_NOCOLUMNHEADER) != 0)
        return 0;
    RECT rc;
    GetWindowRect(m_header, &rc);
    return rc.bottom - rc.top;
}

int CListView::ClientHeight() const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    return std::max(0, static_cast<int>(client.bottom) - HeaderHeight());
}

// Counts whole rows: 100 pixels with 17-pixel rows give 5, and the partly visible sixth is left
// out. The minimum of 1 holds even when the window is smaller than one row.
int CListView::CountPerPage() const
{
    return std::max(1, ClientHeight() / std::max(1, m_itemHeight));
}

// Outside report view, or with no columns, the list acts as one column as wide as the client area,
// which leaves nothing to scroll sideways.
int CListView::TotalWidth() const
{
    if ((Style() & LVS_TYPEMASK) != LVS_REPORT || m_columns.empty()) {
        RECT client;
        GetClientRect(m_hwnd, &client);
        return client.right;
    }
    return std::accumulate(m_columns.begin(), m_columns.end(), 0,
        [](int sum, const ListColumn& column) { return sum + column.width; });
}

// In client coordinates, with no check of the index. With a 20-pixel header, m_top 5 and 16-pixel
// rows, item 7 starts at 20 + 2 * 16 = 52. Rows above m_top get a top less than the header's
// height.
RECT CListView::RowRect(int item) const
{
    int top = HeaderHeight() + (item - m_top) * m_itemHeight;
    return RECT{-m_scrollX, top, TotalWidth() - m_scrollX, top + m_itemHeight};
}

// Adds up the widths of the columns before this one. With widths 50 and 80 and m_scrollX 10,
// column 1 runs from 40 to 120. A column index past the end gives an empty rectangle at the right
// edge of the last column.
RECT CListView::CellRect(int item, int column) const
{
    RECT row = RowRect(item);
    if ((Style() & LVS_TYPEMASK) != LVS_REPORT || m_columns.empty())
        return row;
    int x = row.left;
    for (int i = 0; i < column && i < static_cast<int>(m_columns.size()); ++i)
        x += m_columns[static_cast<size_t>(i)].width;
    int width = column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<size_t>(column)].width : 0;
    return RECT{x, row.top, x + width, row.bottom};
}

// Returns the row under the point or -1, with the reason in *flags. The space under the last row
// reports LVHT_NOWHERE. subItem may be null; otherwise it is set to 0 at once, so it holds a value
// on a miss too.
int CListView::HitTest(POINT pt, UINT* flags, int* subItem) const
{
    *flags = LVHT_NOWHERE;
    if (subItem != nullptr)
        *subItem = 0;
    RECT client;
    GetClientRect(m_hwnd, &client);
    if (pt.y < HeaderHeight()) {
        *flags = LVHT_ABOVE;
        return -1;
    }
    if (pt.y >= client.bottom) {
        *flags = LVHT_BELOW;
        return -1;
    }
    // The point is known to be at or below the header here, so the division works on a value of 0
    // or more. With a 20-pixel header, m_top 5 and 16-pixel rows, y = 60 gives 5 + 40 / 16 = 7.
    int item = m_top + (pt.y - HeaderHeight()) / std::max(1, m_itemHeight);
    if (!Valid(item))
        return -1;
    RECT row = RowRect(item);
    // In report view a row ends with its last column, so a click in the blank area to the right of
    // it misses the row.
    if (pt.x < row.left || pt.x >= row.right) {
        *flags = pt.x < row.left ? LVHT_TOLEFT : LVHT_TORIGHT;
        return -1;
    }
    *flags = LVHT_ONITEMLABEL;
    if (subItem != nullptr) {
        for (int column = 0; column < static_cast<int>(m_columns.size()); ++column) {
            RECT cell = CellRect(item, column);
            if (pt.x >= cell.left && pt.x < cell.right)
                *subItem = column;
        }
    }
    return item;
}

// Places or hides the header and then refreshes the scroll bars. The bars come last because
// CountPerPage reads the header's actual height, which is only right once the header has been
// placed.
void CListView::Layout()
{
    if (m_header == nullptr)
        return;
    RECT client;
    GetClientRect(m_hwnd, &client);
    const bool shown = (Style() & LVS_TYPEMASK) == LVS_REPORT && (Style() & LVS_NOCOLUMNHEADER) == 0;
    if (!shown) {
        ShowWindow(m_header, SW_HIDE);
    } else {
        // The area starts at -m_scrollX so that the header moves sideways with the cells, and is
        // at least as wide as the client so that it covers the whole top edge. A 300-pixel client,
        // 500 pixels of columns and a scroll of 40 give -40 to 460.
        RECT area = {-m_scrollX, 0, std::max<int>(client.right, TotalWidth()) - m_scrollX, client.bottom};
        WINDOWPOS pos = {};
        HDLAYOUT layout = {&area, &pos};
        // HDM_LAYOUT only fills in pos with the place the header wants; SetWindowPos then moves it
        // there.
        SendMessage(m_header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
        SetWindowPos(m_header, nullptr, pos.x, pos.y, pos.cx, pos.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    UpdateScrollBars();
}

void CListView::UpdateScrollBars()
{
    if ((Style() & LVS_NOSCROLL) != 0)
        return;
    SetVerticalScrollBar();
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The range is inclusive, so its maximum is the width less one. With 500 pixels of columns and
    // a 300-pixel client the furthest position is 499 - 300 + 1 = 200, the same limit WM_HSCROLL
    // clamps to.
    SCROLLINFO horizontal = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, TotalWidth() - 1),
        static_cast<UINT>(std::max<LONG>(1, client.right)), m_scrollX, 0};
    SetScrollInfo(m_hwnd, SB_HORZ, &horizontal, TRUE);
}

void CListView::EnsureVisible(int item)
{
    if (Valid(item))
        ScrollIntoView(item);
}

void CListView::MeasureRows()
{
    m_itemHeight = RowHeightFor(3, LVSIL_SMALL);
    if ((Style() & LVS_OWNERDRAWFIXED) != 0) {
        // For owner-drawn rows the default height computed above is handed to the parent as its
        // starting value. An answer of 0 is raised to 1, since the row height is used as a
        // divisor.
        m_itemHeight = std::max(1, static_cast<int>(ZulMeasureOwnerItem(GetParent(m_hwnd),
                                       {ODT_LISTVIEW, static_cast<UINT>(GetDlgCtrlID(m_hwnd)), 0, 0,
                                           static_cast<UINT>(m_itemHeight), 0})));
    }
}

// A row off screen is not painted, so its change needs no update region.
void CListView::InvalidateItem(int item)
{
    if (item >= m_top)
        InvalidateRows(item, false);
}

// A change at or above the top row can move everything on screen, so the whole window is
// repainted. Further down, the header and the rows above the item are left alone.
void CListView::InvalidateFrom(int item)
{
    if (item <= m_top)
        InvalidateRect(m_hwnd, nullptr, TRUE);
    else
        InvalidateRows(item, true);
}

// Both callers pass an item at or below m_top, so the rectangle never starts inside the header.
// Items beyond the bottom edge need no repaint and return early.
void CListView::InvalidateRows(int item, bool toBottom)
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    const int top = HeaderHeight() + (item - m_top) * m_itemHeight;
    if (top >= client.bottom)
        return;
    RECT rows = {0, top, client.right, toBottom ? client.bottom : top + m_itemHeight};
    InvalidateRect(m_hwnd, &rows, TRUE);
}

// Returns the index the row really got, which may differ from the requested one, or -1. Sub-items
// cannot be inserted; their texts are given through SetItem once the row exists.
LRESULT CListView::InsertItem(const LVITEM& in)
{
    if (OwnerData() || in.iItem < 0 || in.iSubItem != 0)
        return -1;
    ListItem item;
    if ((in.mask & LVIF_TEXT) != 0) {
        // LPSTR_TEXTCALLBACK is a marker value and not a readable string, so it must not be
        // copied. An empty text is stored in its place and the flag beside it makes TextOf ask the
        // parent.
        item.texts.push_back(in.pszText != nullptr && in.pszText != LPSTR_TEXTCALLBACK ? in.pszText : "");
        item.callback.push_back(in.pszText == LPSTR_TEXTCALLBACK);
    }
    if ((in.mask & LVIF_IMAGE) != 0)
        item.image = in.iImage;
    if ((in.mask & LVIF_PARAM) != 0)
        item.param = in.lParam;
    // The focus bit is dropped because one row at most may hold it, and ChangeState is what takes
    // it from the previous holder.
    if ((in.mask & LVIF_STATE) != 0)
        item.state = in.state & in.stateMask & ~static_cast<UINT>(LVIS_FOCUSED);
    // An index past the end appends: 99 in a list of three rows becomes 3.
    int at = std::min(in.iItem, Count());
    // With a sort style the requested index is ignored and the rows are searched from the top,
    // which relies on them being in order already. Equal texts go after the existing ones: "b" put
    // into "a", "b", "c" in ascending order lands at index 2. Case is ignored.
    if ((Style() & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) != 0 && !item.texts.empty()) {
        const bool descending = (Style() & LVS_SORTDESCENDING) != 0;
        at = 0;
        while (at < Count()) {
            int order = strcasecmp(item.texts[0].c_str(), TextOf(at, 0).c_str());
            if (descending ? order > 0 : order < 0)
                break;
            ++at;
        }
    }
    m_items.insert(m_items.begin() + at, item);
    // The mark is an index, so it has to move down with its row when a row is inserted at or above
    // it.
    if (m_selectionMark >= at)
        ++m_selectionMark;
    UpdateScrollBars();
    InvalidateFrom(at);
    NotifyItem(LVN_INSERTITEM, at, 0, 0, 0, 0);
    return at;
}

// The state is handled first because the parent can refuse it; the call then fails with text,
// image and param untouched.
BOOL CListView::SetItem(const LVITEM& in)
{
    if (!Valid(in.iItem) || in.iSubItem < 0)
        return FALSE;
    if ((in.mask & LVIF_STATE) != 0 && in.iSubItem == 0 && !ChangeState(in.iItem, in.state, in.stateMask))
        return FALSE;
    // An owner-data list stores nothing but state, so the other fields are accepted and dropped.
    if (OwnerData())
        return TRUE;
    ListItem& item = m_items[static_cast<size_t>(in.iItem)];
    if ((in.mask & LVIF_TEXT) != 0) {
        size_t at = static_cast<size_t>(in.iSubItem);
        // Both vectors grow together because TextOf looks up the flag and the text by the same
        // sub-item. Setting sub-item 2 of a row with one text makes both three long, with an empty
        // text in between.
        if (item.texts.size() <= at) {
            item.texts.resize(at + 1);
            item.callback.resize(at + 1, false);
        }
        item.callback[at] = in.pszText == LPSTR_TEXTCALLBACK;
        item.texts[at] = in.pszText != nullptr && in.pszText != LPSTR_TEXTCALLBACK ? in.pszText : "";
    }
    // Image and param belong to the whole row, so a call for another sub-item leaves them alone.
    if (in.iSubItem == 0) {
        if ((in.mask & LVIF_IMAGE) != 0)
            item.image = in.iImage;
        if ((in.mask & LVIF_PARAM) != 0)
            item.param = in.lParam;
    }
    InvalidateItem(in.iItem);
    return TRUE;
}

BOOL CListView::GetItem(LVITEM* out)
{
    if (out == nullptr || !Valid(out->iItem))
        return FALSE;
    if ((out->mask & LVIF_TEXT) != 0 && out->pszText != nullptr && out->cchTextMax > 0) {
        std::string text = TextOf(out->iItem, out->iSubItem);
        // One character is kept for the terminator: a cchTextMax of 5 turns "abcdef" into "abcd".
        size_t n = std::min(text.size(), static_cast<size_t>(out->cchTextMax - 1));
        std::memcpy(out->pszText, text.data(), n);
        out->pszText[n] = '\0';
    }
    if ((out->mask & LVIF_STATE) != 0)
        out->state = StateOf(out->iItem) & out->stateMask;
    // Owner-data rows have no stored image or param, so those two fields of the caller's struct
    // stay as they came.
    if (!OwnerData()) {
        const ListItem& item = m_items[static_cast<size_t>(out->iItem)];
        if ((out->mask & LVIF_IMAGE) != 0)
            out->iImage = item.image;
        if ((out->mask & LVIF_PARAM) != 0)
            out->lParam = item.param;
    }
    return TRUE;
}

BOOL CListView::DeleteItem(int item)
{
    if (!Valid(item) || OwnerData())
        return FALSE;
    // Sent while the row still exists, so the parent receives its lParam and can release what it
    // refers to. The handler may itself delete rows, hence the second check of the index.
    NotifyItem(LVN_DELETEITEM, item, 0, 0, 0, 0);
    if (!Valid(item))
        return FALSE;
    m_items.erase(m_items.begin() + item);
    if (m_selectionMark == item)
        m_selectionMark = -1;
    else if (m_selectionMark > item)
        --m_selectionMark;
    // Keeps the last page full. With 4 rows per page and m_top at 6, going from 10 rows to 9 moves
    // the top to 9 - 4 = 5. When all rows fit, the difference is 0 or less and the top is 0.
    m_top = std::max(0, std::min(m_top, Count() - CountPerPage()));
    UpdateScrollBars();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return TRUE;
}

BOOL CListView::DeleteAllItems()
{
    if (OwnerData()) {
        m_ownerCount = 0;
        m_ownerSelected.clear();
        m_ownerFocus = -1;
    } else {
        NMLISTVIEW note = {};
        note.iItem = -1;
        // TRUE: the parent wants no LVN_DELETEITEM per item.
        if (Notify(LVN_DELETEALLITEMS, &note.hdr) == 0)
            for (int item = 0; item < Count(); ++item)
                NotifyItem(LVN_DELETEITEM, item, 0, 0, 0, 0);
        // Cleared only after the notifications, which read each row's param from m_items.
        m_items.clear();
    }
    m_top = 0;
    m_selectionMark = -1;
    UpdateScrollBars();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return TRUE;
}

// A column and its header item share one index, which the column messages depend on, so the header
// is sent the clamped position where the column was stored. A position past the end appends.
LRESULT CListView::InsertColumn(int at, const LVCOLUMN& in)
{
    if (at < 0)
        return -1;
    ListColumn column;
    if ((in.mask & LVCF_TEXT) != 0 && in.pszText != nullptr)
        column.text = in.pszText;
    if ((in.mask & LVCF_FMT) != 0)
        column.format = in.fmt;
    if ((in.mask & LVCF_WIDTH) != 0)
        column.width = std::max(0, in.cx);
    column.subItem = (in.mask & LVCF_SUBITEM) != 0 ? in.iSubItem : at;
    at = std::min(at, static_cast<int>(m_columns.size()));
    m_columns.insert(m_columns.begin() + at, column);
    if (m_header != nullptr) {
        HDITEM item = {};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        // The struct wants a non-const pointer, but the header only reads the text while
        // inserting. The local column outlives the call.
        item.pszText = const_cast<LPSTR>(column.text.c_str());
        item.cxy = column.width;
        item.fmt = (column.format & LVCFMT_JUSTIFYMASK) | HDF_STRING;
        SendMessage(m_header, HDM_INSERTITEM, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item));
    }
    Layout();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return at;
}

BOOL CListView::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return FALSE;
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        HDC hdc = GetDC(m_hwnd);
        // A DC from GetDC starts with its default font, so the control's own font must be selected
        // for the widths to match what is painted. The old font goes back in before the DC is
        // released.
        HGDIOBJ old = SelectObject(hdc, ZulControlFont(m_font));
        auto measure = [hdc](const std::string& text) {
            SIZE size = {};
            GetTextExtentPoint32(hdc, text.c_str(), static_cast<int>(text.size()), &size);
            return static_cast<int>(size.cx) + 2 * kCellMargin;
        };
        // Only LVSCW_AUTOSIZE_USEHEADER lets the title count; plain LVSCW_AUTOSIZE looks at the
        // cells alone.
        int widest = width == LVSCW_AUTOSIZE_USEHEADER ? measure(m_columns[static_cast<size_t>(column)].text) : 0;
        // Every row is measured. In an owner-data list, or where texts are callbacks, each one
        // costs a notification to the parent.
        for (int item = 0; item < Count(); ++item)
            widest = std::max(widest, measure(TextOf(item, column)));
        SelectObject(hdc, old);
        ReleaseDC(m_hwnd, hdc);
        // The last column asked to use its header fills what is left of the client.
        if (width == LVSCW_AUTOSIZE_USEHEADER && column == static_cast<int>(m_columns.size()) - 1) {
            RECT client;
            GetClientRect(m_hwnd, &client);
            // With a 300-pixel client and 180 pixels taken by the other columns, the last column
            // gets at least 120, or more if its contents are wider.
            widest = std::max<int>(widest, client.right - (TotalWidth() - m_columns[static_cast<size_t>(column)].width));
        }
        width = widest;
    }
    m_columns[static_cast<size_t>(column)].width = std::max(0, width);
    if (m_header != nullptr) {
        HDITEM item = {};
        item.mask = HDI_WIDTH;
        item.cxy = m_columns[static_cast<size_t>(column)].width;
        SendMessage(m_header, HDM_SETITEM, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    }
    Layout();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return TRUE;
}

// The search leaves out start itself, so -1 begins at row 0 and a caller can pass the last result
// to continue. If both state flags are given a row needs both; if neither is given, the
// neighbouring row matches. Returns -1 at the end.
int CListView::GetNextItem(int start, UINT flags) const
{
    const UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED);
    auto matches = [&](int item) { return (StateOf(item) & wanted) == wanted; };
    if ((flags & LVNI_ABOVE) != 0) {
        for (int item = start - 1; item >= 0; --item)
            if (matches(item))
                return item;
        return -1;
    }
    // The set is ordered, so the next selected row is found directly instead of testing every row
    // of what may be a very long list.
    if (OwnerData() && wanted == LVNI_SELECTED) {
        auto it = m_ownerSelected.upper_bound(start);
        return it == m_ownerSelected.end() ? -1 : *it;
    }
    for (int item = start + 1; item < Count(); ++item)
        if (matches(item))
            return item;
    return -1;
}

// Searches after start, and with LVFI_WRAP goes round to end on start itself: with 5 rows and
// start 3 the order is 4, 0, 1, 2, 3. A start of -1 covers the list from the top.
int CListView::FindItem(int start, const LVFINDINFO& find)
{
    const int count = Count();
    for (int step = 1; step <= count; ++step) {
        int item = start + step;
        if (item >= count) {
            if ((find.flags & LVFI_WRAP) == 0)
                return -1;
            item -= count;
        }
        // A search by param ignores any text criteria, and finds nothing in an owner-data list
        // because no params are stored there.
        if ((find.flags & LVFI_PARAM) != 0) {
            if (!OwnerData() && m_items[static_cast<size_t>(item)].param == find.lParam)
                return item;
            continue;
        }
        if ((find.flags & (LVFI_STRING | LVFI_PARTIAL)) != 0 && find.psz != nullptr) {
            std::string text = TextOf(item, 0);
            size_t length = strlen(find.psz);
            bool partial = (find.flags & LVFI_PARTIAL) != 0;
            // A partial match compares only as many characters as the search text has, so "ab"
            // finds "Abacus". Both kinds ignore case.
            if (partial ? strncasecmp(text.c_str(), find.psz, length) == 0 : strcasecmp(text.c_str(), find.psz) == 0)
                return item;
        }
    }
    return -1;
}

// Sorts a vector of indexes and leaves m_items untouched until the comparing is done. With byIndex
// the callback receives row indexes and may query the list for them, which works only while the
// rows keep their old places. Equal rows keep their order.
BOOL CListView::Sort(PFNLVCOMPARE compare, LPARAM data, bool byIndex)
{
    if (compare == nullptr || OwnerData())
        return FALSE;
    std::vector<int> order(m_items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        LPARAM left = byIndex ? static_cast<LPARAM>(a) : m_items[static_cast<size_t>(a)].param;
        LPARAM right = byIndex ? static_cast<LPARAM>(b) : m_items[static_cast<size_t>(b)].param;
        return compare(left, right, data) < 0;
    });
    std::vector<ListItem> sorted;
    sorted.reserve(m_items.size());
    // Each index occurs once in order, so each row is moved from exactly once. State and param
    // travel inside the row.
    for (int index : order)
        sorted.push_back(std::move(m_items[static_cast<size_t>(index)]));
    m_items = std::move(sorted);
    // The mark is an index and would now point at some other row.
    m_selectionMark = -1;
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return TRUE;
}

LRESULT CListView::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT shared = 0;
    // A message that HandleShared takes does not reach the switch below.
    if (HandleShared(message, wParam, lParam, &shared))
        return shared;
    switch (message) {
    case WM_CREATE: {
        DWORD headerStyle = WS_CHILD | HDS_HORZ | ((Style() & LVS_NOSORTHEADER) == 0 ? HDS_BUTTONS : 0);
        // Created with no size and not visible; Layout gives it its place and shows it if the
        // style allows. The rows are measured first because the scroll bars depend on their
        // height.
        m_header = CreateWindowEx(0, WC_HEADER, "", headerStyle, 0, 0, 0, 0, m_hwnd,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kHeaderId)), nullptr, nullptr);
        MeasureRows();
        Layout();
        return 0;
    }
    case WM_DESTROY:
        if (m_tip != nullptr && IsWindow(m_tip))
            DestroyWindow(m_tip);
        m_tip = nullptr;
        return 0;
    case WM_STYLECHANGED:
        // The message also arrives for extended styles with GWL_EXSTYLE, and those bits must not
        // end up in m_style.
        if (wParam == static_cast<WPARAM>(GWL_STYLE))
            m_style = reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew;
        Layout();
        return 0;
    case WM_SIZE:
        Layout();
        return 0;
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        // The header gets the font before Layout asks it for its size, so that its height can
        // follow the new font.
        if (m_header != nullptr)
            SendMessage(m_header, WM_SETFONT, wParam, lParam);
        MeasureRows();
        Layout();
        if (LOWORD(lParam) != 0)
            InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_MOUSEMOVE:
        TrackInfoTip(MSG{m_hwnd, message, wParam, lParam, 0, {}});
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        TrackInfoTip(MSG{m_hwnd, message, wParam, lParam, 0, {}});
        OnButtonDown(message, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, wParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        // While the mouse is captured, a release above or left of the window has negative
        // coordinates. The casts to short restore the sign: a low word of 65531 becomes -5.
        OnButtonUp(message, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_KEYDOWN:
        OnKey(static_cast<UINT>(wParam));
        return 0;
    case WM_HSCROLL: {
        RECT client;
        GetClientRect(m_hwnd, &client);
        int x = m_scrollX;
        switch (LOWORD(wParam)) {
        case SB_LINELEFT:
            x -= 10;
            break;
        case SB_LINERIGHT:
            x += 10;
            break;
        case SB_PAGELEFT:
            x -= client.right;
            break;
        case SB_PAGERIGHT:
            x += client.right;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            x = static_cast<short>(HIWORD(wParam));
            break;
        default:
            break;
        }
        // Limits the offset to the columns that do not fit: 500 pixels of columns in a 300-pixel
        // client allow 0 to 200. If everything fits the limit is negative and the outer max gives
        // 0.
        x = std::max(0, std::min<int>(x, TotalWidth() - client.right));
        if (x != m_scrollX) {
            m_scrollX = x;
            Layout();
            InvalidateRect(m_hwnd, nullptr, TRUE);
        }
        return 0;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // The answer goes back to the header as the result of its notification.
        if (header != nullptr && header->hwndFrom == m_header)
            return OnHeaderNotify(header);
        if (header != nullptr && header->hwndFrom == m_tip && m_tip != nullptr && header->code == TTN_GETDISPINFOA)
            AnswerInfoTip(reinterpret_cast<NMTTDISPINFOA*>(header));
        return 0;
    }
    case LVM_GETITEMCOUNT:
        return Count();
    case LVM_SETITEMCOUNT:
        if (OwnerData()) {
            // Shrinking the list drops selection and focus from rows that no longer exist, without
            // LVN_ITEMCHANGED. With rows 2 and 8 selected, a new count of 5 leaves only row 2.
            m_ownerCount = std::max(0, static_cast<int>(wParam));
            for (auto it = m_ownerSelected.lower_bound(m_ownerCount); it != m_ownerSelected.end();)
                it = m_ownerSelected.erase(it);
            if (m_ownerFocus >= m_ownerCount)
                m_ownerFocus = -1;
            m_top = std::max(0, std::min(m_top, m_ownerCount - CountPerPage()));
            UpdateScrollBars();
            if ((lParam & LVSICF_NOINVALIDATEALL) == 0)
                InvalidateRect(m_hwnd, nullptr, TRUE);
        } else if (wParam > m_items.size()) {
            // For stored rows the count is just a hint to reserve memory; no rows are added.
            m_items.reserve(wParam);
        }
        return TRUE;
    case LVM_INSERTITEM:
        return lParam != 0 ? InsertItem(*reinterpret_cast<const LVITEM*>(lParam)) : -1;
    case LVM_SETITEM:
        return lParam != 0 ? SetItem(*reinterpret_cast<const LVITEM*>(lParam)) : FALSE;
    case LVM_GETITEM:
        return GetItem(reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEMTEXT: {
        if (lParam == 0)
            return FALSE;
        // The row comes in wParam and the caller need not have filled in mask or iItem, so both
        // are set on a copy and the caller's struct stays unchanged.
        LVITEM item = *reinterpret_cast<const LVITEM*>(lParam);
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(wParam);
        return SetItem(item);
    }
    case LVM_GETITEMTEXT: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (item == nullptr || item->pszText == nullptr || item->cchTextMax <= 0 || !Valid(static_cast<int>(wParam)))
            return 0;
        std::string text = TextOf(static_cast<int>(wParam), item->iSubItem);
        size_t n = std::min(text.size(), static_cast<size_t>(item->cchTextMax - 1));
        std::memcpy(item->pszText, text.data(), n);
        item->pszText[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case LVM_SETITEMSTATE: {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (item == nullptr)
            return FALSE;
        int index = static_cast<int>(wParam);
        if (index == -1) {
            BOOL all = TRUE;
            // ChangeState stands before && so that it runs for every row, even after one was
            // refused. The result is TRUE only if all changes went through.
            for (int i = 0; i < Count(); ++i)
                all = ChangeState(i, item->state, item->stateMask) && all;
            return all;
        }
        return Valid(index) && ChangeState(index, item->state, item->stateMask);
    }
    case LVM_GETITEMSTATE:
        return StateOf(static_cast<int>(wParam)) & static_cast<UINT>(lParam);
    case LVM_DELETEITEM:
        return DeleteItem(static_cast<int>(wParam));
    case LVM_DELETEALLITEMS:
        return DeleteAllItems();
    case LVM_GETNEXTITEM:
        return GetNextItem(static_cast<int>(wParam), static_cast<UINT>(LOWORD(lParam)));
    case LVM_GETSELECTEDCOUNT: {
        int count = 0;
        for (int item = GetNextItem(-1, LVNI_SELECTED); item >= 0; item = GetNextItem(item, LVNI_SELECTED))
            ++count;
        return count;
    }
    case LVM_GETSELECTIONMARK:
        return m_selectionMark;
    case LVM_SETSELECTIONMARK: {
        int old = m_selectionMark;
        m_selectionMark = static_cast<int>(lParam);
        return old;
    }
    case LVM_FINDITEM:
        return lParam != 0 ? FindItem(static_cast<int>(wParam), *reinterpret_cast<const LVFINDINFO*>(lParam)) : -1;
    case LVM_SORTITEMS:
    case LVM_SORTITEMSEX:
        return Sort(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam), message == LVM_SORTITEMSEX);
    case LVM_INSERTCOLUMN:
        return lParam != 0 ? InsertColumn(static_cast<int>(wParam), *reinterpret_cast<const LVCOLUMN*>(lParam)) : -1;
    case LVM_DELETECOLUMN:
        if (wParam >= m_columns.size())
            return FALSE;
        m_columns.erase(m_columns.begin() + static_cast<std::ptrdiff_t>(wParam));
        if (m_header != nullptr)
            SendMessage(m_header, HDM_DELETEITEM, wParam, 0);
        Layout();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return TRUE;
    case LVM_GETCOLUMN: {
        auto* out = reinterpret_cast<LVCOLUMN*>(lParam);
        if (out == nullptr || wParam >= m_columns.size())
            return FALSE;
        const ListColumn& column = m_columns[wParam];
        if ((out->mask & LVCF_TEXT) != 0 && out->pszText != nullptr && out->cchTextMax > 0) {
            size_t n = std::min(column.text.size(), static_cast<size_t>(out->cchTextMax - 1));
            std::memcpy(out->pszText, column.text.data(), n);
            out->pszText[n] = '\0';
        }
        if ((out->mask & LVCF_FMT) != 0)
            out->fmt = column.format;
        if ((out->mask & LVCF_WIDTH) != 0)
            out->cx = column.width;
        if ((out->mask & LVCF_SUBITEM) != 0)
            out->iSubItem = column.subItem;
        return TRUE;
    }
    case LVM_SETCOLUMN: {
        const auto* in = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (in == nullptr || wParam >= m_columns.size())
            return FALSE;
        ListColumn& column = m_columns[wParam];
        if ((in->mask & LVCF_TEXT) != 0)
            column.text = in->pszText != nullptr ? in->pszText : "";
        if ((in->mask & LVCF_FMT) != 0)
            column.format = in->fmt;
        if (m_header != nullptr) {
            HDITEM item = {};
            item.mask = HDI_TEXT | HDI_FORMAT;
            item.pszText = const_cast<LPSTR>(column.text.c_str());
            item.fmt = (column.format & LVCFMT_JUSTIFYMASK) | HDF_STRING;
            SendMessage(m_header, HDM_SETITEM, wParam, reinterpret_cast<LPARAM>(&item));
        }
        // Done last because SetColumnWidth lays out and repaints by itself, which also covers the
        // new text and format.
        if ((in->mask & LVCF_WIDTH) != 0)
            return SetColumnWidth(static_cast<int>(wParam), in->cx);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
        return wParam < m_columns.size() ? m_columns[wParam].width : 0;
    case LVM_SETCOLUMNWIDTH:
        // The cast to short keeps the sign of the special widths: a low word of 65534 becomes -2,
        // LVSCW_AUTOSIZE_USEHEADER.
        return SetColumnWidth(static_cast<int>(wParam), static_cast<short>(LOWORD(lParam)));
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(m_header);
    case LVM_GETITEMRECT:
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        int item = static_cast<int>(wParam);
        if (rect == nullptr || !Valid(item))
            return FALSE;
        // The caller's rectangle carries input: left holds the LVIR code and top the sub-item.
        // Both are read before the result overwrites them.
        const int code = rect->left;
        const int column = message == LVM_GETSUBITEMRECT ? rect->top : 0;
        if (message == LVM_GETSUBITEMRECT && column > 0)
            *rect = CellRect(item, column);
        else if (code == LVIR_LABEL || code == LVIR_ICON)
            *rect = CellRect(item, 0);
        else
            *rect = RowRect(item);
        return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (info == nullptr)
            return -1;
        info->iItem = HitTest(info->pt, &info->flags, message == LVM_SUBITEMHITTEST ? &info->iSubItem : nullptr);
        return info->iItem;
    }
    case LVM_ENSUREVISIBLE:
        EnsureVisible(static_cast<int>(wParam));
        return TRUE;
    case LVM_SCROLL:
        // The distance comes in pixels but scrolling goes by whole rows, and the division rounds
        // toward zero: 40 pixels with 16-pixel rows move 2 rows, and 10 pixels move none.
        ScrollTo(m_top + static_cast<int>(lParam) / std::max(1, m_itemHeight));
        return TRUE;
    case LVM_GETTOPINDEX:
        return m_top;
    case LVM_GETCOUNTPERPAGE:
        return CountPerPage();
    case LVM_REDRAWITEMS:
        for (int item = static_cast<int>(wParam); item <= static_cast<int>(lParam) && Valid(item); ++item)
            InvalidateItem(item);
        return TRUE;
    case LVM_UPDATE:
        if (Valid(static_cast<int>(wParam)))
            InvalidateItem(static_cast<int>(wParam));
        return TRUE;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD old = m_exStyle;
        // A mask of 0 means all bits are replaced. Otherwise bits outside the mask survive, so a
        // mask and value of LVS_EX_CHECKBOXES turn on check boxes and change nothing else.
        DWORD mask = wParam != 0 ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        m_exStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        UpdateInfoTip();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return m_exStyle;
    case LVM_SETIMAGELIST: {
        // Guards the index into m_images. A new list can change the row height, so the rows are
        // measured and laid out again before the repaint.
        if (wParam > LVSIL_STATE)
            return 0;
        HIMAGELIST old = m_images[wParam];
        m_images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
        MeasureRows();
        Layout();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST:
        return ImageListOf(wParam);
    case LVM_SETBKCOLOR:
        ChangeColor(m_bkColor, lParam);
        return TRUE;
    case LVM_GETBKCOLOR:
        return ShownColor(m_bkColor, GetSysColor(COLOR_WINDOW));
    case LVM_SETTEXTCOLOR:
        ChangeColor(m_textColor, lParam);
        return TRUE;
    case LVM_GETTEXTCOLOR:
        return TextColor();
    case LVM_SETTEXTBKCOLOR:
        ChangeColor(m_textBkColor, lParam);
        return TRUE;
    case LVM_GETTEXTBKCOLOR:
        return ShownColor(m_textBkColor, GetSysColor(COLOR_WINDOW));
    default:
        return DefWindowProc(m_hwnd, message, wParam, lParam);
    }
}

// Hands ZulControlProc two callbacks: one paints the view on a given DC, the other passes a
// message to Handle.
LRESULT CALLBACK ListViewWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<CListView>(
        hwnd, message, wParam, lParam, [](HWND, HDC hdc, CListView& view) { view.Paint(hdc); },
        [](HWND, UINT msg, WPARAM w, LPARAM l, CListView* view) { return view->Handle(msg, w, l); });
}
