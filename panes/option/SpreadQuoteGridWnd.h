// The option pane's spread view table (show type 4): one line per spread of
// two option series, with the cells the pane computes from the legs' quotes.
// The grid keeps its own columns, groups, rows and cells, all pushed in by
// the pane. Its header has two lines: column groups (one hosts the pane's
// month combo) over the titles. A double click in the order column hands a
// two-leg order to the trade pane.
#pragma once

#include "panes/option/OptionQuoteTableWnd.h"

#include <ctime>
#include <vector>

class CStockkeyPoolMgr;

#define SPREAD_GRID_ID 12
#define SPREAD_ORDER_TITLE 43416

// A column definition, or a group of columns in the header.
struct GRIDCOLDEF {
    void Reset() { *this = GRIDCOLDEF(); }

    int nTitleID = -1;
    // 2: a group that hosts a child window and shows no title.
    int nKind = 1;
    CWnd* pWnd = NULL;
    // A group: the width and header line height its child needs.
    int nWidth = 0;
    int nHeight = 0;
    int nFormat = DT_RIGHT;
    int nLine = 0;
    // A column: its least width in wide characters.
    int nMinChars = 0;
    std::vector<int> arrColumns;
    CRect rcHeader;
};

struct GRIDCELL {
    void Reset() { *this = GRIDCELL(); }

    CString strText;
    BYTE bChanged = 0;
    int nTextColor = 21;
    int nBackColor = 20;
    // 1 transparent, 2 opaque.
    int nBackMode = 1;
    // When the text last changed.
    time_t tmChange = 0;
};

struct SPREADROW {
    int nNumber = -1;
    // Leg 1 symbol, leg 2 symbol, leg 1 strike text, leg 2 strike text.
    std::vector<CString> legs;
    std::vector<GRIDCELL> cells;
};

class CSpreadQuoteGridWnd : public COptionQuoteTableWnd {
public:
    // The pane's series pool, which holds the legs' keys.
    void SetKeyPool(const CStockkeyPoolMgr* pPool) { m_pKeyPool = pPool; }
    void SetHeaderLines(int n) { m_nHeaderLines = n; }
    void SetFirstRow(int n) { m_nFirstRow = n; }
    int GetFirstRow() const { return m_nFirstRow; }
    void SetColumnGroups(const std::vector<GRIDCOLDEF>& groups) { m_arrGroups = groups; }
    void SetColumnDefs(const std::vector<GRIDCOLDEF>& defs) { m_arrColumnDefs = defs; }
    void SetRows(const std::vector<SPREADROW>& rows) { m_arrRows = rows; }
    void SetRow(UINT nIndex, const SPREADROW& row);
    void SetCell(UINT nRow, UINT nCell, const GRIDCELL& cell);
    int GetColumnWidth(int nCol) const;
    const std::vector<SPREADROW>& GetRows() const { return m_arrRows; }
    const std::vector<GRIDCOLDEF>& GetColumnGroups() const { return m_arrGroups; }
    // Once: no fixed columns, from column 0, no resizing and no header marks.
    void ResetColumnLayout() override;
    BOOL IsLayoutDone() const { return m_bLayoutDone; }
    BOOL GetHeaderCellRect(int nCol, CRect* pRect) const override;
    // The trade side takes the line's cell: only the order column's, for leg 1.
    BOOL CanSendCellToTrade(int nLine, int nCol);
    // One order of the two legs to the trade pane; FALSE without both keys
    // or a trade pane.
    virtual BOOL SendSpreadOrder(const CString& strLeg1, const CString& strLeg2);
    // The legs' combination: each leg's side 'S' for a call, 'B' for a put.
    static void BuildSpreadOrder(CStockKey* pLeg1, CStockKey* pLeg2, COrder* pOrder);

protected:
    int RecalcColumns() override;
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawHeader(CRect* pHeaderRect, CDC* pDC, CRect rcClip) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    // The header's: its lines, each as high as a title or the tallest group child.
    int GetTextHeight() override;
    void DrawRowCells(int nLine, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nLine, int nCol, CRect* pRect, CDC* pDC) override;

    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int GetLineHeight() const;
    void LayoutColumnGroups();
    void WidenGroupColumns(int nCurrent, GRIDCOLDEF* pGroup);
    void DrawColumnGroups(CDC* pDC);
    BOOL IsOrderColumn(int nCol) const;
    CColorSet* GetColors();
    CFont* GetPaneFontOf(int nType);
    const SPREADROW* RowOfLine(int nLine) const;

    BYTE m_bLayoutDone = 0;
    const CStockkeyPoolMgr* m_pKeyPool = NULL;
    int m_nHeaderLines = 1;
    int m_nFirstRow = 0;
    std::vector<GRIDCOLDEF> m_arrGroups;
    std::vector<GRIDCOLDEF> m_arrColumnDefs;
    std::vector<SPREADROW> m_arrRows;
};
