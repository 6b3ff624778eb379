// What the list view and the tree view share: items shown as rows of one
// height under a top row, scrolled a row at a time, in the control's font,
// image lists and colours.
#pragma once

#include "platform/controls/ControlWindow.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Text.h"

#include <string>

class CRowView {
public:
    explicit CRowView(HWND hwnd) : m_hwnd(hwnd) {}
    virtual ~CRowView() = default;
    CRowView(const CRowView&) = delete;
    CRowView& operator=(const CRowView&) = delete;

protected:
    // The rows there are, how many the window shows, and the bars that say so.
    virtual int RowCount() const = 0;
    virtual int PageRows() const = 0;
    virtual void UpdateScrollBars() = 0;

    LRESULT Notify(UINT code, NMHDR* header);
    // The messages both views answer alike; true when MESSAGE was one, its answer in *result.
    bool HandleShared(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    void SetVerticalScrollBar();
    void ScrollTo(int top);
    // Scrolls the least that brings ROW into sight.
    void ScrollIntoView(int row);

    // The font's height plus EXTRA, or as tall as the images of LIST and a pixel.
    int RowHeightFor(int extra, int list) const;
    // The size of the images of LIST; false when there are none.
    bool IconSize(int list, int* cx, int* cy) const;
    SIZE TextExtent(const std::string& text) const;
    void FillBackground(HDC hdc, const RECT& client) const;
    COLORREF TextColor() const;
    // COLOR set to VALUE and the window repainted; the colour it had.
    COLORREF ChangeColor(COLORREF& color, LPARAM value);
    // COLOR, or OTHERWISE while it is CLR_DEFAULT.
    static COLORREF ShownColor(COLORREF color, COLORREF otherwise);
    // Image list WHICH, or none where there is no such list.
    LRESULT ImageListOf(WPARAM which) const;
    // A selected label: highlighted while ACTIVE, else grey.
    static void FillSelection(HDC hdc, const RECT& rc, bool active);

    HWND m_hwnd;
    HFONT m_font = nullptr;
    HIMAGELIST m_images[3] = {};
    int m_top = 0;
    int m_itemHeight = 16;
    COLORREF m_bkColor = CLR_DEFAULT;
    COLORREF m_textColor = CLR_DEFAULT;
};
