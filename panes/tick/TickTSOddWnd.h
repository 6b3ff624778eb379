// Kind 46 of the tick pane's sub-windows: the odd lots' time and sales. Their
// matches (or, by the title's second radio button, the simulated matches
// between calls) one a row, the oldest at the top, scrolled by a bar that
// follows the newest page, under a title line with the symbol and its
// odd-lot state mark and a row of column titles. A marked last match stands
// in a footer of its own. A symbol without odd lots, or a market closed in
// trading hours, shows a notice instead.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickTSColumns.h"
#include "platform/mfc/Button.h"

#include <array>
#include <functional>
#include <vector>

#define TICK_KIND_TICKTSODDWND 46
#define TSODD_BUTTON_DEALS 1101
#define TSODD_BUTTON_SIMULATE 1102
#define TSODD_SCROLLBAR_ID 7600

class CTickTSOddWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickTSOddWnd)
public:
    CTickTSOddWnd();
    ~CTickTSOddWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    virtual CString GetColumnTitle(int nField);
    int GetLayout() const { return m_bSimulate ? 1 : 0; }
    int GetTickSeries() const { return m_bSimulate ? MU_TICKLIST_ODDSIMULATE : MU_TICKLIST_ODDMATCH; }
    // The rows: the series' entries, less a marked last match shown in the footer.
    int GetTickCount();
    virtual int GetTickField(int nSeries, int nIndex, int nField);
    virtual int GetQuoteField(int nField);
    BOOL HasFooterDeal() const { return m_bFooterDeal && !m_bSimulate; }
    const CRect& GetFooterRect() const { return m_rcFooter; }
    const CRect& GetListRect() const { return m_rcList; }
    CFlatScrollbar* GetScrollBar() { return &m_wndScrollBar; }
    int GetRowsPerPage() const;
    BOOL NeedScrollBar();
    int GetColumnCount() const { return m_anColumnCount[m_nLayout]; }
    const int* GetColumnFields() const { return m_anColumnField[m_nLayout]; }
    BOOL IsSimulate() const { return m_bSimulate; }
    void OnSeriesButton(UINT nID);
    CButton* GetSeriesButton(int i) { return &m_btnSeries[static_cast<size_t>(i)]; }
    // The rows shown: the bar's page, every row without a bar; -1, -1 for none.
    void GetVisibleRange(int* pnFirst, int* pnLast);
    CRect GetCellRect(int nColumn, int nRow);
    // "," between each three digits of the integer part.
    static CString InsertDigitGroups(const CString& strText);
    BOOL DrawMarketNotice(CDC* pDC, CStockKey* pKey, const CRect& rc);
    void Paint(CDC* pDC, const CRect& rc);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void CalcLayout(int cx, int cy);
    void LayoutButtons(CDC* pDC);
    void MeasureHeights();
    void UpdateTicks(CStockKey* pKey);
    void RecalcColumnWidths();
    CString GetCellText(CStockKey* pKey, int nIndex, int nField, int* pnText, int* pnBack);
    void DrawTitle(CDC* pDC);
    void DrawHeader(CDC* pDC);
    void DrawRows(CDC* pDC);
    void ShowButtons(BOOL bShow);
    // Reasons as the lists share them: 1 a symbol, 3 data, 5 a refresh.
    void UpdateScrollBar(int nReason);
    void OnTicksAdded();
    void DrawFooter(CDC* pDC);
    void DrawSeparator(CDC* pDC, int y);
    CRect GetFooterCellRect(const CRect& rcRow, int nColumn);
    void DrawDealCells(CDC* pDC, CFont* pDigits, int nIndex, const std::function<CRect(int)>& cellRect, int nClipRight);

    int m_anColumnField[2][TS_MAX_COLUMNS];
    int m_anColumnCount[2] = {7, 6};
    std::vector<int> m_anColumnWidth;
    CBrush m_brButtonBack;
    CBrush m_brButtonWhite;
    std::array<CButton, 2> m_btnSeries;
    int m_nLayout = 1;
    CRect m_rcClient;
    CRect m_rcButtons;
    CRect m_rcTitle;
    CRect m_rcHeader;
    CRect m_rcList;
    CRect m_rcFooter;
    CFlatScrollbar m_wndScrollBar;
    int m_nHeaderHeight = 0;
    int m_nRowHeight = 0;
    int m_nLastTick = -1;
    BOOL m_bSimulate = FALSE;
    // The last match carries the footer mark; cleared by new data, raised again by the layout.
    BOOL m_bFooterDeal = FALSE;
    // The odd-lot reference and limits last seen: a change repaints the list's colours.
    int m_nRefPrice = 0;
    int m_nLimitUp = MU_NOVALUE;
    int m_nLimitDown = MU_NOVALUE;
};
