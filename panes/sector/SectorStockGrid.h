// The sector pane's table of the sector indices of one group: name, time,
// last, change with its mark, change %, volume, volume share, the day
// before's share and the share's change, and a bar column when the chart
// shares the grid. The pane decides what is listed and in which order; the
// grid keeps one record per row, derives the shares, fits its columns,
// flashes what changed, scrolls, cycles its pages and tracks the selection.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "quotedata/TableWndBase.h"

#include <array>
#include <vector>

class CColorSet;
class CSectorModeData;
class CSectorPaneWnd;
class CStockKey;

#define SECTOR_GRID_SCROLLBAR_ID 8058
#define SECTOR_GRID_CYCLE_ID 8028
#define SECTOR_GRID_COLUMNS 10
#define SECTOR_BAR_ROWS 100
#define SECTOR_GRID_TITLE_BASE 40302
#define SECTOR_NATIONAL_TITLE 62697
// Computed values without one.
#define SECTOR_NO_VALUE (-100.0)

struct CSectorUpdateMark {
    CTime expiry;
    BOOL bActive = FALSE;
};

struct CSectorGridRow {
    CString strName;
    CString strText47;
    CString strText48;
    CString strText78;
    int nValue78 = INT_MIN;
    CString strText79;
    int nValue79 = INT_MIN;
    int nValue52 = INT_MIN;
    std::array<CSectorUpdateMark, SECTOR_GRID_COLUMNS> marks;

    void Clear();
};

class CSectorStockGrid : public CTableWndBase {
public:
    CSectorStockGrid();
    ~CSectorStockGrid() override;

    int Create(CWnd* pParent, const RECT& rect, UINT nID);
    BOOL BuildColumns();
    void SetupFixedColumns();
    void SetRowCount(int nRows);
    int GetRowCount() const { return m_nRowCount; }
    void ResetRows();
    void FreeRows();
    void UpdateRowHeight();
    void SetSortColumn(int nColumn) { m_nSortColumn = nColumn; }
    int GetSortColumn() const { return m_nSortColumn; }
    void LoadValue159();
    void LoadValue159Row(int nRow);
    void LoadValue177();
    void ComputeDiffs();
    void ComputeDiffRow(int nRow);
    void ComputeBarValues();
    void ComputeBarMax();
    void ComputeMaxChangeLength();
    void UpdateAll(BOOL bTexts);
    void UpdateRow(int nRow, BOOL bTexts);
    void UpdateRowTexts(int nRow);
    BOOL IsRowUnchanged(CStockKey* pKey, int nRow);
    void RefreshNames();
    double GetComputedValue(int nKind, int nRow) const;
    double GetBarValue(int nRow) const;
    double GetBarMax() const { return m_dBarMax; }
    const CSectorGridRow* GetRowRecord(int nRow) const;
    int GetMinHeight() const;
    int GetFullHeight() const;
    int RecalcColumns() override;
    int MeasureColumnSample(CDC* pDC, int nCol);
    // The width the column's header title needs in the text font.
    int MeasureColumnTitle(CDC* pDC, int nCol);
    CString GetLongestRowName() const;

    // Drawing and the update highlight.
    BOOL FlashCells(int nRow, int nCol);
    void PrintControls(CDC* pDC, int nScale);
    void OnColorSetChange();

    // Scrolling, cycling and selection.
    virtual int GetTopRow() const { return m_nTopRow; }
    void SetTopRow(int nRow);
    void UpdateScrollInfo();
    BOOL LayoutScrollBar();
    BOOL NeedsScrolling() const;
    void ScrollToRow(int nRow);
    int ClampTopRow(int nRow, int nHeight) const;
    void SetCycle(BOOL bOn, int nSeconds);
    BOOL IsCycling() const { return m_bCycling; }
    void ApplyCycleSettings();
    void OnCycleButton();
    int GetCurVisibleRow() const { return m_nSelVisibleRow; }
    int GetSelectedRow() const { return m_nSelRow; }
    int GetSelectedListIndex() const { return m_nSelListIndex; }
    BOOL SetCurVisibleRow(int n);
    void SelectVisibleRow(int n);
    void SyncSelectedRow();
    void RelocateSelection();
    BOOL IsSelectionVisible() const;
    void EnsureSelectionVisible();
    void RestoreSelection(const CString& strSymbol);
    void SaveActiveSymbol(const CString& strSymbol);
    BOOL MoveSelectionUp();
    BOOL MoveSelectionDown();
    // The whole rows that fit under the header.
    int RowsThatFit() const;
    int RowsThatFitIn(int nHeight) const;
    BOOL IsHovering() const { return m_bHovering; }
    int GetHoverRow() const { return m_nHoverRow; }
    CFlatScrollbar& GetScrollBar() { return m_scrollBar; }

protected:
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    // Every cell paints its whole rectangle, so the header needs no fill
    // and no clip test.
    void DrawHeader(CRect* pHeaderRect, CDC* pDC, CRect rcClip) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CSectorPaneWnd* GetPane() const;
    CSectorModeData* GetModeData() const;
    int GetRowListIndex(int nRow) const;
    CStockKey* GetRowStockKey(int nRow) const;
    CStockKey* GetBaseIndexKey(int i) const;
    BOOL GetRowSymbol(int nRow, CString& strSymbol) const;
    CColorSet* GetColorSet() const;
    COLORREF Color(int nIndex) const;
    BOOL IsFullScreen() const;
    // The texts and values of rules 2 to 7 of a key.
    void ReadRowTexts(CStockKey* pKey, CSectorGridRow& row) const;
    BOOL BaseGateOpen() const;
    double Value159Of(CStockKey* pKey) const;
    void DrawBar(CDC* pDC, const CRect& rect, double dValue, double dMax);
    void DrawUpdateFrame(CDC* pDC, int nCol, int nVisibleRow, const CRect& rcFrame);
    void DrawCellNow(int nVisibleRow, int nCol);
    void DrawRowNow(int nVisibleRow);
    void ExpireMarks();
    void InvalidateRowsArea();
    void UpdateHover(int x, int y);
    void EndHover();
    BOOL HitTestName(int nVisibleRow, const CRect& rcCell, int x) const;
    BOOL HitTestBarColumn(int x, int y, int* pRow) const;
    void RepaintNameCell(int nVisibleRow);
    void OnPageCycle();
    void AfterKey(int nListIndexBefore);

    // The pane that made the grid; it outlives its child.
    CSectorPaneWnd* m_pPane = nullptr;
    CFlatScrollbar m_scrollBar;
    CMUTwoStateBtn m_btnCycle;
    CToolTipCtrl m_toolTip;
    SCROLLINFO m_scrollInfo = {};
    int m_nRowCount = 0;
    int m_nTopRow = 0;
    int m_nSortColumn = -1;
    int m_nHoverRow = -1;
    int m_nSelVisibleRow = 0;
    int m_nSelListIndex = 0;
    int m_nSelRow = 0;
    BOOL m_bCycling = FALSE;
    BOOL m_bHovering = FALSE;
    CString m_strSelSymbol;
    std::array<double, SECTOR_BAR_ROWS> m_barValues;
    double m_dBarMax = 0;
    int m_nMaxChangeLength = 0;
    std::vector<double> m_value159;
    std::vector<double> m_value177;
    std::vector<double> m_diff;
    std::vector<CSectorGridRow> m_rows;
};
