// The signal pane's list: one row per signal of the shown list, newest on
// top, in the columns the settings order and show. The first row stays put
// while new signals push in above a scrolled view.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUIconButton.h"
#include "quotedata/TableWndBase.h"

#include "panes/signal/SignalUIDataManager.h"

#include <functional>

#define SIGNAL_GRID_FIELDS 8

class CColorSet;
class CSignalAlertTables;
class CSignalModeData;

class CSignalGridWnd : public CTableWndBase {
public:
    // The table with a hidden scroll bar that keeps its first row (the bar
    // shown is the pane's) and a hidden top button; FALSE when a step fails.
    BOOL Create(CWnd* pParent, const RECT& rect, UINT nID);
    void SetDataManager(CSignalUIDataManager* pManager) { m_pManager = pManager; }
    void SetSettings(CSignalModeData* pSettings)
    {
        m_pSettings = pSettings;
        ResetTextMetrics();
    }
    // The fonts may have changed: the letter sizes are measured again at the next use.
    void ResetTextMetrics() { m_pMeasuredFont = nullptr; }
    void SetAlertTables(const CSignalAlertTables* pTables) { m_pAlertTables = pTables; }
    // Called after the first row moved, so the pane's scroll bar follows.
    void SetScrolledHandler(std::function<void()> onScrolled) { m_onScrolled = std::move(onScrolled); }
    // The shown columns are wider than the grid.
    BOOL ColumnsOverflow() const;

    // Rebuilds the columns from the settings of the shown tab, the message
    // column sized by the data manager's sample.
    void ReloadColumns();
    // The data manager's list of the tab, no more.
    void SelectList(int nTab);
    // The tab's list from the top, its columns laid out again.
    void OnTabChanged(int nTab);
    int GetShownTab() const { return m_nTab; }
    // The first row back to the top, the rows counted again.
    void Reload();
    // The same, painted at once.
    void ReloadNow();
    // The pane's first fill: the columns built and the rows sized, the first
    // row kept.
    void InitialLoad();
    // Rows as tall as "國" in the text font.
    void SetRowHeightFromFont();
    // The first row kept within the list while the rows overflow, 0 when
    // they fit or the frame fills the screen without borders; the pane's bar
    // follows.
    void UpdateScroll();
    // Range, page and first row as a scroll bar shows them.
    SCROLLINFO GetScrollState() const;
    // Each cell of a listed row is a tool of its own: visible row × 1000 + column.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // A negative row is ignored.
    void SetFirstRow(int nRow);
    // Rows were inserted at the top: a scrolled view keeps showing the same signals.
    void AnchorAfterInsert();

    // Kinds 1-12 of the table: line, page-key, page, thumb, top and bottom.
    void ScrollRows(int nKind, int nPos = 0);
    int GetFirstRow() const { return m_nFirstRow; }
    int GetPageKeyRow() const { return m_nPageKeyRow; }
    int GetVisibleRows() const;
    int GetRowCount() const;
    BOOL RowsOverflow() const;
    // The field shown at a column position; -1 past the columns.
    int FieldAt(int nCol) const;
    // The signal at a visible row; empty when none.
    SignalItemPtr ItemAt(int nRow) const;
    // A cell's text and colours as drawn; FALSE for an empty cell.
    BOOL GetCellText(int nRow, int nCol, CString& strText, COLORREF& crText, COLORREF& crBack, BOOL& bOpaque);
    CString GetTooltipText(int nRow);
    CString GetVolumeText(CSignalItem& item, BOOL bTotal);
    // Quote field nField's text of a value by the symbol's type and sub type
    // (values 110 and 111); nothing when either is unknown. 64 bits: a
    // volume in shares passes 32.
    static void FormatVolume(const CString& strSymbol, int nField, long long nValue, CString& strText);

    // The width of a field's sizing samples in its font; 0 without settings.
    int MeasureColumn(int nField);
    // The column at a position takes its measured width into the shown
    // tab's saved widths (all eight measured when the tab has none).
    void FitColumn(int nPos);
    // The widths of the eight positions as laid out now, hidden ones 0.
    std::vector<UINT> GetPositionWidths() const;
    // The point lies on the row's name: in the name cell, no further right than its text.
    BOOL IsOverName(int nRow, const CRect& cell, CPoint point);
    // A point strictly inside the name column and over a row's name: that row and its cell.
    BOOL HitName(CPoint point, int& nRow, CRect& cell);
    // The signal whose name lies under the point; empty elsewhere.
    SignalItemPtr ItemOnName(CPoint point);
    int GetHoverRow() const { return m_nHoverRow; }
    // The hover row from a point in client coordinates; the changed cells repaint.
    void UpdateHover(CPoint point);
    // The change column's triangle, left of the text with two digits' room.
    CRect GetTriangleRect(CDC* pDC, const CRect& cell, const CString& strChange);

protected:
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnTop();
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF Color(int nIndex, COLORREF crDefault);
    // The text face for the time, name and message, the digit face for the rest.
    CFont* FontOf(int nField);
    void FillLimits(CSignalItem& item);
    void FillName(CSignalItem& item);
    void InvalidateNameCell(int nRow);
    void SetHoverRow(int nRow);

    CSignalUIDataManager* m_pManager = nullptr;
    CSignalModeData* m_pSettings = nullptr;
    const CSignalAlertTables* m_pAlertTables = nullptr;
    CColorSet* m_pColors = nullptr;
    std::vector<int> m_fields;
    int m_nTab = 0;
    int m_nFirstRow = 0;
    int m_nPageKeyRow = 0;
    int m_nKnownRows = 0;
    int m_nHoverRow = -1;
    // The text font's letter height and the width of "國...", for the font measured last.
    CFont* m_pMeasuredFont = nullptr;
    int m_nTextHeight = 0;
    int m_nNarrowWidth = 0;
    std::function<void()> m_onScrolled;
    CFlatScrollbar m_keptScroll;
    CMUIconButton m_top;
};
