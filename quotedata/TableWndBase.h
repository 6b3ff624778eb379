// A row and column table window: column slots with a header row, fixed
// columns at the left and scrolled columns after them, hit testing, column
// border dragging and painting through an optional memory DC. Subclasses
// draw the cells.
#pragma once

#include "platform/mfc.h"

#include <functional>
#include <vector>

#define TABLE_MAX_COLUMNS 200
// WM_NOTIFY codes to the parent.
#define TABLE_NOTIFY_HEADERCLICK 8063
// A column border drag starts (nWidth 1) or ends (0), nCol the column.
#define TABLE_NOTIFY_COLUMNDRAG 8064
#define TABLE_NOTIFY_CELLCLICK 8065
#define TABLE_NOTIFY_COLUMNWIDTH 8066
#define TABLE_NOTIFY_HEADERDBLCLK 8067
// ScrollColumns commands.
#define TABLE_SCROLL_RIGHT 1452
#define TABLE_SCROLL_LEFT 1453

struct NMTABLECELL {
    NMHDR hdr;
    int nRow;
    int nCol;
    // The new width for TABLE_NOTIFY_COLUMNWIDTH.
    int nWidth;
};

struct CTableColumn {
    CString strTitle;
    int nWidth = 0;
    BOOL bShown = TRUE;
    BOOL bPartVisible = FALSE;
    BOOL bFullyVisible = FALSE;
    CRect rect;
    BOOL bPressed = FALSE;
};

class CTableWndBase : public CWnd {
public:
    static constexpr int kCellMargin = 2;
    static constexpr int kMinColumnWidth = 10;

    BOOL Create(CWnd* pParent, const RECT& rect, UINT nID);

    // The new column count; -1 when all slots are taken.
    int AddColumn(const CString& strTitle, int nWidth, BOOL bShown);
    BOOL RemoveAllColumns();
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const CTableColumn* GetColumn(int nCol) const;
    // A copy of the column's width, title, visibility and rectangle.
    BOOL GetColumnInfo(int nCol, CTableColumn* pOut) const;
    BOOL SetColumnTitle(int nCol, const CString& strTitle);
    BOOL SetColumnWidth(int nCol, int nWidth, BOOL bRedraw);
    BOOL IsColumnVisible(int nCol) const;
    CRect GetColumnRect(int nCol) const;

    // The text height the rows are measured from, or 0 for the window's own.
    void SetRowHeight(int nTextHeight);
    int GetRowHeight() const;
    int GetHeaderHeight() const;
    void ShowHeader(BOOL bShow);
    BOOL SetFixedColumnCount(int nCount);
    int GetFixedColumnCount() const { return m_nFixed; }
    int GetFirstScrolledColumn() const { return m_nFirstScrolled; }
    // 1 from the first scrolled column on; 2 anchored at the right edge,
    // ending with the last column (or the one a page right cut); 3 the
    // right-anchored page continued from its first column after a resize.
    void SetLayoutMode(int nMode) { m_nLayoutMode = nMode; }
    int GetLayoutMode() const { return m_nLayoutMode; }
    BOOL ScrollToColumn(int nCol);
    BOOL ScrollColumns(int nCmd);
    // The first scrolled column of a page to the right; notes the cut column.
    int CalcPageRightFirstColumn();
    int GetLastColumn() const { return m_nLastColumn; }
    void SetLastColumn(int nCol) { m_nLastColumn = nCol; }
    void RecalcLayout();

    BOOL IsResizing() const { return m_bResizing; }
    // Tables shown side by side follow each other's drags (8064's code).
    void SetResizing(BOOL bResizing) { m_bResizing = bResizing; }
    int GetLastClickedHeader() const { return m_nLastClickedHeader; }
    // Whether a header cell was pressed since the last ClearHeaderPress.
    BOOL IsHeaderPressed() const { return m_bHeaderPressed; }
    void ClearHeaderPress();
    void SetDoubleBuffered(BOOL bDoubleBuffered) { m_bDoubleBuffered = bDoubleBuffered; }
    BOOL IsDoubleBuffered() const { return m_bDoubleBuffered; }
    // Whether a press on a column border starts a resize.
    void EnableColumnResize(BOOL bEnable) { m_bResizeEnabled = bEnable; }

    // With y 0 the whole rows that fit under the header, else the row at y.
    int RowFromY(int y) const;
    BOOL GetRowRect(int nRow, CRect* pRect) const;
    BOOL GetCellRect(int nRow, int nCol, CRect* pRect) const;
    BOOL HitTestCell(int x, int y, int* pRow, int* pCol, CRect* pCell) const;
    BOOL HitTestHeader(int x, int y, int* pCol, CRect* pRect) const;
    // A right border within a pixel of x, or the right edge's column at the
    // client's right edge less 2; notes it as the column a drag resizes.
    BOOL HitTestColumnBorder(int x, int y, int* pCol);
    BOOL PtInHeader(int x, int y) const;
    virtual void GetHeaderRect(CRect* pRect) const;
    virtual BOOL GetHeaderCellRect(int nCol, CRect* pRect) const;
    virtual void InvalidateRow(int nRow, BOOL bRowOnly);
    void InvalidateCell(int nRow, int nCol);
    // The column down to the last visible row.
    void InvalidateColumn(int nCol);
    // The column over the whole client height.
    void InvalidateColumnStrip(int nCol);
    void InvalidateHeader(BOOL bErase);

    // Background and table into pDC, for panes that draw a table themselves.
    void DrawTable(CDC* pDC);
    // The header and the rows that meet pClip.
    void PaintTable(CDC* pDC, const CRect* pClip);
    // Draws through a bitmap of the area and copies it to pTarget at once.
    void DrawBuffered(CDC* pTarget, const CRect& rcArea, const std::function<void(CDC*)>& draw);

protected:
    virtual int RecalcColumns();
    virtual void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC);
    virtual void DrawBackground(CDC* pDC, const RECT* pRect);
    virtual int GetTextHeight();
    virtual void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC);
    virtual void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC);
    // Header cells of the visible columns that meet rcClip.
    virtual void DrawHeader(CRect* pHeaderRect, CDC* pDC, CRect rcClip);
    // The resize's vertical line at pt.x, the one drawn before taken away.
    virtual void DrawTrackLine(CPoint pt);
    // Tell the parent a border drag starts or ends (8064 with 1 or 0).
    virtual void OnBeginColumnResize(int nCol);
    virtual void OnEndColumnResize(int nCol);

    // While one lasts, the table's rows are measured once: a pass that only
    // draws moves nothing, and its every cell asks where its row lies.
    class CDrawPass {
    public:
        explicit CDrawPass(const CTableWndBase& table);
        ~CDrawPass();
        CDrawPass(const CDrawPass&) = delete;
        CDrawPass& operator=(const CDrawPass&) = delete;

    private:
        const CTableWndBase& m_table;
        const BOOL m_bOuter;
    };

    void Notify(UINT nCode, int nRow, int nCol, int nWidth);
    // The right edge of the fixed columns.
    int FixedEdge() const;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // A drag whose capture went elsewhere ends there.
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnCancelMode();
    DECLARE_MESSAGE_MAP()

    std::vector<CTableColumn> m_columns;

private:
    // Whether the row fits on screen; its top y when it does.
    BOOL RowTop(int nRow, int* pTop) const;
    BOOL IsBorderlessFullScreen() const;
    void XorTrackLine(int x);
    // A drag the button did not end keeps the width the line shows.
    void CancelColumnDrag();

    int m_nFirstScrolled = 2;
    int m_nFixed = 2;
    int m_nLastClickedHeader = -1;
    BOOL m_bResizing = FALSE;
    BOOL m_bHeaderPressed = FALSE;
    int m_nDragColumn = -1;
    // The column whose border the last hit test found.
    int m_nResizeColumn = -1;
    BOOL m_bShowHeader = TRUE;
    int m_nRowTextHeight = 0;
    int m_nLayoutMode = 1;
    int m_nLastColumn = -1;
    BOOL m_bDoubleBuffered = TRUE;
    BOOL m_bResizeEnabled = TRUE;
    int m_nTrackX = 0;
    BOOL m_bTrackDrawn = FALSE;
    // A draw pass's measure: the full-screen row, -1 outside a pass, and the
    // rows that fit.
    mutable int m_nPassExtra = -1;
    mutable int m_nPassRows = 0;
};
