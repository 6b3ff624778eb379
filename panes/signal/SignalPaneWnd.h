// The window of pane mode 8: the signals of the alert ids its settings
// choose, as a list with one tab per alert id and one for all of them.
#pragma once

#include "panes/PaneWnd.h"
#include "panes/index/SignalMarqueeWnd.h"
#include "panes/signal/SigalUIEventAdapter.h"
#include "panes/signal/SignalGridWnd.h"
#include "panes/signal/SignalTabCtrl.h"

#include <deque>

#define SIGNAL_GRID_ID 9180
#define SIGNAL_MARQUEE_ID 9181
#define SIGNAL_TAB_ID 9182
#define SIGNAL_ROTATE_TIMER 4
#define SIGNAL_SETTINGS_COMMAND 6115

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
    // The next tab, skipping tab 0 while rotating; wraps to tab 1.
    void RotateTab();
    void SelectTab(int nTab);
    // The grid and tabs for type 1, the marquee for type 2.
    void ShowModeWindows();

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    BOOL CanOpenSettings(BOOL bHasModeData) override;
    void ApplyModeData(CModeData* pData) override;
    void OnShowView(BOOL bShow) override;
    BOOL WantKeyMessage(MSG* pMsg) override;
    CString GetPaneTitle(BOOL bFull) override;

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
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettings();
    DECLARE_MESSAGE_MAP()

private:
    void ApplySettings();

    CSignalGridWnd m_grid;
    CSignalMarqueeWnd m_marquee;
    CSignalTabCtrl m_tabs;
    CSignalUIDataManager m_manager;
    std::shared_ptr<CSigalUIEventAdapter> m_pEvents;
    std::mutex m_lock;
    std::deque<CString> m_pending;
};
