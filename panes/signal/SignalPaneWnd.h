// The window of pane mode 8: the signals of the alert ids its settings
// choose, as a list with one tab per alert id and one for all of them.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUIconButton.h"
#include "panes/PaneWnd.h"
#include "panes/index/SignalMarqueeWnd.h"
#include "panes/signal/SigalUIEventAdapter.h"
#include "panes/signal/SignalAlertTables.h"
#include "panes/signal/SignalGridWnd.h"
#include "panes/signal/SignalTabCtrl.h"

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

class CSignalModeData;

class CSignalPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CSignalPaneWnd)
public:
    CSignalPaneWnd();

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

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    BOOL CanOpenSettings(BOOL bHasModeData) override;
    void ApplyModeData(CModeData* pData) override;
    void OnShowView(BOOL bShow) override;
    BOOL WantKeyMessage(MSG* pMsg) override;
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
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    void ApplySettings();
    void RelayoutForFont();
    // After a column width changed: the grid and the pane laid out again, the page marked.
    void AfterColumnWidths();

    CSignalGridWnd m_grid;
    CSignalMarqueeWnd m_marquee;
    CSignalTabCtrl m_tabs;
    CFlatScrollbar m_scroll;
    CMUIconButton m_top;
    CSignalUIDataManager m_manager;
    CSignalAlertTables m_alertTables;
    std::shared_ptr<CSigalUIEventAdapter> m_pEvents;
    std::mutex m_lock;
    std::deque<CString> m_pending;
    BOOL m_bBusy = FALSE;
};
