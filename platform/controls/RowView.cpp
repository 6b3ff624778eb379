/*
 * Holds what controls made of rows share: scrolling by whole rows, fonts, colours, icons and
 * common messages. Scroll messages, wheel turns and ScrollIntoView meet in ScrollTo, which keeps
 * m_top within the rows and then updates the scroll bars and repaints. Row and page counts come
 * from RowCount and PageRows.
 */
#include "platform/controls/RowView.h"

#include "platform/controls/ControlFontMetrics.h"
#include "platform/user/ScrollBars.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/Input.h"
#include "platform/user/Paint.h"

#include <algorithm>
#include <iterator>

LRESULT CRowView::Notify(UINT code, NMHDR* header)
{
    return ZulNotifyParentOf(m_hwnd, code, header);
}

// True means the message is dealt with and result is its answer; on false the caller must handle
// it, though result has already been set to 0.
bool CRowView::HandleShared(UINT message, WPARAM wParam, LPARAM, LRESULT* result)
{
    *result = 0;
    switch (message) {
    case WM_GETFONT:
        *result = reinterpret_cast<LRESULT>(m_font);
        return true;
    case WM_GETDLGCODE:
        *result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        NMHDR note = {};
        Notify(message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &note);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return true;
    }
    case WM_VSCROLL:
        ScrollTo(ZulScrolledTop(m_hwnd, wParam, m_top, PageRows(), RowCount()));
        return true;
    case WM_MOUSEWHEEL:
        // One notch is 3 rows, and turning away from the user scrolls up: 120 takes 3 from m_top,
        // 60 takes 1. The cast keeps the sign of the wheel delta.
        ScrollTo(m_top - 3 * static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA);
        return true;
    default:
        return false;
    }
}

void CRowView::SetVerticalScrollBar()
{
    // The range ends at the last row's index, not the count; no rows give 0 and not -1.
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, RowCount() - 1),
        static_cast<UINT>(PageRows()), m_top, 0};
    SetScrollInfo(m_hwnd, SB_VERT, &info, TRUE);
}

void CRowView::ScrollTo(int top)
{
    // The outer max must come last: with 5 rows on a page of 10 the limit is -5, which has to
    // become 0. With 100 rows the last top is 90.
    top = std::max(0, std::min(top, RowCount() - PageRows()));
    if (top == m_top)
        return;
    m_top = top;
    UpdateScrollBars();
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

// Scrolls no further than needed: with top 5 and a page of 10, row 25 gives top 16 and becomes the
// last row shown.
void CRowView::ScrollIntoView(int row)
{
    if (row < m_top)
        ScrollTo(row);
    else if (row >= m_top + PageRows())
        ScrollTo(row - PageRows() + 1);
}

int CRowView::RowHeightFor(int extra, int list) const
{
    int height = ZulControlTextMetrics(m_hwnd, m_font).tmHeight + extra;
    int cx = 0, cy = 0;
    // Icons can raise the height but not lower it; the extra pixel keeps icons in neighbouring
    // rows apart.
    if (IconSize(list, &cx, &cy))
        height = std::max(height, cy + 1);
    return height;
}

bool CRowView::IconSize(int list, int* cx, int* cy) const
{
    return m_images[list] != nullptr && ImageList_GetIconSize(m_images[list], cx, cy);
}

SIZE CRowView::TextExtent(const std::string& text) const
{
    return ZulControlTextExtent(m_hwnd, m_font, text);
}

void CRowView::FillBackground(HDC hdc, const RECT& client) const
{
    // Just a brush made here is deleted; the system colour brush belongs to the system.
    HBRUSH background = m_bkColor != CLR_DEFAULT && m_bkColor != CLR_NONE ? CreateSolidBrush(m_bkColor) : nullptr;
    FillRect(hdc, &client, background != nullptr ? background : GetSysColorBrush(COLOR_WINDOW));
    if (background != nullptr)
        DeleteObject(background);
}

COLORREF CRowView::TextColor() const
{
    return ShownColor(m_textColor, GetSysColor(COLOR_WINDOWTEXT));
}

// Changes the caller's colour in place and returns the old one, as a message answer.
COLORREF CRowView::ChangeColor(COLORREF& color, LPARAM value)
{
    COLORREF old = color;
    color = static_cast<COLORREF>(value);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return old;
}

COLORREF CRowView::ShownColor(COLORREF color, COLORREF otherwise)
{
    return color == CLR_DEFAULT ? otherwise : color;
}

LRESULT CRowView::ImageListOf(WPARAM which) const
{
    // An index beyond the array gives 0, the same as a list that is not set.
    return which < std::size(m_images) ? reinterpret_cast<LRESULT>(m_images[which]) : 0;
}

void CRowView::FillSelection(HDC hdc, const RECT& rc, bool active)
{
    FillRect(hdc, &rc, GetSysColorBrush(active ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
}
