// The window of the multi-chart pane: a grid of up to 25 intraday mini
// charts of consecutive symbols of one list, on one shared percentage scale,
// with a benchmark line, volume bars, paging by bar, keys and wheel, and
// timed paging. It hosts the chart drawing tools over its cells.
#pragma once

#include "charts/tools/ToolPaneBase.h"
#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/multichart/MChartItem.h"

#include <array>
#include <set>
#include <vector>

class CMultiChartModeData;
class CMultiChartPaneWnd;
class CStockKey;
class CStockList;
class CStockkeyPoolMgr;

// Has to be a child of a CMultiChartPaneWnd: the mode data and the key pool are reached through
// the parent, and without them most calls return early. The window owns its list reference and its
// mark tooltip, while the mode data and the pool belong to the pane's side.
class CMultiChartBase : public CToolPaneBase {
    DECLARE_DYNCREATE(CMultiChartBase)
public:
    // The upper limit for rows times columns in the mode data, for example 5 by 5, since m_cells
    // has exactly this many entries.
    static constexpr int MAX_CELLS = 25;
    static constexpr UINT ID_WINDOW = 7850;
    // Shared by the vertical and the horizontal bar, so a lookup by this ID can't tell them apart.
    static constexpr UINT ID_SCROLLBAR = 7600;
    static constexpr UINT ID_CYCLE_BUTTON = 7851;
    static constexpr UINT ID_CYCLE_TIMER = 7852;
    // In pixels: the thickness of both bars and the side of the square cycle button, which fits
    // its 16 by 16 bitmap.
    static constexpr int BAR_SIZE = 16;

    CMultiChartBase();
    ~CMultiChartBase() override;

    // The pane's calls.
    BOOL Initialize();
    // With FALSE the display starts again at the first entry. The result is TRUE only if both
    // subscribing and rescaling succeeded.
    BOOL ReloadList(BOOL bKeepPosition);
    void OnGridChanged();
    void OnFontChanged();
    void OnVolChartChanged();
    void OnMarkChanged();
    void ResetMarkItem();
    void OnMarkRemoved();
    void ApplyCycleMode();
    void OnCycleButton();
    void SetLineWidth(int n);
    BOOL ShowSymbol(const CString& strSymbol);
    BOOL FindSymbol(const CString& strSymbol, int* pIndex);
    void OnRefresh();
    void OnColorSetChange();
    LRESULT OnAccountNotify(WPARAM wParam, const void* pNotice);
    void OnPaneSized();
    int OnDataNotify(int nKind, const void* pData);
    CMenu* CreateContextMenu(POINT* pPos);
    void OnAddSymbolToList();
    void UnregisterAlertMarks();
    virtual void DrawContent(CDC* pDC);
    virtual void Print(CDC* pDC, int nScale);

    // Paging: the list position a scroll code leads to, clamped to the
    // bar's range; a page down past the end wraps to 0 only while cycling,
    // away from 0 and not from the keyboard.
    static int ScrollTarget(UINT nCode, int nPos, int nTrack, int nPage, int nMax, BOOL bCycle, BOOL bNoWrap,
        BOOL bHorz, int nCols, int nRows);
    // The first index of the page that holds list index i.
    static int PageStartOf(int i, int nCells, int nCount);
    // The scale levels of a symmetric data range, in 1/10000: top, middle,
    // bottom; FALSE without data (both 0).
    static BOOL LevelsOf(double dMax, double dMin, int levels[3]);
    static CString LevelText(int nValue);
    // One cell's size in a client rectangle already grown and cut by the
    // label column's "0." width.
    static CSize CellSizeOf(const CRect& rc, int nRows, int nCols, int nLabelWidth, BOOL bBar);

    int GetFirstIndex();
    int GetShownCount();
    int GetCellCount();
    BOOL IsHorzPaging();
    CStockKey* GetCellKey(int k);
    CStockKey* GetMarkKey();
    // Takes a cell position on the page from 0 to MAX_CELLS - 1 and doesn't check it. The -1 that
    // stands for the mark in other calls is not valid here; use GetMarkCell.
    CMChartItem& GetCell(int k) { return m_cells[static_cast<size_t>(k)]; }
    CMChartItem& GetMarkCell() { return m_markCell; }
    double GetTop() const { return m_dTop; }
    double GetBottom() const { return m_dBottom; }
    // Points at three values in the order top, middle, bottom. They belong to the window and
    // change with it, so copy them if they are to be kept.
    const int* GetLevels() const { return m_levels; }
    int GetLabelWidth() const { return m_nLabelWidth; }
    void SetLabelWidth(int n) { m_nLabelWidth = n; }
    int GetTitleMode() const { return m_nTitleMode; }
    CStockList* GetList() const { return m_pList; }
    CFlatScrollbar& GetVertBar() { return m_vertBar; }
    CFlatScrollbar& GetHorzBar() { return m_horzBar; }
    CMUTwoStateBtn& GetCycleButton() { return m_cycleButton; }
    const std::set<int>& GetDirtyCells() const { return m_dirty; }
    BOOL IsFullRedraw() const;

    BOOL CalcLayout(CDC* pDC, CRect rc);
    BOOL Relayout();
    BOOL SetAllTradePeriods();
    BOOL SetItemTradePeriods(CStockKey* pKey, int nCell);
    BOOL RecalcScale(int* pChanged);
    BOOL UpdateScaleForItem(CStockKey* pKey, int nCell, int* pChanged, BOOL bIncremental);
    BOOL UpdateScaleForMark(CStockKey* pKey, int* pChanged, BOOL bIncremental);
    BOOL CalcAllVolumes(int* pChanged);
    BOOL CalcItemVolumes(CStockKey* pKey, int nCell, int* pChanged);
    BOOL UpdateItemTitleMode(CStockKey* pKey, int nCell, CRect* pRepaint, int* pChanged);
    BOOL CalcLabelWidth(CDC* pDC);

    // The drawing-tool host: the cells are the sub-charts.
    int GetWndType() override { return 0x410; }
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    using CToolPaneBase::HitTestSubChart;
    // Without the using line above, this override would hide the other overloads of the base
    // class.
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override;
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Reports the background as erased, which avoids flicker but means that painting has to cover
    // the whole client area itself.
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    // Registered for both the wide and the ANSI request, so it has to look at the notification
    // code before it fills in a text.
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCycleCommand();
    DECLARE_MESSAGE_MAP()

private:
    CMultiChartModeData* GetModeData() const;
    CMultiChartPaneWnd* GetPane() const;
    CStockkeyPoolMgr* GetKeyPool() const;
    CColorSet* GetColors();
    // Only stores the number, without a range check or a redraw. GetFirstIndex corrects it on the
    // next read, and ShowPage or a similar sequence has to follow to make it visible.
    void SetFirstIndex(int n);
    void ResetItems();
    BOOL ReadGrid();
    void CreateList();
    BOOL SubscribeShown();
    void UnsubscribeAll();
    BOOL SubscribeMark();
    int GetPageStart(const CString& strSymbol);
    void PlaceBars();
    void PlaceVertBar();
    void PlaceHorzBar();
    void SetBarInfo(CFlatScrollbar& bar);
    void Scroll(CFlatScrollbar& bar, UINT nCode, BOOL bHorz);
    // After the first index moved: the new page subscribed, scaled and laid out.
    void ShowPage(CFlatScrollbar& bar);
    // The condition for any paging: 9 symbols in 9 cells need no bar, 10 do.
    BOOL ListExceedsCells();

    void CalcDataRange(BOOL bRefresh);
    BOOL IsMarkComparable();
    BOOL CalcLevels(int* pChanged);
    void CalcCommonTitleMode();
    void DrawSteps(CDC* pDC, const CRect& rcClip);
    void DrawLevels(CDC* pDC, CFont* pFont);
    void DrawLevelLabel(CDC* pDC, CFont* pFont, int nValue, const CRect& rcLabel, int y);
    void DrawTitles(CDC* pDC, const CRect& rcClip, BOOL bFirstPass);
    void SyncAlertMarks();
    BOOL IsVisitedCell(int k) const;
    static BOOL IsEndOfDayOnly(CStockKey* pKey);
    static BOOL HasStatusIcon(CStockKey* pKey);

    CRect HandleItemNotify(int nKind, const void* pData, CStockKey* pKey, int nCell, BOOL bChanged);
    CRect HandleMarkNotify(int nKind, const void* pData, BOOL bChanged);
    CRect ReloadItem(CStockKey* pKey, int nCell);
    CRect RescaleItem(CStockKey* pKey, int nCell, BOOL bRequote);
    CRect AppendItemTick(CStockKey* pKey, int nCell);
    void RerequestSymbol(CStockKey* pKey);
    void InvalidateOrDefer(const CRect& rc);
    int HotCell() const;
    int HitTestLines(const CRect& rcSquare, CPoint pt) const;
    CRect NameRect(int k);

    // Indexed by place on the page, not in the list, so the same object shows another symbol after
    // each page change.
    std::array<CMChartItem, MAX_CELLS> m_cells;
    // Kept outside m_cells, so the benchmark takes no place in the grid and doesn't count as a
    // shown symbol.
    CMChartItem m_markCell;
    // Copies of the mode data's grid taken by ReadGrid, and 0 between ResetItems and the next
    // ReadGrid. GetCellCount doesn't use them but asks the mode data.
    int m_nCols = 0;
    int m_nRows = 0;
    double m_dTop = 0;
    double m_dBottom = 0;
    double m_dDataMax = 0;
    double m_dDataMin = 0;
    std::set<int> m_dirty;
    BYTE m_bRedrawAll = 1;
    BYTE m_bClipAtOrigin = 0;
    int m_nLastLabelWidth = 0;
    int m_nLabelWidth = 0;
    // In 1/10000, so 250 stands for 2.5 percent.
    int m_levels[3] = {0, 0, 0};
    std::array<CRect, 5> m_rcLabels;
    // Set by the page-down key and cleared by the next Scroll, so that paging by hand stops at the
    // end of the list while the timer may wrap.
    BOOL m_bNoWrap = FALSE;
    // A counted reference, released in the destructor and whenever CreateList replaces it. It is
    // nullptr before the first creation and after a failed one.
    CStockList* m_pList = nullptr;
    CString m_strTip;
    // At most one of the two bars is shown at a time: this one with several rows, the horizontal
    // one with a single row.
    CFlatScrollbar m_vertBar;
    CFlatScrollbar m_horzBar;
    CMUTwoStateBtn m_cycleButton;
    CToolTipCtrl m_buttonTip;
    int m_nTitleMode = 0;
    int m_nMenuCell = -1;
    // The symbols of the current page that this window has put into the pane's pool.
    // SubscribeShown fills it and UnsubscribeAll empties it; a symbol added to the pool without an
    // entry here would not be taken out with its page.
    std::set<CString> m_pooled;
    CString m_strRequoted;
    // The mark's own pool entry, kept apart from m_pooled so that paging doesn't drop the
    // benchmark.
    CString m_strMarkPooled;
    std::vector<CSymbolAlertMark> m_registeredMarks;
    std::vector<CSymbolAlertMark> m_paintedMarks;
    // Created in OnCreate and deleted in the destructor; nullptr if the window was never created.
    CToolTipCtrl* m_pMarkTip = nullptr;
};
