// What the tick pane's related-derivatives and comparison sub-windows share:
// the symbols of the pane symbol's related table (type 35) listed in a quote
// field grid with live quotes, subscribed a few screens around the rows in
// view, scrolled by their bar, the wheel and the keys, and handed to the
// page by a click on a name or Enter.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muUI/FlatScrollbar.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/tick/QuoteFieldGrid.h"
#include "panes/tick/TickChildWnd.h"

#include <map>
#include <memory>
#include <vector>

class CBackProcProgressDlg;

#define TICK_QUOTE_GRID_ID 5566
#define TICK_QUOTE_SCROLL_ID 9109

// The message map entries of a list inside a Hong Kong page.
#define ON_HK_MODULE_LIST_MESSAGES()                      \
    ON_MESSAGE(WM_SETCURSOR, OnModuleMouse)               \
    ON_MESSAGE(WM_LBUTTONDOWN, OnModuleMouse)             \
    ON_MESSAGE(WM_LBUTTONUP, OnModuleMouse)               \
    ON_MESSAGE(WM_LBUTTONDBLCLK, OnModuleMouse)           \
    ON_MESSAGE(WM_RBUTTONDOWN, OnModuleMouse)             \
    ON_MESSAGE(WM_MOUSEMOVE, OnModuleMouseMove)           \
    ON_MESSAGE(WM_ZUL_TOOLLISTCHANGE, OnModuleToolData)

class CTickQuoteListWnd : public CTickChildWnd {
    DECLARE_DYNAMIC(CTickQuoteListWnd)
public:
    CTickQuoteListWnd();
    ~CTickQuoteListWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void SetWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // The positions subscribed for nCount symbols, nInView whole rows and
    // the top row nTop: [*pStart, *pEnd).
    static void CalcSubscribedRange(int nCount, int nInView, int nTop, int* pStart, int* pEnd);
    // Widths shrunk to nAvailable by dropping the columns of the order one by
    // one, then spread so that they fill it exactly.
    static void FitColumnWidths(std::vector<int>& widths, int nAvailable, const std::vector<int>& dropOrder);

    CQuoteFieldGrid* GetGrid() { return &m_grid; }
    CStockkeyPoolMgr* GetKeyPool() { return &m_pool; }
    const std::vector<CString>& GetSymbols() const { return m_symbols; }
    const CString& GetSubscription() const { return m_strSubscribed; }
    int GetTopRow() const { return m_nTopRow; }
    int GetSelectedRow() const { return m_nSelected; }
    int GetBackProcJob() const { return m_nBackProcJob; }
    BOOL IsRefreshWanted() const { return m_bRefreshWanted; }
    CFieldTextCache* GetWidthProbe() { return &m_textCache; }

protected:
    // What the two lists differ in.
    virtual LPCTSTR GetItemTag() const = 0;
    virtual const std::vector<int>& GetFields() const = 0;
    virtual const std::vector<int>& GetDropOrder() const = 0;
    virtual int GetTitleSet() const = 0;
    virtual int GetGridKind() const = 0;
    // The symbols of a matching item's last text.
    virtual std::vector<CString> ReadSymbols(const CString& strList) const = 0;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnBackProcReply(WPARAM wParam, LPARAM lParam);
    // The login server's commands the pane hands on: 18 asks for a full
    // layout on the next width pass, 27 and 28 for a repaint.
    afx_msg LRESULT OnLoginCommand(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The grid over the window with the bar at its right when the rows do
    // not all fit, the columns fitted and the rows in view subscribed.
    virtual void Layout(int cx, int cy);
    // The same inside a Hong Kong page: the grid a pixel below the top, the
    // bar out of sight in borderless full screen, the subscription kept.
    void LayoutInModule(int cx, int cy);
    // Inside a Hong Kong page the window paints only its background, and
    // the pane that owns it for tools is the first pane up from its owner.
    void DrawModuleBackground(CDC* pDC);
    CWnd* GetModuleOwnerPane();
    // Its mouse messages go to default processing, a move sets the arrow,
    // and the drawing-tool broadcast is ignored.
    afx_msg LRESULT OnModuleMouse(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnModuleMouseMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnModuleToolData(WPARAM wParam, LPARAM lParam);
    // The list read again, laid out and repainted.
    void Reload();
    // The row's computed cells formed again from its key; TRUE when one
    // changed. bQuoteChanged marks a record that changed the quote.
    BOOL CalcRow(int nRow, BOOL bQuoteChanged = FALSE);
    void FitColumns();
    void SyncGrid();
    void MarkHiddenChange() { m_bDirty = TRUE; }
    void SetRefreshWanted(BOOL bWanted) { m_bRefreshWanted = bWanted; }
    BOOL IsShown() const { return m_bShown; }
    void SetTopRow(int nTop) { m_nTopRow = nTop; }
    CFlatScrollbar* GetScrollBar() { return &m_wndScrollBar; }
    int RowsInView() { return m_grid.GetRowsInView(); }
    int Count() const { return static_cast<int>(m_symbols.size()); }

private:
    void PlaceGrid(int cx, int cy, BOOL bInModule);
    void LoadList();
    void SetUpGrid();
    void Subscribe(BOOL bAll);
    void Unsubscribe();
    void ScrollTo(int nTop);
    void HandSelectedSymbol(BOOL bEnter);
    // A header click: the grid sorts what it has; with only part of the list
    // subscribed the server loads every item in the background first, and
    // the rows sort again once they are in.
    void SortAllRows();
    void OnBackProcStatus(const void* pRecord);
    void AbortBackProc();
    void OnLayoutTick();
    // Each shown column as wide as the longest text computed for its field;
    // FALSE when the widened columns no longer fit.
    BOOL WidenToComputedTexts();
    BOOL IsAllSubscribed() const;

    CQuoteFieldGrid m_grid;
    CFlatScrollbar m_wndScrollBar;
    CStockkeyPoolMgr m_pool;
    CCalcFieldService m_service;
    CFieldTextCache m_textCache;
    std::vector<CString> m_symbols;
    std::map<CString, int> m_mapRows;
    CString m_strSubscribed;
    DWORD m_dwQuoteList = 0;
    int m_nTopRow = 0;
    int m_nSelected = 0;
    BOOL m_bShown = FALSE;
    BOOL m_bDirty = FALSE;
    BOOL m_bScrollNeeded = FALSE;
    BOOL m_bRefreshWanted = FALSE;
    int m_nTickCount = 0;
    int m_nBackProcJob = 0;
    std::unique_ptr<CBackProcProgressDlg> m_pProgressDlg;
};
