// A grid of clickable captions in a fixed number of columns, each caption
// paired with a link text by index. It highlights the item under the mouse
// or chosen by key and tells its parent, the grid box, of a click or ENTER
// with a LINKGRIDNOTIFY. Items lie row by row, or column by column in the
// navigation variant.
#pragma once

#include "base/FontSetting.h"
#include "platform/mfc.h"

#include <algorithm>
#include <vector>

#define LINKGRID_GRID_ID 9571

// What the grid and the box send their parent; code 0.
struct LINKGRIDNOTIFY {
    NMHDR hdr;
    int nItem;
};

class CLinkGridHostWnd;

class CLinkGridWnd : public CWnd {
public:
    CLinkGridWnd() = default;
    CLinkGridWnd(const CLinkGridWnd&) = delete;
    CLinkGridWnd& operator=(const CLinkGridWnd&) = delete;

    BOOL Create(CLinkGridHostWnd* pHost, UINT nID);

    // An empty text is not added.
    BOOL AddText(LPCSTR pszText);
    BOOL AddLink(LPCSTR pszLink);
    void ClearTexts();
    void ClearLinks() { m_links.clear(); }
    int GetCount() const { return static_cast<int>(m_captions.size()); }
    const std::vector<CString>& GetTexts() const { return m_captions; }
    const std::vector<CString>& GetLinks() const { return m_links; }

    void SetColumns(int nColumns) { m_nColumns = nColumns; }
    int GetColumns() const { return m_nColumns; }
    void RecalcRows();
    int GetRowCount() const { return m_nRows; }
    // The first visible item in row order, the first visible row in column order.
    int GetFirst() const { return m_nFirst; }
    void SetFirst(int nFirst) { m_nFirst = nFirst; }
    int GetSelection() const { return m_nSelection; }
    void SetSelection(int nItem) { m_nSelection = nItem; }
    void SetColors(COLORREF crBack, COLORREF crText, COLORREF crSelText);

    // Sets the size and measures the cells again.
    void SetFontSize(int nSize);
    int GetFontSize() const { return m_font.GetFontSize(); }
    // The largest size of the size table at which every column fits the width.
    void FitFont();
    // What a grid not seen held back: measuring loads the font's glyphs,
    // so such a grid measures when it is first seen.
    void MeasureHeld();
    // Shown and not wholly covered, as a workspace behind the active one is.
    static BOOL IsSeen(CWnd& wnd);
    BOOL IsMeasureHeld() const { return m_bMeasureHeld || m_bFitHeld; }
    void RecalcMargin();
    // Equal side margins and columns of a (columns + 2)-th of the width when
    // that holds the cells, else the cells centred as a block; at least 2.
    static int MarginFor(int nWidth, int nColumns, int nCellWidth);
    int GetCellWidth() const { return m_nCellWidth; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetLeftMargin() const { return m_nLeftMargin; }
    int GetColumnWidth() const;
    int GetVisibleRows(int nHeight) const;
    BOOL NeedsScrolling(int nHeight) const;
    // The first index of the page that makes the position the top row.
    int FirstFromPosition(int nPos) const { return m_bColumnOrder ? nPos : nPos * m_nColumns; }
    int PositionOfFirst() const { return m_bColumnOrder ? m_nFirst : m_nFirst / std::max(m_nColumns, 1); }

    CRect GetCellRect(int nItem) const;
    // -1 outside every item; the cell of the item in pCell.
    int HitTest(CPoint point, CRect* pCell) const;
    // The selection a key gives from nSel; nSel when the key does nothing.
    int NextSelection(UINT nChar, int nSel) const;
    void HandleKey(UINT nChar);
    void Draw(CDC* pDC);

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // Every caption at the font's size; the widest few are kept for FitFont.
    void MeasureCells();
    // The cell width at the font's size from the widest captions alone.
    int MeasureWideCells();
    void MoveSelection(int nItem);
    void NotifyParent(int nItem);
    int ColumnOf(int nItem) const;
    int RowOf(int nItem) const;

    BOOL m_bColumnOrder = FALSE;
    BOOL m_bPlaceholder = FALSE;
    BOOL m_bCentred = FALSE;

private:
    CLinkGridHostWnd* m_pHost = NULL;
    std::vector<CString> m_captions;
    std::vector<CString> m_links;
    // The widest captions of the last full measure, widest first.
    std::vector<size_t> m_wideCaptions;
    // Captions changed since the last full measure.
    BOOL m_bMeasureStale = TRUE;
    BOOL m_bMeasureHeld = FALSE;
    BOOL m_bFitHeld = FALSE;
    int m_nFirst = 0;
    int m_nColumnOffset = 0;
    int m_nSelection = -1;
    CRect m_rcSelected;
    CPoint m_ptLastMouse{-1, -1};
    COLORREF m_crBack = RGB(255, 255, 255);
    COLORREF m_crText = 0;
    COLORREF m_crSelText = 0;
    int m_nColumns = 4;
    int m_nShownColumns = 4;
    int m_nRows = 0;
    int m_nCellWidth = 0;
    int m_nRowHeight = 0;
    int m_nLeftMargin = 2;
    CFontSetting m_font;
};
