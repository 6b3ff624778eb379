// A grid of symbols by rows and quote fields by columns: the list of the
// tick pane's related-derivatives and comparison sub-windows. Its owner
// gives it the columns, the symbols, a stock-key pool and the computed-field
// service, and owns the scrolling; the grid sorts by a clicked column in a
// descending, ascending, unsorted cycle kept in the tick settings, paints
// the rows, follows the mouse over names and fades change highlights on the
// frame manager's heartbeat.
#pragma once

#include "frame/TimerSink.h"
#include "quotedata/TableWndBase.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

class CCalcFieldService;
class CColorSet;
class CModeData;
class CStockKey;
class CStockkeyPoolMgr;
class CTickPaneWnd;

// The parent scrolls the selected row into view: NMTABLECELL, nRow the
// selected position.
#define QUOTEGRID_NOTIFY_SCROLL 7580
#define QUOTEGRID_MAX_COLUMNS 8

struct CQuoteGridRow {
    int nDataIndex = 0;
    int nFields[QUOTEGRID_MAX_COLUMNS] = {};
    double dValues[QUOTEGRID_MAX_COLUMNS] = {};
    CString strTexts[QUOTEGRID_MAX_COLUMNS];
};

// Orders rows by a column: direction 1 descending, 2 ascending, by value or
// (bNumeric FALSE) by text in byte order; any other direction data order.
class CQuoteGridRowLess {
public:
    CQuoteGridRowLess(int nCol, BOOL bNumeric, int nDir) : m_nCol(nCol), m_bNumeric(bNumeric), m_nDir(nDir) {}
    bool operator()(const CQuoteGridRow& a, const CQuoteGridRow& b) const;

private:
    int m_nCol;
    BOOL m_bNumeric;
    int m_nDir;
};

class CQuoteFieldGrid : public CTableWndBase, public ITimerSink {
public:
    // Drawn before the selected row's name, and room kept for it on every row.
    static constexpr char kSelectionMarker[] = ">>";

    CQuoteFieldGrid();
    ~CQuoteFieldGrid() override;

    // 0, or -1 when the window could not be made.
    int Create(CWnd* pParent, const RECT& rect, UINT nID, int nColumns);
    void SetColumnField(int nCol, int nField);
    int GetColumnField(int nCol) const;
    // Titles 40401 + i for set 1, 40421 + i for set 2.
    virtual BOOL AddColumns(const CUIntArray& arWidths, int nTitleSet);
    BOOL SetRowCount(int nCount);
    int GetRowCount() const { return m_nRowCount; }
    void SetSymbols(const std::vector<CString>& symbols) { m_symbols = symbols; }
    const std::vector<CString>& GetSymbols() const { return m_symbols; }
    void SetStockKeyPool(CStockkeyPoolMgr* pPool) { m_pPool = pPool; }
    // Drops the rows; bRefresh builds and sorts them again.
    void SetDataSource(CCalcFieldService* pService, int nKind, BOOL bRefresh);
    void StoreColumnWidth(int nCol, int nWidth);

    int GetCurSel() const { return m_nCurSel; }
    BOOL SetCurSel(int nRow);
    // FALSE when the selection would leave the view: the owner scrolls.
    BOOL SelectPrevRow();
    BOOL SelectNextRow();
    int GetSelectedDataIndex() const { return m_nSelDataIndex; }
    int GetSelectedPosition() const { return m_nSelPosition; }
    // The data index shown at an absolute position.
    int GetRowDataIndex(int nRow) const;
    int FindColumnOfField(int nField) const;
    CModeData* GetModeData() const;
    int GetRowsInView() const { return RowFromY(0); }
    // The height of the pane's text font; the header row is 6 pixels more.
    int GetHeaderTextHeight();
    // The width a column of the field needs to show the text, in the digit
    // font; 0 for a field sized otherwise or without the pane's settings.
    virtual int CalcColumnWidth(int nField, const CString& strText);
    // Drawn before the selected row's name, column 0 indented by it: none in
    // borderless full screen.
    CString GetSelectionMarker() const;
    // The system's grid lines: 1 rows and columns, 2 columns only, else none.
    static int GetGridLineType();

    virtual int GetTopRow() const { return m_nTopRow; }
    virtual BOOL SetTopRow(int nTop);
    virtual BOOL EnableHeartbeat(BOOL bOn);
    virtual void SortByHeaderClick();
    virtual void RefreshRows();
    virtual void BuildRows();
    virtual void ResetSortStates();
    virtual void SaveSortState(int nKind);
    virtual void LoadSortState(int* pCol, int* pState, int nKind);
    virtual void SetSortState(int nCol, int nState);
    int GetSortColumn() const { return m_nSortCol; }
    int GetSortState() const { return m_nSortState; }
    // Fields 48 and 158 sort by their text's number, 121 not below 0.
    static BOOL AdjustFieldValue(int nField, double* pValue, const CString& strText);

    // The heartbeat: the marks whose time has passed go, their rows repainted.
    void OnTimerTick() override;
    void OnHeartbeat() { OnTimerTick(); }
    // Every mark of the rows in view goes, without a repaint.
    void ClearViewHighlights();
    // Whether a row in view shows the data index.
    BOOL IsDataRowInView(int nDataIndex) const;
    // Repaints a row whose cells changed; FALSE when none did or it is not in view.
    BOOL RedrawChangedRow(int nDataIndex);

    // A cell's field to the trade pane; with bQueryOnly only whether it takes it.
    BOOL SendCellToTradePane(int nDataIndex, int nCol, BOOL bQueryOnly);
    // The row tip: the symbol's main quote fields, one labelled line each.
    void BuildRowTipText(CStockKey* pKey, CString* pText, int nToolID);
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    // Alert marks: a square at the right end of each name cell, offered to
    // the symbol alert manager.
    BOOL DrawAlertMark(const CString& strID, const CRect* pRect, CDC* pDC, int nReserved);
    BOOL IsAlertMarkRegistered(const CString& strID) const;
    BOOL IsAlertMarkMoved(const CString& strID, const CRect& rect) const;
    void SetAlertMarkRect(const CString& strID, const CRect& rect);
    void HideAlertMarks();
    void ClearAlertMarks();
    virtual BOOL IsAlertMarkEnabled() { return TRUE; }

    // Whether the point lies on the name drawn in the cell of the row in
    // view nRow, not on the blank after it.
    virtual BOOL IsOnSymbolLink(CPoint pt, const CRect& rcCell, int nRow) const;
    // The shown header cell under the point, or -1.
    int HitTestHeaderColumn(CPoint pt) const;
    // The underlined name and the lit header cell go dark.
    void ClearHoverState();
    int GetHoverRow() const { return m_nHoverRow; }
    int GetHotHeaderColumn() const { return m_nHotHeaderCol; }

protected:
    int RecalcColumns() override;
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override { return GetHeaderTextHeight(); }
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void CycleSortState();
    // By the sort column and state, the selection kept on its symbol.
    void SortRows();
    void RestoreSelection();
    BOOL IsSelectionInView() const;
    void ScrollToSelection();
    // The data index at top row + nRow into the selection, when there is one.
    void TakeSelectedDataIndex(int nRow);
    CStockKey* KeyOfDataIndex(int nDataIndex) const;
    CString SymbolOfDataIndex(int nDataIndex) const;
    CTickPaneWnd* GetHostPane() const;
    void SetAlertMarkFont();
    // The symbol under a click on a name, for the pane; FALSE elsewhere.
    BOOL TakeLinkSymbol(CPoint pt, CString* pSymbol);
    CColorSet* GetColors() const;
    void InvalidateHeaderColumn(int nCol);
    void InvalidateHoverCell();
    // Clears the marks of the rows in view whose time is before tNow (all
    // with 0); the rows that had one go into pChanged.
    BOOL ClearMarks(LONGLONG tNow, CRect* pChanged);
    // The position in view showing the data index; -1 for none.
    int FindDataRowInView(int nDataIndex) const;

    int m_nRowCount = 0;
    int m_nTopRow = 0;
    int m_nCurSel = 0;
    int m_nSelDataIndex = 0;
    int m_nSelPosition = 0;
    int m_nHoverRow = -1;
    int m_nHoverCol = -1;
    int m_nHotHeaderCol = -1;
    int m_nDataColumns = 0;
    CUIntArray m_arrFields;
    std::vector<CString> m_symbols;
    CCalcFieldService* m_pService = NULL;
    std::vector<CQuoteGridRow> m_rows;
    int m_nSortCol = -1;
    int m_nKind = 0;
    int m_nSortState = 0;
    int m_nColumnStates[QUOTEGRID_MAX_COLUMNS] = {};
    CStockkeyPoolMgr* m_pPool = NULL;
    std::unique_ptr<char[]> m_pTipText;
    std::unique_ptr<WCHAR[]> m_pTipTextW;
    std::vector<std::pair<CString, CRect>> m_alertMarks;
    std::set<CString> m_alertSymbols;
};
