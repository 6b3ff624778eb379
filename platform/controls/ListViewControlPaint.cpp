/*
 * Draws the list from the first shown row downwards and lets the parent step in on the way. Paint
 * clears the background, announces the row range of an owner-data list, sends the whole-list
 * custom draw stage and hands the rows to PaintRow; the answer decides whether rows are announced,
 * and a row's answer whether its cells are. CustomDraw carries the colours out to the parent and
 * back. Since the parent runs its own code in the middle of the drawing and may delete items, the
 * index is checked again before the drawing goes on with it.
 */
#include "platform/controls/ControlWindow.h"
#include "platform/controls/ListView.h"
#include "platform/controls/OwnerDrawItems.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Paint.h"

#include <algorithm>

// Colours go both ways: text and back hold the list's choice on entry and the parent's on return.
LRESULT CListView::CustomDraw(DWORD stage, HDC hdc, const RECT& rc, int item, int subItem, COLORREF* text,
    COLORREF* back)
{
    NMLVCUSTOMDRAW draw = {};
    draw.nmcd.dwDrawStage = stage;
    draw.nmcd.hdc = hdc;
    draw.nmcd.rc = rc;
    // The whole-list stages pass -1, which fails here and leaves the item fields zero.
    if (Valid(item)) {
        const UINT state = StateOf(item);
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(item);
        draw.nmcd.uItemState = ((state & LVIS_SELECTED) != 0 ? static_cast<UINT>(CDIS_SELECTED) : 0u) |
            ((state & LVIS_FOCUSED) != 0 && GetFocus() == m_hwnd ? static_cast<UINT>(CDIS_FOCUS) : 0u);
        draw.nmcd.lItemlParam = !OwnerData() ? m_items[static_cast<size_t>(item)].param : 0;
    }
    draw.clrText = *text;
    draw.clrTextBk = *back;
    draw.iSubItem = subItem;
    LRESULT answer = Notify(NM_CUSTOMDRAW, &draw.nmcd.hdr);
    *text = draw.clrText;
    *back = draw.clrTextBk;
    return answer;
}

void CListView::PaintRow(HDC hdc, int item, const RECT& update, bool notifyItems)
{
    RECT row = RowRect(item);
    RECT overlap;
    if (!IntersectRect(&overlap, &row, &update))
        return;
    const UINT state = StateOf(item);
    const bool focus = GetFocus() == m_hwnd;
    // The selection is hidden while the focus is elsewhere unless LVS_SHOWSELALWAYS is set. This
    // affects only the default drawing; owner-draw and custom-draw parents are told the real
    // selected state.
    const bool selected = (state & LVIS_SELECTED) != 0 && (focus || (Style() & LVS_SHOWSELALWAYS) != 0);
    if ((Style() & LVS_OWNERDRAWFIXED) != 0 && (Style() & LVS_TYPEMASK) == LVS_REPORT) {
        UINT itemState = 0;
        if ((state & LVIS_SELECTED) != 0)
            itemState |= ODS_SELECTED;
        if ((state & LVIS_FOCUSED) != 0 && focus)
            itemState |= ODS_FOCUS;
        DRAWITEMSTRUCT dis = {ODT_LISTVIEW, static_cast<UINT>(GetDlgCtrlID(m_hwnd)), static_cast<UINT>(item),
            ODA_DRAWENTIRE, itemState, m_hwnd, hdc, row,
            static_cast<ULONG_PTR>(!OwnerData() ? m_items[static_cast<size_t>(item)].param : 0)};
        ZulDrawOwnerItem(GetParent(m_hwnd), dis);
        return;
    }
    COLORREF rowText = IsWindowEnabled(m_hwnd) ? TextColor() : GetSysColor(COLOR_GRAYTEXT);
    COLORREF rowBack = m_textBkColor;
    const LRESULT rowAnswer = notifyItems ? CustomDraw(CDDS_ITEMPREPAINT, hdc, row, item, 0, &rowText, &rowBack) : 0;
    // The parent may have drawn the row itself, or taken it away.
    if ((rowAnswer & CDRF_SKIPDEFAULT) != 0 || !Valid(item))
        return;
    // A parent that answered CDRF_NEWFONT has left its font selected in hdc, so it is picked up
    // from there, to be selected again before each announced cell.
    HGDIOBJ rowFont = (rowAnswer & CDRF_NEWFONT) != 0 ? GetCurrentObject(hdc, OBJ_FONT) : ZulControlFont(m_font);
    const bool fullRow = (m_exStyle & LVS_EX_FULLROWSELECT) != 0;
    // A report list without columns still draws one cell per row.
    const int columns = (Style() & LVS_TYPEMASK) == LVS_REPORT ? std::max<int>(1, static_cast<int>(m_columns.size())) : 1;
    for (int column = 0; column < columns; ++column) {
        RECT cell = CellRect(item, column);
        if (cell.right <= cell.left)
            continue;
        // Each cell starts again from the row's colours, so a change the parent makes for one cell
        // does not run on into the next.
        COLORREF cellText = rowText;
        COLORREF cellBack = rowBack;
        if ((rowAnswer & CDRF_NOTIFYSUBITEMDRAW) != 0) {
            SelectObject(hdc, rowFont);
            LRESULT cellAnswer =
                CustomDraw(CDDS_ITEMPREPAINT | CDDS_SUBITEM, hdc, cell, item, column, &cellText, &cellBack);
            if (!Valid(item))
                return;
            if ((cellAnswer & CDRF_SKIPDEFAULT) != 0)
                continue;
        }
        const bool highlight = selected && (fullRow || column == 0);
        if (highlight)
            FillSelection(hdc, cell, focus);
        else if (cellBack != CLR_DEFAULT && cellBack != CLR_NONE) {
            HBRUSH brush = CreateSolidBrush(cellBack);
            FillRect(hdc, &cell, brush);
            DeleteObject(brush);
        }
        RECT text = cell;
        if (column == 0 && HasCheckBoxes()) {
            RECT box = CheckBoxRect(item);
            ZulDrawCheckBox(hdc, box, IsChecked(item) ? 1 : 0, GetSysColorBrush(COLOR_WINDOW));
            text.left = box.right;
        }
        if (column == 0 && !OwnerData() && m_images[LVSIL_SMALL] != nullptr) {
            int image = m_items[static_cast<size_t>(item)].image;
            int cx = 0, cy = 0;
            if (image >= 0 && ImageList_GetIconSize(m_images[LVSIL_SMALL], &cx, &cy)) {
                // The image stands two pixels in and the text area starts right after it: with no
                // check box, a 16 pixel image in a cell starting at 0 is drawn at 2 and moves
                // text.left to 18. In a row from 20 to 40 its top is (60 - 16) / 2 = 22.
                ImageList_Draw(m_images[LVSIL_SMALL], image, hdc, text.left + 2, (text.top + text.bottom - cy) / 2,
                    ILD_TRANSPARENT);
                text.left += cx + 2;
            }
        }
        InflateRect(&text, -kCellMargin, 0);
        // The fallback serves the single cell drawn when there are no columns.
        const int format = column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<size_t>(column)].format
                                                                         : LVCFMT_LEFT;
        UINT align = (format & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT ? DT_RIGHT
            : (format & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER      ? DT_CENTER
                                                                  : DT_LEFT;
        // Without the focus a highlighted cell keeps its own text colour.
        SetTextColor(hdc, highlight && focus ? GetSysColor(COLOR_HIGHLIGHTTEXT) : cellText);
        std::string value = TextOf(item, column);
        DrawText(hdc, value.c_str(), static_cast<int>(value.size()), &text,
            align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    if ((state & LVIS_FOCUSED) != 0 && focus) {
        RECT focusRect = fullRow ? row : CellRect(item, 0);
        DrawFocusRect(hdc, &focusRect);
    }
    if ((m_exStyle & LVS_EX_GRIDLINES) != 0) {
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DFACE));
        HGDIOBJ old = SelectObject(hdc, pen);
        MoveToEx(hdc, row.left, row.bottom - 1, nullptr);
        LineTo(hdc, row.right, row.bottom - 1);
        for (int column = 0; column < columns; ++column) {
            RECT cell = CellRect(item, column);
            MoveToEx(hdc, cell.right - 1, cell.top, nullptr);
            LineTo(hdc, cell.right - 1, cell.bottom);
        }
        SelectObject(hdc, old);
        DeleteObject(pen);
    }
    if ((rowAnswer & CDRF_NOTIFYPOSTPAINT) != 0)
        CustomDraw(CDDS_ITEMPOSTPAINT, hdc, row, item, 0, &rowText, &rowBack);
}

void CListView::Paint(HDC hdc)
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    RECT update = client;
    GetClipBox(hdc, &update);
    FillBackground(hdc, client);
    const int first = m_top;
    // The extra row is the one cut off at the bottom: from 10, with 5 to a page and 100 items,
    // last is min(100, 16) - 1 = 15. An empty list gives -1, so neither the hint nor the loop
    // below runs.
    const int last = std::min(Count(), m_top + CountPerPage() + 1) - 1;
    if (OwnerData() && last >= first) {
        NMLVCACHEHINT hint = {};
        hint.iFrom = first;
        hint.iTo = last;
        Notify(LVN_ODCACHEHINT, &hint.hdr);
    }
    COLORREF noText = CLR_DEFAULT;
    COLORREF noBack = CLR_DEFAULT;
    // Owner-drawn lists send no custom draw stages, and the zero answer then turns the row stages
    // off too.
    const bool custom = (Style() & LVS_OWNERDRAWFIXED) == 0;
    const LRESULT answer = custom ? CustomDraw(CDDS_PREPAINT, hdc, client, -1, 0, &noText, &noBack) : 0;
    if ((answer & CDRF_SKIPDEFAULT) != 0)
        return;
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(m_font));
    SetBkMode(hdc, TRANSPARENT);
    for (int item = first; item <= last && Valid(item); ++item) {
        // PaintRow may leave a font chosen by the parent in hdc; the next row must not inherit it.
        SelectObject(hdc, ZulControlFont(m_font));
        PaintRow(hdc, item, update, (answer & CDRF_NOTIFYITEMDRAW) != 0);
    }
    SelectObject(hdc, old);
    if ((answer & CDRF_NOTIFYPOSTPAINT) != 0)
        CustomDraw(CDDS_POSTPAINT, hdc, client, -1, 0, &noText, &noBack);
}
