// Kind 31 of the tick pane's sub-windows: the odd-lot quote board of a stock
// with odd-lot trading times. Three areas stacked: twenty caption and value
// cells in two columns, the ratio row of the odd lots' bid and ask side
// volumes, and the five-level odd-lot book, four text columns or, when there
// is room and volume, eight with volume bars. A value cell's double click
// hands its field to the trade pane. It paints into the pane's off-screen
// buffer.
#pragma once

#include "panes/tick/TickChildWnd.h"

#include <vector>

class CFontRef;

#define TICK_KIND_TICKODDQUOTEWND 31
#define ODD_BOARD_FIELDS 20
#define ODD_BOARD_CELLS 24
#define ODD_BOOK_ROWS 6

class CTickOddQuoteWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickOddQuoteWnd)
public:
    struct CCell {
        CRect rcTitle;
        CRect rcValue;
    };
    struct CHotRegion {
        RECT rect;
        int nField;
    };
    // The areas, in order: the field grid, the ratio row and the book.
    enum { AREA_GRID, AREA_RATIO, AREA_BOOK, AREA_COUNT };

    CTickOddQuoteWnd();
    ~CTickOddQuoteWnd() override;

    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    BOOL DrawNotice(CDC* pDC) override;
    virtual BOOL IsTradeLinkEnabled();

    void CalcLayout();
    void DrawAll(CDC* pDC);
    BOOL HitTestField(CPoint pt, int* pnFieldId) const;
    BOOL HasOddSession();

    // The cells.
    CString GetFieldTitle(int nField);
    long GetFieldValue(int nField, CString& strText);
    void DrawFieldGrid(CDC* pDC, CRect rcArea);
    void DrawFieldCaption(CDC* pDC, CRect rcCell, CRect rcArea, int nField, UINT nExtraFormat);
    void DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcArea, int nField);
    // A text wider than its cell is drawn in the largest smaller size that
    // holds it; only past the table's smallest does it keep its tail.
    void DrawCellText(CDC* pDC, CString strText, CRect* pRect, UINT nFormat, CFontRef* pFont);
    // The smaller size of pFont's type the text needs to fit nWidth; NULL
    // for none or a font the board's mode data did not give.
    CFontRef* FitCellFont(CDC* pDC, CFontRef* pFont, const CString& strText, int nWidth);
    // A caption or figure as the last paint drew it: its cell, and whether it was whole.
    struct CDrawnFigure {
        CString strText;
        CRect rcCell;
        BOOL bWhole;
    };
    const std::vector<CDrawnFigure>& GetDrawnFigures() const { return m_arrFigure; }
    static BOOL IsPriceMarker(CStockKey* pKey, int nField, long nValue);

    // The ratio row and the book.
    void DrawRatioRow(CDC* pDC, CRect rcRow);
    // The two sides' percentages of their sum; a side without a value counts
    // none, and a sum of none gives "0.00%" for both.
    static void FormatRatioShares(long nBid, long nAsk, CString* pBid, CString* pAsk);
    void CalcColumnWidths(CDC* pDC);
    void CalcBookWidths(CDC* pDC);
    void CalcBookPriceWidths(CDC* pDC);
    void CalcWideWidths(CDC* pDC);
    void CalcWidePriceWidths(CDC* pDC);
    void FitNarrowColumns(CRect rcArea, int* pnGap);
    void FitWideColumns(CRect rcArea, int* pnGap);
    static BOOL SpreadColumnWidths(int nWidth, int* pWidths, int nCount);
    long GetMaxBookVolume();
    void DrawBookNarrow(CDC* pDC, CRect rcArea, int nGap, int nRows);
    void DrawBookWide(CDC* pDC, CRect rcArea, int nGap, int nRows);

    const int* GetFieldIds() const { return m_anField; }
    const CCell* GetCells() const { return m_aCell; }
    const CRect& GetArea(int nArea) const { return m_aArea[nArea]; }
    const std::vector<CHotRegion>& GetHotRegions() const { return m_arrHot; }
    int* GetNarrowWidths() { return m_anNarrow; }
    int* GetWideWidths() { return m_anWide; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // A value drawn right-aligned in its cell: from the cell's left edge when
    // wider, shortened from the left.
    void DrawValueRight(CDC* pDC, const CString& strText, CRect rc, CFontRef* pFont);
    // Field 228's or 48's mark at the cell's right, which the value then ends
    // left of; FALSE when an arrow has no room and nothing more is drawn.
    BOOL DrawTradeMark(CDC* pDC, CRect* pCell, int nField, long nValue, CFontRef* pFont);
    // The price colours of a value against reference R and the limits U, D.
    void ApplyPriceColour(CDC* pDC, CRect* pCell, CRect rcArea, int nField, long nValue, CString* pText, int nRef,
                          int nUp, int nDown);
    // The book's header row at the area's top in the columns given, and the
    // next row's top; FALSE when it does not fit.
    BOOL DrawBookHeader(CDC* pDC, const CRect* pColumns, const int* pnColumns, CRect rcArea, int nRows, int* pnTop);
    int GetFontHeight(CDC* pDC, int nFontType);
    // Raises *pBid and *pAsk to the measured extents of the book's prices.
    void MeasurePriceExtents(CDC* pDC, int* pBid, int* pAsk);

    int m_anField[ODD_BOARD_FIELDS];
    std::vector<CHotRegion> m_arrHot;
    std::vector<CDrawnFigure> m_arrFigure;
    CCell m_aCell[ODD_BOARD_CELLS];
    CRect m_aArea[AREA_COUNT];
    int m_anNarrow[4] = {};
    int m_anWide[8] = {};
};
