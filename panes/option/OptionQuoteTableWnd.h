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
class COrder;
class CStockKey;
struct SERIESREC;

class COptionQuoteTableWnd : public CTableWndBase {
public:
    static constexpr int kCallTableID = 10;
    static constexpr int kPutTableID = 11;

    BOOL IsCallTable() const;
    // No fixed columns, scrolled from the first.
    virtual void ResetColumnLayout();
    // The columns anew, each the default or the kept width as the pane
    // says; arrays of different lengths leave the table without columns.
    void SetColumns(const CStringArray& titles, const CUIntArray& defaultWidths, const CUIntArray& keptWidths);
    // A column's width (at least 10), kept and handed to the pane's settings.
    void SetColumnWidthEx(int nCol, int nWidth, BOOL bRedraw);
    void RememberColumnWidth(int nCol);
    void ClearColumns();
    void GetColumnWidths(CUIntArray& arr) const { arr.Copy(m_arrColumnWidths); }
    void SetUseDefaultWidths(BOOL bUse) { m_bUseDefaultWidths = bUse; }
    // The hot header highlight and the sort mark; the transposed layout has neither.
    void SetShowSortMark(BOOL bShow) { m_bShowSortMark = static_cast<BYTE>(bShow != FALSE); }
    // Each column a series, each line a field.
    void SetTransposed(BOOL bTransposed) { m_bTransposed = static_cast<BYTE>(bTransposed != FALSE); }
    BOOL IsTransposed() const { return m_bTransposed; }
    void UpdateColumns() { RecalcColumns(); }
    // The header column under a screen point, for the pane's tips.
    BOOL HitTestHeaderColumn(POINT ptScreen, int* pnCol, int* pnCtrlID);
    int GetHotHeaderColumn() const { return m_nHotHeaderColumn; }
    // Draws one cell, or every cell of a line, straight away, as a tick changed it.
    void RedrawCell(int nRow, int nCol);
    void RedrawRow(int nRow);
    // The line's or cell's area, erased at the next paint.
    void InvalidateRowArea(int nRow);
    void InvalidateCellArea(int nRow, int nCol);
    // Draws straight away the cells of a series (its index in the side's
    // list) the service holds changed.
    void RedrawChangedCells(CCalcFieldService* pService, int nSeries);
    // The first or last column in view, -1 without; *pbWhole whether it is
    // in view whole.
    int GetFirstShownColumn(BOOL* pbWhole) const;
    int GetLastShownColumn(BOOL* pbWhole) const;
    // FALSE: columns that all fit stand against the right edge.
    void SetLeftAligned(BOOL bLeftAligned) { m_bLeftAligned = bLeftAligned; }
    BOOL IsLeftAligned() const { return m_bLeftAligned; }

    // Hands the cell of the line to the trade side: a price to the order
    // entry, a conversion or reversal difference as its three orders. With
    // bCheckOnly it only asks whether the trade side would take the cell,
    // which then shows its hand cursor.
    BOOL SendCellToTrade(int nLine, int nCol, BOOL bCheckOnly);
    // The line's difference of field 1001 or 1003 as "%.1f"; "--" without.
    // A line is a visible row; the Series forms take the series' index in
    // the side's list, which a transposed cell gives.
    void GetArbitrageText(int nLine, int nField, CString& str) const;
    void GetSeriesArbitrageText(int nSeries, int nField, CString& str) const;
    // The call, put and futures legs of the line's conversion (1001) or
    // reversal (1003), appended to pOrders as new orders; nothing appended
    // when one leg cannot be made.
    BOOL BuildConversionOrders(int nField, int nLine, CPtrArray* pOrders);
    BOOL BuildSeriesConversionOrders(int nField, int nSeries, CPtrArray* pOrders);
    BOOL BuildOptionLegs(CStockKey* pCall, CStockKey* pPut, COrder& call, COrder& put, int nField, int nQty) const;
    BOOL BuildFuturesLeg(CStockKey* pFutures, COrder& futures, int nField) const;
    // A market order of the key's symbol, its deal kind and trade type by
    // the symbol type; FALSE for a type that is not traded or a side other
    // than 'B' or 'S', leaving the order alone.
    BOOL FillOrderFromKey(CStockKey* pKey, char cSide, int nQty, COrder& order) const;
    // Option lots per futures lot: the futures product's point value over
    // the option product's, from the product table; 0 for a product the
    // table lacks.
    static int GetLegRatio(const CString& strFutures, const CString& strOption);
    static int GetProductRatio(const CString& strFuturesProduct, const CString& strOptionProduct);
    // An option symbol's product: cut before its first '0' while it holds
    // one, then before its first '1' while it holds one.
    static CString GetProductPrefix(const CString& strSymbol);

protected:
    int RecalcColumns() override;
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;

    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    // What every cell of one line draws with, looked up once for the line;
    // transposed, once for each cell, whose column is its series.
    struct CLineDraw {
        int nRow = -1;
        int nSeries = -1;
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
    // The series' symbol; empty for a placeholder.
    CString GetSeriesSymbol(int nSeries) const;
    // The series of a visible row.
    int SeriesOfLine(int nLine) const;
    // The month's futures of the line's put: the pane's futures product with
    // the put's month code, or the month future the market names for it.
    CString MonthFuturesOf(const SERIESREC& put) const;
    // The side's series at an index of its list; NULL for a placeholder.
    SERIESREC* SeriesOf(int nSeries) const;
    CLineDraw LineDrawOf(int nRow, int nCol, CDC* pDC) const;
    void DrawCellBody(const CLineDraw& line, int nCol, const CRect& rcCell, CDC* pDC);
    // The put table's arbitrage value; nothing where the pane holds none.
    void DrawArbitrageCell(const CLineDraw& line, int nFieldPos, int nField, const CRect& rcText, CDC* pDC);
    void PushColumnsRight();
    void SetHotHeaderColumn(int nCol);

    BOOL m_bUseDefaultWidths = TRUE;
    int m_nHotHeaderColumn = -1;
    CUIntArray m_arrDefaultWidths;
    CUIntArray m_arrColumnWidths;
    BOOL m_bLeftAligned = TRUE;
    BYTE m_bShowSortMark = 1;
    BYTE m_bTransposed = 0;
    mutable COptionPaneWnd* m_pPane = NULL;
    // The control ID read once the window exists: -1 before.
    mutable int m_nCtrlID = -1;
    // The line DrawRowCells is drawing, for its cells.
    const CLineDraw* m_pLine = NULL;
};
