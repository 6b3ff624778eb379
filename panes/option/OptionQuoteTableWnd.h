// One half of the option chain: the call or the put series of the pane's
// current group, one row per strike (or month), one column per quote field.
// The table keeps no quote data: it asks its pane for the rows, the keys and
// the computed cells, draws each cell with the option cell painter, which
// marks a changed cell for the three seconds the pane keeps the mark.
#pragma once

#include "quotedata/TableWndBase.h"

class COptionPaneWnd;
class CCalcFieldService;
class CColorSet;
class CFontRef;
class CStockKey;
struct SERIESREC;

class COptionQuoteTableWnd : public CTableWndBase {
public:
    static constexpr int kCallTableID = 10;
    static constexpr int kPutTableID = 11;

    BOOL IsCallTable() const;
    // The sorted column's mark in the header: 0 none, 1 ascending, 2 descending.
    void SetSortMark(int nCol, int nOrder);
    // Draws one cell straight away, as a tick changed it.
    void RedrawCell(int nRow, int nCol);
    // Draws straight away the cells of line nRow the service holds changed.
    void RedrawChangedCells(CCalcFieldService* pService, int nRow);
    // The first or last column in view, -1 without; *pbWhole whether it is
    // in view whole.
    int GetFirstShownColumn(BOOL* pbWhole) const;
    int GetLastShownColumn(BOOL* pbWhole) const;
    // FALSE: columns that all fit stand against the right edge.
    void SetLeftAligned(BOOL bLeftAligned) { m_bLeftAligned = bLeftAligned; }
    BOOL IsLeftAligned() const { return m_bLeftAligned; }

protected:
    int RecalcColumns() override;
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;

    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    // What every cell of one line draws with, looked up once for the line.
    struct CLineDraw {
        int nRow = -1;
        COptionPaneWnd* pPane = NULL;
        SERIESREC* pSeries = NULL;
        CStockKey* pKey = NULL;
        CColorSet* pColors = NULL;
        CFont* pFont = NULL;
        CFontRef* pFontRef = NULL;
        CCalcFieldService* pCalc = NULL;
        BOOL bFrameMark = TRUE;
    };

    COptionPaneWnd* GetPane() const;
    // The series shown in line nRow of the view; NULL for a placeholder.
    SERIESREC* SeriesAt(int nRow) const;
    CLineDraw LineDrawOf(int nRow, CDC* pDC) const;
    void DrawCellBody(const CLineDraw& line, int nCol, const CRect& rcCell, CDC* pDC);
    void PushColumnsRight();

    int m_nSortCol = -1;
    int m_nSortOrder = 0;
    BOOL m_bLeftAligned = TRUE;
    mutable COptionPaneWnd* m_pPane = NULL;
    // The control ID read once the window exists: -1 before.
    mutable int m_nCtrlID = -1;
    // The line DrawRowCells is drawing, for its cells.
    const CLineDraw* m_pLine = NULL;
};
