// The state and behaviour of one "SysListView32" window, in the files
// ListViewControl*.cpp by concern.
#pragma once

#include "platform/controls/ListViewControl.h"
#include "platform/controls/RowView.h"
#include "platform/controls/ToolTipControl.h"

#include <set>
#include <string>
#include <vector>

class CListView : public CRowView {
public:
    explicit CListView(HWND hwnd) : CRowView(hwnd), m_style(static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE))) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC hdc);

private:
    struct ListColumn {
        std::string text;
        int format = LVCFMT_LEFT;
        int width = 0;
        int subItem = 0;
    };

    struct ListItem {
        // One text per sub-item; a missing one is empty.
        std::vector<std::string> texts;
        // Sub-items whose text the parent gives through LVN_GETDISPINFO.
        std::vector<bool> callback;
        int image = -1;
        LPARAM param = 0;
        UINT state = 0;
    };

    static constexpr int kCellMargin = ZUL_LISTVIEW_CELL_MARGIN;

    DWORD Style() const { return m_style; }
    bool OwnerData() const { return (Style() & LVS_OWNERDATA) != 0; }
    bool SingleSelection() const { return (Style() & LVS_SINGLESEL) != 0; }
    int Count() const { return OwnerData() ? m_ownerCount : static_cast<int>(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    int RowCount() const override { return Count(); }
    int PageRows() const override { return CountPerPage(); }
    LRESULT NotifyItem(UINT code, int item, int subItem, UINT newState, UINT oldState, UINT changed);
    std::string TextOf(int item, int subItem);
    UINT StateOf(int item) const;
    // A change of state that the parent may refuse; TRUE when it happened.
    BOOL ChangeState(int item, UINT state, UINT mask);
    // Check boxes are state image 1 (clear) and 2 (checked) of column 0.
    bool HasCheckBoxes() const { return (m_exStyle & LVS_EX_CHECKBOXES) != 0 && !OwnerData(); }
    bool IsChecked(int item) const;
    void ToggleCheck(int item);
    RECT CheckBoxRect(int item) const;
    void SelectOnly(int item);
    void ClearSelection(int except);

    int HeaderHeight() const;
    int ClientHeight() const;
    int CountPerPage() const;
    int TotalWidth() const;
    RECT RowRect(int item) const;
    RECT CellRect(int item, int column) const;
    int HitTest(POINT pt, UINT* flags, int* subItem) const;
    void Layout();
    void UpdateScrollBars() override;
    void EnsureVisible(int item);
    void MeasureRows();
    void InvalidateItem(int item);
    // The rows from item down, as an insertion or a removal moves them.
    void InvalidateFrom(int item);
    // The row of ITEM, shown at or below the top, and with TO_BOTTOM all under it.
    void InvalidateRows(int item, bool toBottom);

    // NM_CUSTOMDRAW of one stage; *text and *back go to the parent and come back as it left them.
    LRESULT CustomDraw(DWORD stage, HDC hdc, const RECT& rc, int item, int subItem, COLORREF* text, COLORREF* back);
    void PaintRow(HDC hdc, int item, const RECT& update, bool notifyItems);

    LRESULT InsertItem(const LVITEM& in);
    BOOL SetItem(const LVITEM& in);
    BOOL GetItem(LVITEM* out);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    LRESULT InsertColumn(int at, const LVCOLUMN& in);
    BOOL SetColumnWidth(int column, int width);
    int GetNextItem(int start, UINT flags) const;
    int FindItem(int start, const LVFINDINFO& find);
    BOOL Sort(PFNLVCOMPARE compare, LPARAM data, bool byIndex);

    void OnButtonDown(UINT message, POINT pt, WPARAM keys);
    void OnButtonUp(UINT message, POINT pt);
    void OnKey(UINT vk);
    LRESULT OnHeaderNotify(NMHDR* header);

    // LVS_EX_INFOTIP: one tip window, its one tool the item under the mouse.
    void UpdateInfoTip();
    void TrackInfoTip(const MSG& msg);
    void AnswerInfoTip(NMTTDISPINFOA* info);

    // Kept from WM_STYLECHANGED: the cells ask it many times a call, and each
    // asking would look the window up again.
    DWORD m_style;
    HWND m_header = nullptr;
    std::vector<ListColumn> m_columns;
    std::vector<ListItem> m_items;
    int m_ownerCount = 0;
    std::set<int> m_ownerSelected;
    int m_ownerFocus = -1;
    int m_scrollX = 0;
    int m_selectionMark = -1;
    // The row a press went down on, for the click told at release.
    int m_pressed = -1;
    DWORD m_exStyle = 0;
    COLORREF m_textBkColor = CLR_DEFAULT;
    HWND m_tip = nullptr;
    // The item the tip's tool stands for, -1 for none; and its answered text.
    int m_tipItem = -1;
    std::string m_tipText;
};
