// CTickAlertListWnd: one list of the time-and-sales pane's alert area. All
// lists share one ring of alert rows and one row array; window k shows its
// page, rows k x R to k x R + R - 1 (R the rows that fit). Columns map to
// fields through the pane; a symbol or name under the mouse is underlined,
// and clicks on one change the page's symbol or open the alert menu.
#pragma once

#include "quotedata/GridTableWnd.h"

class CColorSet;
class CFontRef;
class CTickAlertRing;
class RUVModeData;
class RUVPaneWnd;

#define TICKALERT_HOVER_TIMER 9027

class CTickAlertListWnd : public CGridTableWnd {
public:
    CTickAlertListWnd() = default;
    ~CTickAlertListWnd() override;

    // 0, or -1 when the window cannot be made.
    int Create(CWnd* pParent, const RECT& rect, UINT nID);
    // The settings' text and digit fonts anew; rows as high as "國".
    void RecalcFonts();
    void SetRing(CTickAlertRing* pRing) { m_pRing = pRing; }
    void SetRows(CArray<int, int>* pRows) { m_pRows = pRows; }
    void SetPage(int nPage) { m_nPage = nPage; }
    int GetPage() const { return m_nPage; }
    int GetVisibleRows() const { return m_nVisibleRows; }
    // Without redraw only the mark moves: the caller repaints the window.
    void SetHighlight(int nRow, BOOL bRedraw = TRUE);
    void ClearHighlight(BOOL bRedraw = TRUE);
    int GetHighlightRow() const { return m_bHighlight ? m_nHighlightRow : -1; }
    CPoint GetHoverCell() const { return CPoint(m_nHoverCol, m_nHoverRow); }
    // The ring slot of a row of this window, -1 for none.
    int SlotOfRow(int nRow) const;
    CFontRef* GetTextFont() const { return m_pTextFont; }
    CFontRef* GetDigitFont() const { return m_pDigitFont; }
    // Printing: the table at the DC's origin.
    void DrawTo(CDC* pDC) { DrawTable(pDC); }

protected:
    void InvalidateRow(int nRow, BOOL bRowOnly) override;
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawBackground(CDC* pDC, const RECT* pClip) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    RUVPaneWnd* GetPane() const;
    RUVModeData* GetModeData() const;
    // A symbol or name under the point: its row, column, cell and the full symbol.
    BOOL HitSymbol(CPoint point, int* pRow, int* pCol, CRect* pCell, CString* pSymbol, BOOL bInCell);
    void SetHover(int nRow, int nCol);
    COLORREF SymbolColor(int nKey) const;
    // The symbol's colour, found once for all cells of the row being drawn.
    COLORREF RowSymbolColor(int nKey);

    int m_nPage = 0;
    CTickAlertRing* m_pRing = nullptr;
    CArray<int, int>* m_pRows = nullptr;
    BOOL m_bHighlight = FALSE;
    int m_nHighlightRow = -1;
    int m_nVisibleRows = 0;
    int m_nHoverRow = -1;
    int m_nHoverCol = -1;
    CFontRef* m_pTextFont = nullptr;
    CFontRef* m_pDigitFont = nullptr;
    int m_cxDigit = 0;
    int m_cxDigitEllipsis = 0;
    int m_cxTextEllipsis = 0;
    // What the cells of the row being drawn share, found once a row: a
    // board repaints every row of its lists many times a second.
    struct CRowPaint {
        int nRow = -1;
        RUVPaneWnd* pPane = nullptr;
        CColorSet* pColors = nullptr;
        int nSlot = -1;
        BOOL bSymbolColor = FALSE;
        COLORREF crSymbol = 0;
    };
    CRowPaint m_rowPaint;
};
