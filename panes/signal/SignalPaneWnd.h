// The window of pane mode 8: the signals of the alert ids its settings
// choose, as a list with one tab per alert id and one for all of them.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUIconButton.h"
#include "panes/PaneWnd.h"
#include "panes/index/SignalMarqueeWnd.h"
#include "panes/signal/SigalUIEventAdapter.h"
#include "panes/signal/SignalArrowButton.h"
#include "panes/signal/SignalAlertTables.h"
#include "panes/signal/SignalGridWnd.h"
#include "panes/signal/SignalTabCtrl.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <deque>
#include <functional>

#define SIGNAL_GRID_ID 9180
#define SIGNAL_MARQUEE_ID 9181
#define SIGNAL_TAB_ID 9182
#define SIGNAL_SCROLL_ID 9183
#define SIGNAL_TOP_ID 9184
#define SIGNAL_ROTATE_TIMER 4
#define SIGNAL_SETTINGS_COMMAND 6115
#define SIGNAL_PANE_MENU 9165
// Font larger, smaller and back to the default size.
#define SIGNAL_FONT_FIRST 6105
#define SIGNAL_FONT_LAST 6107
// Marquee speeds 1 to 3.
#define SIGNAL_SPEED_FIRST 9166
#define SIGNAL_SPEED_LAST 9168
#define SIGNAL_DEFAULT_WIDTHS 9174
// The symbol menu's "add to a list", and the main window's list editor.
#define SIGNAL_ADD_TO_LIST 6120
#define SIGNAL_EDIT_LISTS 6121
#define SIGNAL_MAIN_EDIT_LISTS 6122

class CSignalModeData;
class CStockList;

class CSignalPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CSignalPaneWnd)
public:
    CSignalPaneWnd();
    ~CSignalPaneWnd() override;

    virtual CSignalModeData* GetSignalModeData();
    CSignalGridWnd& GetGrid() { return m_grid; }
    CSignalTabCtrl& GetTabs() { return m_tabs; }
    CSignalMarqueeWnd& GetMarquee() { return m_marquee; }
    CSignalUIDataManager& GetDataManager() { return m_manager; }

    // From the manager's worker: queued under the pane lock, handled on the main thread.
    void QueueChangedList(const CString& strAlertID);
    BOOL GetTabTip(int nTab, CString& strTip);
    void RecalcLayout(int cx, int cy);
    void RelayoutClient();
    // The next tab, skipping tab 0 while rotating; wraps to tab 1.
    void RotateTab();
    void SelectTab(int nTab);
    // The grid and tabs for type 1, the marquee for type 2.
    void ShowModeWindows();
    // The scroll bar and the top button at the right edge while the rows overflow.
    void LayoutSideControls(int cx);
    void UpdateScrollBar();
    CFlatScrollbar& GetScrollBar() { return m_scroll; }
    const CSignalAlertTables& GetAlertTables() const { return m_alertTables; }
    CSignalArrowButton& GetArrow(UINT nID) { return nID == SIGNAL_ARROW_LEFT ? m_left : m_right; }

    // The alert ids joined by "," and the hub's symbol list of type 5 made from them.
    CString GetAlertIDText();
    void CreateAlertSymbolList();
    CStockList* GetAlertSymbolList() const { return m_pAlertList; }
    // The list renewed, the tabs rebuilt keeping the selection, the grid reloaded.
    void RebuildTabs(BOOL bReload);
    // No title over tab 0 of two or more alert ids, nor without settings.
    BOOL IsTitleHidden();
    int GetTitleHeight();
    // The caption the title line shows; empty when it shows none.
    CString GetTitleText();
    // Which column-scroll buttons have somewhere to go.
    void UpdateColumnArrows();
    // The shown tab's first scrolled column, kept in the settings.
    void SetStartColumn(int nColumn);
    // The main window's menu for a symbol, with "add to a list", at a screen point.
    void ShowSymbolMenu(const CString& strSymbol, CPoint point);
    const CString& GetMenuSymbol() const { return m_strMenuSymbol; }
    // A double click on a name: the main window opens the symbol's page.
    void OpenSymbolLink(const CString& strSymbol);

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    BOOL CanOpenSettings(BOOL bHasModeData) override;
    void ApplyModeData(CModeData* pData) override;
    void OnShowView(BOOL bShow) override;
    BOOL WantKeyMessage(MSG* pMsg) override;
    void SetPaneActive(BOOL bActive) override;
    // The page holds the marquee while it redraws itself.
    void RedrawIfDirty(BOOL bForce) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CString GetPaneTitle(BOOL bFull) override;
    int Print(CDC* pDC, int nScale) override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    // The pane menu (9165) at a screen point, tracked by the command bars.
    void ShowPaneMenu(CPoint point);
    BOOL IsBusy() const { return m_bBusy; }
    // The current tab's saved widths from the grid as laid out now.
    void StoreColumnWidths();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTabSelChange();
    afx_msg void OnTabRotate();
    afx_msg LRESULT OnRedrawSignals(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangedList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettings();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnFontCommand(UINT nID);
    afx_msg void OnSpeedCommand(UINT nID);
    afx_msg void OnUpdateSpeedCommand(CCmdUI* pCmdUI);
    afx_msg void OnDefaultWidths();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTop();
    afx_msg void OnColumnScroll(UINT nID);
    afx_msg void OnAddToList();
    afx_msg void OnEditLists();
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    // The page's symbol list, followed when the settings say so.
    afx_msg LRESULT OnSymbolListChange(WPARAM wParam, LPARAM lParam);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    void ApplySettings();
    void RelayoutForFont();
    // After a column width changed: the grid and the pane laid out again, the page marked.
    void AfterColumnWidths();
    void DrawTitle(CDC* pDC);
    void ReleaseAlertList();
    // After a tab change or a new layout: the saved first column while the
    // columns overflow, else the tab's default one, which is then kept.
    void ApplyStartColumn();
    // The kind-1 and refresh reloads: tabs, layout and the manager's lists.
    void ReloadAll();

    CSignalGridWnd m_grid;
    CSignalMarqueeWnd m_marquee;
    CSignalTabCtrl m_tabs;
    CFlatScrollbar m_scroll;
    CMUIconButton m_top;
    CSignalArrowButton m_left;
    CSignalArrowButton m_right;
    CToolTipCtrl m_tips;
    CStockList* m_pAlertList = nullptr;
    CString m_strMenuSymbol;
    CSignalUIDataManager m_manager;
    CSignalAlertTables m_alertTables;
    std::shared_ptr<CSigalUIEventAdapter> m_pEvents;
    std::mutex m_lock;
    std::deque<CString> m_pending;
    BOOL m_bBusy = FALSE;
};
