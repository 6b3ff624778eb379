// The extended best bid/ask: the five-level ladder, and for a future of
// exchange 8 or 9 under the level-2 entitlement a ten-level board of its
// own, stacked (the asks above the bids, 22 rows) or side by side (11 rows
// a side), switched by a button and kept in the tick pane's settings as
// "BestBuySellQdtType"; markers beside level 10 tell where each side's extra
// quote lies against the ten levels.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/tick/TickBestBuySellWnd.h"

#define BBSEX_SCROLL_ID 7600
#define BBSEX_BUTTON_ID 8987
#define BBSEX_STACKED 3
#define BBSEX_SIDE_BY_SIDE 4

class CTickBestBuySellExWnd : public CTickBestBuySellWnd {
    DECLARE_DYNCREATE(CTickBestBuySellExWnd)
public:
    CTickBestBuySellExWnd();
    ~CTickBestBuySellExWnd() override;

    void OnSymbolChange() override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void Print(CDC* pDC, int nScale) override;
    void DrawBody(CDC* pDC, CRect rc, CRect rcClip) override;
    void DrawFieldTitle(CDC* pDC, CRect rcCell, CRect rcArea, int nField, int nAlign, UINT nFormat,
                        BOOL bMark) override;
    void DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcArea, int nField, int nAlign) override;
    // 1 stocks, 2 futures, 3 an entitled future of exchange 8 or 9; symbol type 12 none.
    BOOL GetDrawKind(CStockAttr* pAttr, int* pKind) override;
    CString GetFieldTitle(int nField) override;
    long FormatFieldValue(int nField, CString* pText) override;

    virtual void DrawStackedBoard(CDC* pDC, CRect rc, CRect rcClip, CStockAttr* pAttr);
    virtual void DrawSideBySideBoard(CDC* pDC, CRect rc, CRect rcClip, CStockAttr* pAttr);
    virtual void CalcColumnWidths(CDC* pDC);

    // The board kind as shown: 3 counts as 4 while the choice is side by side; 0 none.
    int GetShownKind();
    void LayoutControls();
    void UpdateScrollBar();
    void LoadLayoutChoice();
    void SaveLayoutChoice();
    CRect CalcContentRect(CDC* pDC);
    int GetTitleRowHeight(CDC* pDC);
    int GetRowHeight(CDC* pDC);
    CRect GetScrollBarRect(CRect r);
    void ResetColumnWidths();
    int GetColumnGap(CRect rcRow, int n);
    void DrawRow(CDC* pDC, CRect rcRow, int nField);
    // Marker kinds: 1 and 2 above the asks (one, two triangles), 3 and 4 below
    // the bids, 5 a diamond at an equal level.
    void DrawSideMarkers(CDC* pDC, CRect rcLevel10, int nSide);
    void DrawMarker(CDC* pDC, CRect rcCell, int nKind, int nSide);
    void FillTriangle(CDC* pDC, CPoint a, CPoint b, CPoint c, COLORREF cr);
    // The marker kind beside the side's levels for its extra price, 0 none;
    // *pnLevel the equal level (0 the best) for kind 5.
    int GetMarkerKind(int nSide, int* pnLevel);

    int GetLayoutChoice() const { return m_nLayoutChoice; }
    const int* GetColumnWidths() const { return m_anColumnWidth; }
    CFlatScrollbar& GetScrollBar() { return m_wndScroll; }
    CMUTwoStateBtn& GetLayoutButton() { return m_btnLayout; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLayoutButton();
    DECLARE_MESSAGE_MAP()

private:
    // The controls of the kind: shown and checked for the ten-level boards, hidden otherwise.
    void PlaceControls(int nKind);
    // The columns measured, the row height back (0 without fonts, colours or
    // rows) and the board's area moved up by the scroll position.
    int PrepareBoard(CDC* pDC, CStockAttr* pAttr, CRect* pArea);
    // The rows of the stacked board below each other from the header of the asks.
    static const int* StackedRows(int* pnCount);

    CFlatScrollbar m_wndScroll;
    int m_nLayoutChoice = BBSEX_STACKED;
    CMUTwoStateBtn m_btnLayout;
    int m_anColumnWidth[3] = {};
    CRect m_rcContent;
};
