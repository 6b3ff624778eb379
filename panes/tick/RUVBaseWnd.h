// The base of the newer time-and-sales sub-windows: a symbol's deals one a
// row, the oldest at the top, under a row of column titles chosen by the
// symbol type, with a flat scroll bar. Beside the trades a symbol may have
// an extra list whose entries either mark a trade or stand as rows of their
// own between the trades. At the end the list follows new deals, moving the
// rows already drawn and painting only the new ones; scrolled back it stays.
// The pane creates no bare one: module and level-2 windows derive from it.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "panes/tick/RowWidthCache.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickTSColumns.h"

#include <set>
#include <utility>
#include <vector>

class CStockAttr;

#define RUV_SCROLLBAR_ID 7600
#define RUV_EXTRA_SERIES 28

// A list's columns: the time-and-sales layouts' and up to two more of a list
// of its own (the money market's deals take eight).
#define RUV_MAX_COLUMNS (TS_MAX_COLUMNS + 2)

class RUVBaseWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(RUVBaseWnd)
public:
    RUVBaseWnd();
    ~RUVBaseWnd() override;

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

    virtual CRect GetHeaderRect(CDC* pDC, BOOL bReserve);
    virtual CRect GetScrollBarRect();
    // Widths from the titles and, with bScanRows, the visible cells; TRUE when they changed.
    virtual BOOL UpdateColumnWidths(int nUnused, BOOL bScanRows);
    virtual CRect GetBodyRect(CDC* pDC, BOOL bReserve);
    virtual void OnTicksAdded(BOOL bIndexType);
    virtual void OnLastTickChanged();
    virtual CString GetColumnTitle(int nColumnId);
    virtual int GetRowFieldString(int nRow, int nField, CString& strText, int nOption);
    virtual int GetRowField(int nRow, int nField);
    virtual void RebuildRows(BOOL bReset);
    virtual void DrawRegion(CDC* pDC, int left, int top, int right, int bottom);
    virtual void DrawTable(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow);
    virtual void DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow, int nGap);
    virtual void DrawRows(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow, int nGap);
    virtual void DrawHeaderCell(CDC* pDC, CFont* pFont, CRect rcCell, int nColumnId, int nRightLimit);
    virtual void DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex, int nColumnId,
        int nRightLimit, int nSymbolType);
    virtual void DrawTimeCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
        int nColumnId, int nRightLimit, int nSymbolType);
    virtual void DrawQuotePriceCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
        int nColumnId, int nRightLimit, int nSymbolType);
    virtual void DrawQuotePriceCell2(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
        int nColumnId, int nRightLimit, int nSymbolType);
    virtual void DrawPriceCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
        int nColumnId, int nRightLimit, int nSymbolType);
    virtual void DrawVolumeCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
        int nColumnId, int nRightLimit, int nSymbolType);
    virtual void DrawQuantityCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
        int nColumnId, int nRightLimit, int nSymbolType);
    virtual void DrawTextCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
        int nColumnId, int nRightLimit, int nSymbolType);
    virtual BOOL IsTickUpdated(int nSeries);
    // The seven widths and whether they differ from the kept ones.
    virtual std::pair<std::vector<int>, BOOL> CalcHeaderWidths();
    virtual std::pair<std::vector<int>, BOOL> CalcRowWidths();
    virtual int GetVisibleRowCount(CDC* pDC);
    virtual int GetColumnGap(CRect rcHeader, CRect rcBody, int nColumns);
    virtual int GetLayoutIndex(int nSymbolType);
    virtual BOOL UpdateExtraTicks(CStockKey* pKey, BOOL bNeeded);
    virtual BOOL HasExtraTicks(CStockAttr* pAttr);

    int GetRowCount() const { return static_cast<int>(m_aryDisplayRows.size()); }
    BOOL NeedsScrollBar(CDC* pDC);
    // The display rows shown; -1, -1 for none.
    void GetVisibleRowRange(BOOL bScroll, int& nFirst, int& nLast);
    // 1 symbol change, 2 font size, 3 data, 4 size, 5 refresh.
    void UpdateScrollBar(int nReason);
    void PaintArea(CDC* pDC, const RECT& rc);
    void LayoutRects(int cx, int cy);
    // The row of main-series tick nTick to the top.
    void ScrollToTick(int nTick);
    // The scroll bar moved by a scroll code; FALSE when it stays.
    BOOL MoveScrollPos(UINT nSBCode);
    // A print's scroll bar, when a row of height h fits and the rows need one.
    void PrintScrollBar(CDC* pDC, int nScale, int h);

    BOOL IsMarkedA(int nTick) const { return m_setMarkA.count(nTick) != 0; }
    BOOL IsMarkedB(int nTick) const { return m_setMarkB.count(nTick) != 0; }
    void AppendDisplayRows(int nFrom, int nTo, const std::vector<int>& list);
    const std::vector<int>& GetDisplayRows() const { return m_aryDisplayRows; }
    const std::vector<int>& GetMergedRows() const { return aryOriTickMergePriceIndex; }
    const std::vector<int>& GetColumnWidths() const { return m_anColumnWidth; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetLastRow() const { return m_nLastRow; }
    CFlatScrollbar* GetScrollBar() { return &m_wndScrollBar; }
    BOOL FitTextToCell(CDC* pDC, CString& strText, const CRect& rcCell, BOOL bDigits);
    // Whether a visible row carries a mark, and the widest mark with half its separator.
    std::pair<BOOL, int> GetMarkWidth(CDC* pDC);
    int GetPriceOption(int nColumnId, CStockAttr* pAttr, int nRow);
    int GetVolumeUnit(int nColumnId, CStockKey* pKey, int nRow);

protected:
    // What every row of one paint shares; false when there is nothing to paint.
    struct RowPaint {
        CFont* pDigit;
        CFont* pText;
        int nType;
    };
    BOOL BeginRows(CRect rcClip, CRect rcBody, int nFirstRow, int nLastRow, RowPaint& paint);
    // The time-and-sales layouts as the list's columns, the places beyond them empty.
    void SetColumnLayouts(const int anLayouts[TS_LAYOUT_COUNT][TS_MAX_COLUMNS]);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    void MeasureHeights();
    void FullReset(CStockKey* pKey);
    void DirtyOrInvalidate();
    // Deferred: the pane marked dirty; a width change: the whole window; else FALSE.
    BOOL RepaintedWhole();
    void PaintNow(const CRect& rc);
    BOOL IsBorderless();
    // A row's mark and the separator before it; both empty for none.
    void GetRowMark(int nRow, CString& strMark, CString& strSeparator);
    CString GetVolumeText(CStockKey* pKey, int nRow, int nField);
    // The rows' widths kept so far are measured again at the next scan.
    void ForgetRowWidths() { m_rowWidths.Clear(); }

    int m_aColumnIds[TS_LAYOUT_COUNT][RUV_MAX_COLUMNS];
    int m_anColumnCount[TS_LAYOUT_COUNT];
    int m_nLastRow = -1;
    std::vector<int> m_anColumnWidth;
    CFlatScrollbar m_wndScrollBar;
    std::vector<int> m_aryOriTickIndex;
    std::vector<int> aryOriTickMergePriceIndex;
    std::vector<int> m_aryDisplayRows;
    std::set<int> m_setMarkA;
    std::set<int> m_setMarkB;
    int m_nHeaderHeight = 0;
    int m_nRowHeight = 0;
    std::pair<int, int> m_lastLimits;
    CString m_strMarkA;
    CString m_strMarkB;
    // The marks' measure of the paint in progress.
    std::pair<BOOL, int> m_paintMark;

private:
    using CRowWidths = CRowWidthCache<RUV_MAX_COLUMNS>;
    // The width of a row's text in a column, as the cell shows it.
    int MeasureCell(CDC* pDC, CStockKey* pKey, int nRow, int nField);
    CRowWidths::CRowKey RowKeyOf(int nRow, int nColumns, const int* pFields);

    CRowWidths m_rowWidths;
};
