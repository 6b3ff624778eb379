// A main window's status bar: the strip of workspace tabs, the message pane
// with its rotating notice, the trade-pane toggles and the report button,
// the login, quote-connection and message-server panes and the server clock.
// It talks to no server: the main window and the frame manager push states.
#pragma once

#include "frame/StatusNoticeWnd.h"
#include "frame/StatusTabCtrl.h"
#include "trade/workspace/TradePaneToggleWnd.h"
#include "platform/kit.h"

#include <ctime>

class CTradePaneManager;

// Pane ids.
#define ID_STATUS_TABS 5061
#define ID_STATUS_CONNECT 5065
#define ID_STATUS_CLOCK 5066
#define ID_STATUS_TRADETOGGLE 5068
#define ID_STATUS_LOGIN 5075
#define ID_STATUS_MSGSERVER 5076
#define ID_STATUS_REPORTLIST 5092

// Tab ids beside the page tabs: the trade module, the trade workspace and
// workspaces 3 to 5.
#define STATUSTAB_ID_TRADEMODULE 1
#define STATUSTAB_ID_TRADE 2

// The workspace commands: 6460 + tab id.
#define ID_STATUS_FIRSTWORKSPACE 6460

// Connection pane types.
#define STATUSCONN_NONE 0
#define STATUSCONN_LOGGEDIN 1
#define STATUSCONN_LOGGEDOUT 2
#define STATUSCONN_UNCHANGED 3
#define STATUSCONN_CONNECTED 4
#define STATUSCONN_DISCONNECTED 5
#define STATUSCONN_CONNECTING 6

class CMainStatusBar : public CXTPStatusBar {
    DECLARE_DYNAMIC(CMainStatusBar)
public:
    CMainStatusBar();
    ~CMainStatusBar() override;

    // In pFont, when given, from the first pane on: measured first in the
    // default face, the panes would load a face that the bar never draws.
    BOOL Create(CWnd* pParent, int nPageTabs, DWORD dwStyle, UINT nID, CFont* pFont = nullptr);
    // Pane 5076 after the quote pane, once: the broker edition's, or when
    // the message icon first comes.
    BOOL AddMessageServerPane();

    void SetNoticePeriod(UINT nSeconds);
    UINT GetNoticePeriod() const { return m_nNoticePeriod; }
    void SetNoticeStringID(UINT nID) { m_nNoticeStringID = nID; }
    CTime GetNextNoticeTime() const { return m_tmNextNotice; }
    BOOL IsNoticeShowing() const { return m_wndNotice.IsShowing(); }
    // A showing notice goes and the next one waits.
    void CancelNotice();

    void UpdateLoginPane(int nType);
    void UpdateConnectPane(int nType, CString* pTipOut);
    // The message servers' state: 0 none, 1 all connected, 2 otherwise.
    void UpdateMessageServerPane(CString* pTipOut, int* pStateOut);
    // 0: the local clock.
    void UpdateClock(time_t tServer);

    BOOL AddWorkspace1Tab();
    BOOL RemoveWorkspace1Tab();
    BOOL AddWorkspaceTab(int nID);
    BOOL RemoveWorkspaceTab(int nID);
    BOOL SelectTabByID(int nID);
    int GetCurTabID() const { return m_wndTabs.GetCurTabID(); }
    int GetTabKindByID(int nID) const { return m_wndTabs.GetTabKindByID(nID); }
    // The kind of the active child's tab; STATUSTAB_KIND_NONE without one.
    int GetCurTabKind() const { return GetTabKindByID(GetCurTabID()); }
    CStatusTabCtrl& GetTabCtrl() { return m_wndTabs; }

    BOOL CreateTradePaneToggle(CTradePaneManager* pMgr);
    void DestroyTradePaneToggle();
    // nWhat 1: the report pane's button; 2: the order pane's buttons; 3: all.
    void ShowTradePaneToggle(BOOL bShow, int nWhat, BOOL bRemember);
    BOOL IsTradePaneToggleShown() const { return m_bToggleShown; }
    void ToggleCurrentTradePane();
    void ToggleTradeReportPane();
    void RefreshTradePaneToggleTexts();
    void OnUpdateTradePaneToggle(CCmdUI* pCmdUI);
    CTradePaneToggleWnd& GetTradePaneToggle() { return m_wndToggle; }
    CXTButton& GetReportButton() { return m_btnReport; }

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL CreateTabStrip(int nPageTabs);
    void ApplyTabStripWidth();
    // Tab 0 unless a page tab is current.
    void SelectFirstTabUnlessPage();
    BOOL SetUpIconPane(UINT nID, UINT nTextID, UINT nTipID);
    // The panes as wide as their texts in the bar's font, measured again when it changes.
    void MeasureTextPanes();
    // Pane 5076 from a map of CMsgConn by name.
    void ShowMessageServers(const CMapStringToPtr& conns, CString* pTipOut, int* pStateOut);
    void ShowNotice(const CString& strText);
    void HideNotice();
    void PostponeNotice();
    void StartBlink();
    void StopBlink();
    void ShowBlinkFrame();
    int MessagePaneIndex() const { return CommandToIndex(ID_SEPARATOR); }
    void DrawOwnPane(CDC* pDC, int nIndex, CRect rcItem);
    void DrawPaneEntry(CDC* pDC, int nIndex, CRect rcItem) override;

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnNoticeMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnReportButton();
    afx_msg void OnUpdateEnabled(CCmdUI* pCmdUI);
    // The login and message-server lamps are grey only as their own updates
    // say: the main window's idle update, which greys commands while logged
    // out, would otherwise leave one grey after the next login.
    afx_msg void OnUpdateOwnState(CCmdUI* pCmdUI);
    afx_msg void OnUpdateReportButton(CCmdUI* pCmdUI);

    // The tip a button under the pointer shows, kept while the tip asks.
    CString m_strButtonTip;
    CStatusTabCtrl m_wndTabs;
    CXTButton m_btnReport;
    CTradePaneToggleWnd m_wndToggle;
    CStatusNoticeWnd m_wndNotice;
    // The icons of the login, quote and message-server panes, this bar's own.
    CXTPImageManager* m_pIcons;
    UINT m_nNoticeStringID;
    UINT m_nNoticePeriod;
    UINT_PTR m_nTimer1;
    CTime m_tmNextNotice;
    BOOL m_bBlinking;
    int m_nBlinkFrame;
    BOOL m_bSavedCurrentHidden;
    BOOL m_bSavedReportHidden;
    int m_nSavedReportDock;
    int m_nSavedCurrentDock;
    BOOL m_bToggleShown;
    // Selections the bar makes itself are no user's choice of workspace.
    BOOL m_bSelectingTab;

    DECLARE_MESSAGE_MAP()
};
