// Kind 38 of the tick pane's sub-windows, shown only while system pages are
// edited: two views chosen by the buttons at its top left. View 0 is the
// five-level book with its totals, drawn with volume bars when there is
// room, a caption and a grid of order statistics from tick list 40; it has
// content for symbol types 6 and 9 only. View 1 lists the trades of tick
// list 39 under a header, oldest or newest first by the pane's shared row
// order, appending new trades and following them while the newest shows.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickTSColumns.h"

#include <memory>
#include <utility>
#include <vector>

#define TICK_KIND_TICKHTSTABLEWND 38
#define HTS_SCROLLBAR_ID 7600
#define HTS_ROWORDER_ID 105000
#define HTS_ROWORDER_CMD 39464
#define HTS_BOOKVIEW_ID 1101
#define HTS_LISTVIEW_ID 1102
#define HTS_TICK_SERIES 39
#define HTS_STAT_SERIES 40

class CTickHTSTableWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickHTSTableWnd)
public:
    CTickHTSTableWnd();
    ~CTickHTSTableWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void SyncToDeal(int nTick) override { ScrollToTick(nTick); }
    virtual void ScrollToTick(int nTick);
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    virtual void DrawView(CDC* pDC, CRect* pRect);
    virtual void ApplyRowOrder(BOOL bToggle, BOOL bMarkPage);

    void ShowViewControls(int nView);
    void LayoutRects(int cx, int cy);
    void PlaceViewButtons();
    void DrawNoticeText(CDC* pDC, CRect* pRect);

    // The order-book view.
    void DrawBookView(CDC* pDC, CRect& rc);
    void DrawBookTable(CDC* pDC, CRect& rc, CStockKey* pKey);
    long FormatBookField(int nField, CString& strText);
    void DrawBookCaption(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign);
    void DrawBookCell(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign);
    void DrawStatTitle(CDC* pDC, CRect& rc);
    void DrawOrderStats(CDC* pDC, CRect& rc);
    void DrawStatCaption(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign);
    void DrawStatCell(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nIndex, int nAlign);
    // A statistics cell's text and colour slot; *pbValue FALSE for no value.
    CString GetStatText(int nField, int nIndex, int* pnColor);
    // The colour slots of a book cell.
    void GetBookCellColors(int nField, long nValue, int* pnText, int* pnBack);
    static BOOL ShareWidths(int nAvail, int* pWidths, int n);
    long GetMaxBookVolume();
    BOOL IsBarBook() const { return m_bBarBook; }

    // The tick list view.
    static int GetLayoutIndex(int nSymbolType);
    CString GetColumnTitle(int nColumnId);
    void RequestTickData();
    void RebuildRows(BOOL bReset);
    void AppendDisplayRows(int nFrom, int nTo, const std::vector<int>& ticks);
    long GetRowField(int nTick, int nField);
    long GetRowFieldString(int nTick, int nField, CString& strText, int nOption);
    int GetRowCount() const { return static_cast<int>(m_aryDisplayRows.size()); }
    int GetVisibleRowCount();
    BOOL NeedsScrollBar();
    void GetVisibleRowRange(BOOL bScroll, int& nFirst, int& nLast);
    // 1 symbol, 2 font, 3 data or view, 4 size, 5 refresh, 6 row order.
    void UpdateScrollBar(int nReason);
    void OnTicksAdded();
    void ClearColumnWidths();
    std::pair<std::vector<int>, BOOL> CalcHeaderWidths();
    std::pair<std::vector<int>, BOOL> CalcRowWidths();
    BOOL UpdateColumnWidths(BOOL bHeader, BOOL bRows);
    int GetColumnGap();
    CRect GetHeaderCellRect(int nCol);
    CRect GetBodyCellRect(int nCol, int nScreenRow);
    void PaintList(CDC* pDC, CRect rect);
    // A list cell's text and colour slots, as drawn.
    CString GetCellText(int nRow, int nColumnId, int* pnText, int* pnBack);

    int GetViewMode() const { return m_nViewMode; }
    BOOL IsListActive() const { return m_bListActive; }
    BOOL IsNewestFirst() const { return m_bNewestFirst; }
    int GetLayout() const { return m_nLayout; }
    const std::vector<int>& GetDisplayRows() const { return m_aryDisplayRows; }
    CFlatScrollbar* GetScrollBar() { return &m_wndScrollBar; }
    CMUTwoStateBtn* GetRowOrderButton() { return &m_btnRowOrder; }
    CMUTwoStateBtn* GetBookViewButton() { return &m_btnBookView; }
    CMUTwoStateBtn* GetListViewButton() { return &m_btnListView; }
    CString GetRowOrderTip() const { return m_strRowOrderTip; }
    int GetRowHeight() const { return m_nRowHeight; }
    CRect GetBodyRect() const { return m_rcBody; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnRowOrderButton();
    afx_msg void OnBookViewButton();
    afx_msg void OnListViewButton();
    DECLARE_MESSAGE_MAP()

    BOOL IsShownSystemPage();
    void MeasureHeights();
    void FullReset();
    void RelayoutToClient();
    void DirtyOrInvalidate();
    int GetBookRowHeight(CDC* pDC);
    void CalcBookWidths(CStockKey* pKey);
    void CalcBookPriceWidths(CStockKey* pKey, int* pnPrice, int* pnAsk);
    void DrawBookRows(CDC* pDC, CRect& rc, int nGap, const int* pWidths, BOOL bBars);
    void DrawBar(CDC* pDC, CRect rcBar, int nField, BOOL bBid);
    void CalcStatWidths(CDC* pDC, int nIndex);
    int FitStatColumns(CRect rc, int& nGap);
    void ShortenToFit(CDC* pDC, CString& strText, CRect rc, BOOL bDigits);
    void DrawList(CDC* pDC, CRect rect);
    void DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRow, int nColumnId, int nRight);
    int GetTableWidth();

    int m_nViewMode = 0;
    BYTE m_bListActive = FALSE;
    int m_aColumnIds[TS_LAYOUT_COUNT][TS_MAX_COLUMNS];
    int m_anColumnCount[TS_LAYOUT_COUNT];
    int m_nLastRow = -1;
    std::vector<int> m_anColumnWidth;
    CFlatScrollbar m_wndScrollBar;
    std::vector<int> m_aryOriTickIndex;
    std::vector<int> m_aryScannedTickIndex;
    std::vector<int> m_aryDisplayRows;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    CMUTwoStateBtn m_btnRowOrder;
    CMUTwoStateBtn m_btnBookView;
    CMUTwoStateBtn m_btnListView;
    BYTE m_bNewestFirst = FALSE;
    int m_nLayout = 1;
    CRect m_rcInner;
    CRect m_rcHeader;
    CRect m_rcBody;
    int m_nHeaderHeight = 0;
    int m_nRowHeight = 0;
    int m_anBookWidth[4] = {};
    int m_anBarBookWidth[6] = {};
    int m_anStatWidth[4] = {};
    BOOL m_bBarBook = FALSE;
    CString m_strRowOrderTip;
};
