// Kind 3 of the tick pane's sub-windows: the time and sales. The deals of the
// pane's symbol one a row, the oldest at the top, under a row of column
// titles chosen by the symbol type, with a flat scroll bar; at the end it
// follows new deals, scrolled back it stays. The rows are read from the key
// as they are drawn; the window keeps no copy of them.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickTSColumns.h"

#include <vector>

#define TICK_KIND_TICKTSWND 3
#define TS_SCROLLBAR_ID 7600

class CTickTSWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickTSWnd)
public:
    CTickTSWnd();
    ~CTickTSWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void SyncToDeal(int nDeal) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    virtual CString GetColumnTitle(int nField);
    virtual long GetTickFieldString(int nIndex, int nField, CString& strText, int nOption);
    virtual long GetTickField(int nIndex, int nField);
    virtual void OnTickIndexReset(BOOL bReset);
    virtual void DrawRows(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcList, int nColumns, const int* pnFields,
        int nFirst, int nLast, int nGap);
    virtual int GetTickCount();
    virtual void DrawQuoteCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nIndex, int nField,
        int nClipRight, int nSymbolType);
    virtual void DrawVolumeCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nIndex, int nField,
        int nClipRight, int nSymbolType);
    virtual int GetLayoutOfSymbolType(int nSymbolType);
    virtual void CalcLayout(int cx, int cy);

    int GetTickSeries();
    BOOL IsSeries52Symbol(CStockKey* pKey);
    BOOL UpdateTicks(CStockKey* pKey, BOOL bSeries52);
    int GetLayout() const { return m_nLayout; }
    const std::vector<int>& GetColumnWidths() const { return m_anColumnWidth; }
    CRect GetHeaderRect() const { return m_rcHeader; }
    CRect GetListRect() const { return m_rcList; }
    CRect GetScrollBarRect();
    int GetRowHeight() const { return m_nRowHeight; }
    int GetRowsPerPage();
    BOOL NeedScrollBar();
    // The deals shown: from the bar (bScroll), else the last page; -1, -1 for none.
    void GetVisibleRange(BOOL bScroll, int* pnFirst, int* pnLast);
    int GetColumnGap();
    CRect GetHeaderCellRect(int nColumn);
    CRect GetCellRect(int nColumn, int nRow);
    // A title or figure as the last paint drew it: its cell within the
    // list, and whether it was whole.
    struct CDrawnCell {
        CString strText;
        CRect rcCell;
        BOOL bWhole;
    };
    const std::vector<CDrawnCell>& GetDrawnCells() const { return m_arrDrawn; }
    CFlatScrollbar* GetScrollBar() { return &m_wndScrollBar; }
    // The row that shows a deal of the trades; -1 when none does.
    int DealToRow(int nDeal);
    int FindRowOfDeal(int nHint, int nDeal);
    void RebuildBlockTimes(BOOL bReset);
    const std::vector<int>& GetBlockTimes() const { return m_anBlockTime; }
    void ScrollToDeal(int nDeal);
    void Paint(CDC* pDC, const CRect& rc);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    void OnTicksAdded(BOOL bUnused);
    // At the end, the shown rows moved up over the deals added since
    // nOldLast and the new ones painted; FALSE, nothing done, when the rows
    // would not simply move (too many, a page of another size, a deal
    // without a valid time among them).
    BOOL ScrollInNewRows(const SCROLLINFO& siOld, int nOldLast);
    // 1 symbol change, 2 font size, 3 data, 4 size, 5 refresh.
    void UpdateScrollBar(int nReason);
    BOOL RecalcColumnWidths(BOOL bTitles, BOOL bValues);
    BOOL FitText(CDC* pDC, CString& strText, const CRect& rc, BOOL bDigits);
    void PrintList(CDC* pDC, int nScale, const CRect& rc);
    int GetVolumeMultiplier(int nField, CStockKey* pKey, int nIndex);
    int GetPriceTextOption(int nField, CStockKey* pKey, int nIndex);
    void ResetColumnWidths();
    void LayoutRects();
    void MeasureHeights();
    BOOL CalcTitleWidths(std::vector<int>& widths);
    BOOL CalcValueWidths(std::vector<int>& widths);
    BOOL CalcValueWidths(std::vector<int>& widths, int nFirst, int nLast);
    // The widths grown to hold deals nFirst to nLast; TRUE when one grew.
    BOOL GrowColumnWidths(int nFirst, int nLast);
    void DrawList(CDC* pDC, const CRect& rcClip);
    void DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcList, int nColumns, const int* pnFields,
        int nFirst, int nLast, int nGap);
    void DrawHeaderCell(CDC* pDC, CFont* pFont, CRect rc, int nField, int nClipRight);
    void DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nIndex, int nField, int nClipRight,
        int nSymbolType);
    void DrawTimeCell(CDC* pDC, CFont* pFont, CRect rcCell, int nIndex, int nClipRight);
    void DrawTextCell(CDC* pDC, CFont* pFont, CRect rcCell, int nIndex, int nClipRight);
    void DrawTotalVolumeCell(CDC* pDC, CFont* pFont, CRect rcCell, int nIndex, int nClipRight);
    void DrawPriceCell(CDC* pDC, CFont* pFont, CRect rcCell, int nIndex, int nClipRight);
    BOOL GetPriceMarkWidth(CDC* pDC, int* pnWidth);
    CString GetDealMark(int nIndex);
    CString FormatVolume(CStockKey* pKey, int nField, int nIndex, long nValue);
    // The trade list's own deal rows: a deal with no time of day takes none.
    // A text wider than its cell is drawn in the largest smaller size that
    // holds it.
    void DrawCellText(CDC* pDC, CFont* pFont, CRect rc, int nClipRight, CString strText, int nTextColor,
        int nBackColor, BOOL bDigits);
    // pFont, or the smaller size of its type the text needs to fit nWidth.
    CFont* FitCellFont(CDC* pDC, CFont* pFont, const CString& strText, int nWidth);
    void PaintNow(const CRect& rc);
    // Dirty the pane while redraws wait, else invalidate.
    void DirtyOrInvalidate();
    void RelayoutToClient();

    int m_anColumnField[TS_LAYOUT_COUNT][TS_MAX_COLUMNS];
    int m_anColumnCount[TS_LAYOUT_COUNT];
    int m_nLastTick = -1;
    std::vector<int> m_anColumnWidth;
    std::vector<CDrawnCell> m_arrDrawn;
    CFlatScrollbar m_wndScrollBar;
    std::vector<int> m_anBlockTime;
    int m_nLayout = 1;
    CRect m_rcClient;
    CRect m_rcHeader;
    CRect m_rcList;
    int m_nHeaderHeight = 0;
    int m_nRowHeight = 0;
    int m_nRefPrice = 0;
    int m_nTickSeries = 1;
    int m_nLimitUp = static_cast<int>(0x80000000);
    int m_nLimitDown = static_cast<int>(0x80000000);
};
