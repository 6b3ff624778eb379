// CQTLadderGrid: what the two price-ladder grids (futures and options,
// stocks) share, one price a row in seven columns (buy buttons, own
// buys, bids, price, asks, own sells, sell buttons). Its rows stretch to
// fill the grid; the last whole row takes what is left. Under them a
// two-row footer: six command buttons, then buy at a typed price, the price
// and sell at it. It tells its parent (the ladder host) of scrolls past
// either end, footer commands, typed prices and the kit's click
// notifications; it lights and flashes cells, and never sends an order.
// Each grid says how it paints, which rows it draws where and how it
// shows the hover.
#pragma once

#include "base/TimerThread.h"
#include "base/MemDCCache.h"
#include "outside/muUI/FocusEdit.h"
#include "platform/kit.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <vector>

// To the parent (posted): a first-row footer command (wParam 25100 to
// 25105), rows tried past either end (wParam, negative above), a typed
// price (wParam a new QTPRICEORDER the receiver deletes).
#define WM_QT_FOOTERCMD 0x695
#define WM_QT_SCROLLOVERFLOW 0x696
#define WM_QT_PRICEORDER 0x697
// The grid's flash tick, every 100 ms from its timer thread.
#define WM_QT_FLASHTICK 0x414

#define QT_IDC_FOOTER_FIRST 25100
#define QT_IDC_CANCELBUYS 25100
#define QT_IDC_BUYMARKET 25101
#define QT_IDC_SCROLLUP 25102
#define QT_IDC_SCROLLDOWN 25103
#define QT_IDC_SELLMARKET 25104
#define QT_IDC_CANCELSELLS 25105
#define QT_IDC_FOOTER_LAST 25105
#define QT_IDC_BUYATPRICE 25106
#define QT_IDC_SELLATPRICE 25107
#define QT_IDC_PRICEEDIT 25108
#define QT_LADDER_COLUMNS 7
#define QT_PRICE_COLUMN 3

// A typed price to buy (nSide 0) or sell (1) at.
struct QTPRICEORDER {
    int nSide;
    double dPrice;
};

// A button of the footer's first row.
struct QTFOOTERBUTTON {
    UINT nID;
    // 0 for a button that shows a bitmap.
    UINT nCaption;
};

// A cell flashing since dwTick.
struct QTFLASHENTRY {
    CXTPReportRecordItem* pItem;
    int nRow;
    int nColumn;
    DWORD dwTick;
};

class CQTLadderGrid : public CMutReportCtrl {
    DECLARE_DYNAMIC(CQTLadderGrid)
public:
    CQTLadderGrid();
    ~CQTLadderGrid() override;

    // The window, its footer controls, its paint manager and the flash
    // thread; FALSE when any fails (what was made goes with the object).
    BOOL CreateLadder(CWnd* pParent, UINT nID, const RECT& rc, int nImageSet);
    // After the host removed every record.
    void ClearMarks();
    // Rows per page from nStartRow down (bDown) or up.
    int GetPageRowCount(int nStartRow, BOOL bDown);
    void SetFooterRowHeight(int nHeight);
    void SetScrollEnabled(BOOL bEnabled) { m_bScrollEnabled = bEnabled; }
    void SetDblClickMode(BOOL bDblClick) { m_bDblClickMode = bDblClick; }
    void SetRightClick(BOOL bRightClick) { m_bRightClick = bRightClick; }
    void SetLevelStep(int nStep) { m_nLevelStep = nStep; }
    void SetLevelCount(int nCount) { m_nLevelCount = nCount; }
    void SetMultiLevel(BOOL bMultiLevel) { m_bMultiLevel = bMultiLevel; }

    void OnDraw(CDC* pDC) override;

    // The row drawn under a client point: rows are hit where they were
    // drawn, stretched; NULL between them or past the last.
    CXTPReportRow* HitTestDrawn(CPoint pt);
    // A row whose price cell carries a price.
    BOOL IsPriceRow(int nRow);
    // The parent's answer; FALSE without a parent.
    virtual BOOL IsSummaryRow(int nRow) = 0;
    // A plain decimal number, trimmed: digits and at most one point.
    static BOOL ParsePrice(CString strText, double* pValue);

    const std::vector<QTFLASHENTRY>& GetFlashes() const { return m_arrFlash; }
    const std::vector<CXTPReportRecordItem*>& GetHoverLevels() const { return m_arrHoverLevels; }
    CXTPReportRecordItem* GetHotItem() const { return m_pHotItem; }
    BOOL IsFlashTimerRunning() const { return m_timer.IsRunning(); }
    CEdit& GetPriceEdit() { return m_editPrice; }
    CRect GetFooterCell(int nIndex) const { return m_rcFooterCell[nIndex]; }
    CXTButton& GetFooterButton(int nIndex) { return m_btnFooter[nIndex]; }
    CRect GetFooterRow2() const { return m_rcFooterRow2; }

protected:
    virtual CXTPReportPaintManager* NewPaintManager() const = 0;
    // Draws the report off screen and copies its nHeight top pixels.
    virtual void PaintBuffered(CDC* pPaintDC, const CRect& rcClient, int nHeight) = 0;
    // Rows nTop to k - 1 fit whole at this drawing.
    virtual void OnRowsFitted(int nTop, int k);
    // The row drawn at a place of rows nTop to k - 1.
    virtual int RowAtPlace(int nPlace, int nTop, int k);
    // A multi-level hover may light row nRow.
    virtual BOOL MayHoverRow(int nRow);
    // Hover frames straight onto the window, else a repaint at every move.
    virtual BOOL DrawsHoverAtOnce() const = 0;
    // The first footer row's buttons, at most six, left to right.
    virtual int FooterButtons(const QTFOOTERBUTTON** ppButtons) const;
    // The right edges of those buttons' cells, from the laid-out columns.
    virtual void FooterCellRights(int* pRights);
    // The client width shared out among the columns.
    virtual void FitColumns(int nWidth);
    // The columns at WIDTHS, with what nWidth leaves beside their sum shared
    // evenly among columns nFirst to nLast and the odd pixels given to the
    // price column, so that they fill nWidth exactly; laid out once, after all.
    void ShareColumnWidths(const int* pWidths, int nFirst, int nLast, int nWidth);
    // Every drawn row taller by the same share of the height left, else the
    // gaps between them take it and the last row the rest.
    virtual BOOL SpreadsRowsEvenly() const { return FALSE; }
    // The typed-price row's width left over after three equal parts goes to
    // the edit box in the middle, else it stays empty at the right.
    virtual BOOL EditTakesStripRest() const { return FALSE; }
    // While locked: the top place shows the first row, the place before the
    // summary the last price row.
    int PinnedRowAtPlace(int nPlace, int nTop, int k);
    // The image greyed while the window is disabled.
    void GreyIfDisabled(CDC* pDC, const CRect& rc);

    // The footer's six cells and second row from the columns; FALSE when
    // the grid is not one of seven laid-out columns over a footer.
    BOOL LayoutFooter();
    // The footer two rows high, its controls in their cells.
    void PlaceFooter();
    void MoveFooterControl(CWnd& wnd, const CRect& rc);
    void DrawStretchedRows(CDC* pDC, CRect rcReport);
    // The header from its last image while its place and columns are the
    // same: its gradients cost more than all the cells.
    void DrawHeader(CDC* pDC, CXTPReportHeader* pHeader, const CRect& rcHeader);
    void FlashCell(CXTPReportRecordItem* pItem, int nRow, int nColumn);
    void FlashLevels(int nRow, int nColumn);
    void HoverLevels(int nRow, int nColumn, CPoint pt);
    void ClearHoverLevels();
    // The top row a scroll code asks for, and the one wanted past either
    // end; -1 when the thumb's place cannot be read.
    int ScrollTarget(UINT nSBCode, int t, int* pWanted);
    // A page up or down from top row t.
    virtual int PageUpTop(int t);
    virtual int PageDownTop(int t);
    // The levels' row step from a column: down for the buys, up for the sells.
    virtual int LevelStep(int nColumn) const;
    void PostToParent(UINT nMsg, WPARAM wParam);
    // Sends a report notification to the parent with the point in screen
    // coordinates when bScreen.
    void NotifyParent(UINT nCode, CXTPReportRow* pRow, CXTPReportRecordItem* pItem, CXTPReportColumn* pColumn,
        CPoint pt, BOOL bScreen);
    void HookAllItems(CXTPReportRow* pRow, UINT nFlags, CPoint pt);
    // The text cell under pt in a price row, with its row and column; NULL otherwise.
    CXTPReportRecordItem* TextCellAt(CPoint pt, CXTPReportRow** ppRow, CXTPReportColumn** ppColumn);
    void EndInplaceEdit();

    afx_msg void OnPaint();
    // The flash thread stops with the window.
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnFooterCommand(UINT nID);
    afx_msg void OnBuyAtPrice();
    afx_msg void OnSellAtPrice();
    afx_msg LRESULT OnFlashTick(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void OrderAtTypedPrice(int nSide);

    CXTPReportRecordItem* m_pPrevHotItem = nullptr;
    CXTPReportRecordItem* m_pHotItem = nullptr;
    BOOL m_bScrollEnabled = FALSE;
    BOOL m_bDblClickMode = FALSE;
    BOOL m_bRightClick = FALSE;
    int m_nLevelStep = 0;
    int m_nLevelCount = 0;
    BOOL m_bMultiLevel = FALSE;
    CXTButton m_btnFooter[6];
    CRect m_rcFooterCell[6];
    int m_nFooterRowHeight = 22;
    CRect m_rcFooterRow2;
    CXTButton m_btnBuyAtPrice;
    CXTButton m_btnSellAtPrice;
    CFocusEdit m_editPrice;
    std::vector<QTFLASHENTRY> m_arrFlash;
    int m_nScrollOverflow = 0;
    CTimerThread m_timer;
    std::vector<CXTPReportRecordItem*> m_arrHoverLevels;
    // The rows of the last drawing, by index, for hit tests.
    std::vector<int> m_arrDrawnRows;
    // The scroll bitmaps of buttons 25102 and 25103, at their cells' size.
    CBitmap m_bmpScroll[2];
    CMemDCCache m_headerImage;
    // What shows between and below the rows.
    COLORREF m_clrRowGap = RGB(255, 255, 255);
    // What the header image shows: its place, offset and column widths.
    std::vector<int> m_arrHeaderKey;
};
