// The frame manager: the hidden top-level manager window that owns the main
// windows, answers a second start of the program and runs the heartbeat.
#pragma once

#include "base/FrameServices.h"
#include "base/ActReportContent.h"
#include "frame/CommLog.h"
#include "frame/FrameNotifyIcons.h"
#include "trade/workspace/MiniTradePopupDlg.h"
#include "frame/MiniHotKeyHost.h"
#include "frame/NotifyPopup.h"
#include "base/PopupInfo.h"
#include "html/WinActReportDlg.h"
#include "outside/miniKWApp/miniKWApp.h"
#include "panes/reports/ActReportNotifyWnd.h"
#include "platform/kit.h"
#include "platform/mfc.h"
#include "trade/quicktrade/QuickTradeDlg.h"
#include "trade/quicktrade/QuickTradeDlg3.h"
#include "trade/quicktrade/QuickTradeStockDlg.h"
#include "trade/quicktrade/QuickTradeWnd.h"

#include <map>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class CActReportPopup;
class CAppList;
class CShellCmdData;
class CCommLogDlg;
class CCommStatusDlg;
class CFrameDialogBar;
class CHistScheduleDlg;
class CHostApp;
class CLogViewerDlg;
class CMainFrame;
class CMsgInboxDlg;
class COrder;
class CPluginRegistry;
class IKWPlugin;
class CPluginSite;
class CServerClock;
class CStartMessageDlg;
class CTradeBookBar;
class CTradeBookDlg;
class CTradeSvcCache;
class CUserInfoDlg;
class CXTPCommandBar;
class ITimerSink;

// Messages of the manager window.
#define WM_ZUL_NEWMAINFRAME 0x784
// A brokerage launch command: wParam the kind 0 to 5, lParam the sender's
// CString of URL-encoded login attributes.
#define WM_ZUL_LAUNCHCMD 0x5B6
// A shell command the manager posts itself: wParam a heap CString it frees.
#define WM_ZUL_SHELLCMD 0x5BB
// A main window finished closing, or refused to.
#define WM_ZUL_MAINFRAMECLOSED 0x5B5
// The quote server's clock: wParam yyyymmdd, lParam hhmmss.
#define WM_ZUL_SERVERCLOCK 0x5C0
// The version type changed (wParam 2), to every main window.
#define WM_ZUL_VERTYPECHANGED 0x5B1
// Exit the program.
#define ID_ZUL_EXIT 1942
// The tray's way back from mini mode to the main windows.
#define ID_ZUL_SHOWMAINWINDOWS 1938
// The maker's applications of the list: help (key - 100) and start (key).
#define ID_ZUL_APPHELP_FIRST 1800
#define ID_ZUL_APPHELP_LAST 1809
#define ID_ZUL_APPRUN_FIRST 1900
#define ID_ZUL_APPRUN_LAST 1909
#define ID_ZUL_PROGRAMHELP 1934
#define ID_ZUL_APPLYSYSPARAMS 9253
// The login server logged this login out from elsewhere.
#define WM_ZUL_OFFLINELOGOUT 0x5AF
// The futures password-change page of the active trade service.
#define ID_ZUL_FUTPASSWORD 1936
// The alert history, as 1931, from the main windows.
#define ID_ZUL_ALERTHISTORY_MAIN 1445
// lParam: the symbol whose alerts to set up.
#define WM_ZUL_ALERTSETUP 0x5A5
#define WM_ZUL_ALERTHISTORY 0x5A6

class CFrameMgr : public CXTPFrameWnd, public IMiniHotKeyHost, public IFrameServices {
    DECLARE_DYNCREATE(CFrameMgr)
public:
    CFrameMgr();
    ~CFrameMgr() override;

    // Creates the hidden manager window; nExtraWindows main windows beyond
    // one per monitor later.
    BOOL Init(int nExtraWindows);
    // nMode 0 at start-up, 1 for one more window, 2 for a copy of pSource.
    BOOL CreateMainWindows(int nMode, CWnd* pSource);
    // The number of main windows open when the program last ended; 0 no cap.
    void SetLastOpenedCap(int nCount) { m_nLastOpenedCap = nCount; }
    // TRUE once all main windows are closing or the manager itself is.
    BOOL IsClosing() const { return m_bClosingAll || m_bExiting; }
    BOOL IsClosingAll() const { return m_bClosingAll; }
    // A main window that keeps itself open after all: the closing stops.
    void SetClosingAll(BOOL bClosingAll) { m_bClosingAll = bClosingAll; }
    BOOL IsExiting() const { return m_bExiting; }
    // Set by the desktop's log-out: nothing asks the user from then on.
    BOOL IsExitUnattended() const override { return m_bExitUnattended; }

    int GetMainFrameCount() const override { return static_cast<int>(m_frames.size()); }
    CMainFrame* GetMainFrameAt(int nIndex) const override;
    // A tool window of the frame manager opens over the first main window.
    void CenterOnMainFrame(CWnd* pWnd) const;
    // One main window with the smallest number no open window carries.
    // pSource: the window a new one opens over before it is maximised; NULL at the start.
    CMainFrame* NewMainFrame(CWnd* pSource = NULL);
    void AddMainFrame(CMainFrame* pFrame);
    // Called by a main window as it is destroyed; FALSE when not listed.
    BOOL RemoveMainFrame(CMainFrame* pFrame);

    // The exit command: asks unless told not to, then closes every main window.
    void Exit();
    // The exit without a question, for the desktop's log-out.
    void ExitUnattended();
    // Closes every main window, the last to the first; the last one's
    // removal ends the program.
    void CloseAll();
    void SetNoExitConfirm(BOOL bNoConfirm) { m_bNoExitConfirm = bNoConfirm; }

    int GetVerType() override;
    void SetVerType(int nType) override;

    // Heartbeat sinks: called once a second in set order.
    BOOL AddTimerSink(ITimerSink* pSink);
    BOOL RemoveTimerSink(ITimerSink* pSink);
    void StartHeartbeat();
    void StopHeartbeat();
    void StartAlertResetTimer();
    void StopAlertResetTimer();
    BOOL AlertResetDone() const { return m_bAlertResetDone; }

    // IMiniHotKeyHost
    BOOL SetHotkey(int nWhich, int nVKey) override;

    // In the main window with the active caption, else the first with a
    // window; FALSE without one or when the command does nothing.
    BOOL RunShellCommand(CShellCmdData* pCmd);

    // The maker's applications from the registry's AppList, emptied first.
    BOOL LoadAppList(BOOL bReload);
    CAppList* GetAppList() const override { return m_pAppList.get(); }
    BOOL StartServerClock();
    void StopServerClock();
    // The status-bar clocks from the server clock; with bCheckExpiry the
    // login's expiry is checked against it.
    void RefreshClocks(BOOL bCheckExpiry);
    // The server's time while the clock runs; 0 otherwise.
    CTime GetServerTime(BOOL bRefresh);
    // After a login in match-report mode: the clocks and the login's expiry
    // from the login's server time.
    void OnLoginStatus() override;
    // After a login: the symbol-alert data on the alert manager.
    BOOL InitSymbolAlerts();
    // At the end: the alert libraries end and the alert history forgets the
    // application service.
    void FiniSymbolAlerts();
    CActReportNotifyWnd* GetActReportNotifier() { return &m_actReportNotifier; }
    // The program icon, and in the broker edition the message icon.
    void CreateTrayIcon();
    // The message icon once the login server asks for it, with the status
    // bars' message-server pane.
    BOOL EnsureMessageIcon() override;
    CFrameNotifyIcons& GetNotifyIcons() { return m_icons; }
    // Runs the dialog modally as the manager's current one; 1 for NULL.
    INT_PTR RunModal(CObject* pDlg) override;
    // TRUE while the dialog RunModal runs is a login dialog; with bActivate
    // it comes to the front.
    BOOL IsLoginDlgActive(BOOL bActivate) override;
    BOOL IsRunningModal() const override { return m_pBusyObj != NULL; }
    // A login connection state 0 to 5 of a service manager: icon, tooltip,
    // connection status, communication log, trade side, titles, and the
    // maker's other applications.
    void OnConnState(int nState, LPCTSTR pszText) override;
    void ShowMsgServerState(int nState, LPCTSTR pszText);
    void NotifyOrderOnIcon(COrder* pOrder);
    BOOL ShowBalloon(LPCTSTR pszText, LPCTSTR pszTitle, int nIcon, int nSeconds);
    static CString GetConnStateText(int nState);
    // The login server's current state as its text, for the windows' titles.
    CString GetCurrentConnStateText();
    // The login server's last error text; string 37224 when it gave none.
    CString GetLoginMessage() const override;
    BOOL AddCommLogEntry(int nChannel, LPCTSTR pszText, int nValue) override;
    // Any thread; the main thread logs it with FlushPendingCommLogText.
    void SetPendingCommLogText(int nID, const CString& strText);
    void FlushPendingCommLogText();
    // Shows the dialog bar once the main windows exist.
    void ShowDialogBar();
    // The per-account settings: the user folders and every main window's
    // settings key, to the account or back.
    void CopyUserFolders(BOOL bToAccount);
    void CopyFrameSettings(BOOL bToAccount);
    CHostApp* GetHostApp() const { return m_pHostApp; }
    CPluginRegistry* GetPluginRegistry() const { return m_pPluginRegistry; }
    CPluginSite* GetPluginSite() const { return m_pPluginSite; }
    // The registry of the loaded plug-ins and the site they are given, for
    // the frame manager's whole life (frame/FrameMgrPlugins.cpp).
    void CreatePluginRegistry();
    void CreatePluginSite();
    // Every plug-in finished and its library freed, in the order of the file
    // names; then the registry goes.
    void UnloadAllPlugins();
    void DeletePluginSite();
    // A plug-in that asked to be finished ends; its library stays loaded
    // for a later start.
    void FinishPlugin(IKWPlugin* pPlugin);
    // The loaded plug-in libraries see the message in turn; TRUE once one
    // took it.
    BOOL PluginsPreTranslateMessage(MSG* pMsg);
    // The alert history, the mini-mode window entered from the normal mode
    // and the plug-ins come before the frame's own accelerators.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CCommStatusDlg* GetCommStatusDlg() const { return m_pCommStatusDlg; }
    CHistScheduleDlg* GetHistScheduleDlg() const override { return m_pHistScheduleDlg; }
    CWnd* GetInvisibleChild() const { return m_pInvisibleChild; }
    // 0 for a key other than 0 and 1.
    int GetMiniHotKey(int nWhich) const { return nWhich == 0 ? m_nMiniHotKey0 : nWhich == 1 ? m_nMiniHotKey1 : 0; }
    // Both keys from the user's hot-key file, and the hook set up afresh.
    void ReloadHotkeys();
    // 0 normal, 1 mini mode, 2 hidden; reports show only in mode 0.
    int GetDisplayMode() const override { return m_nDisplayMode; }
    // 1 hides the main windows behind the mini-mode window, 2 hides them and
    // the icons too, 0 shows them again; any other mode changes nothing.
    // Leaving mode 0 hides the report popups and the activity report list.
    void SetDisplayMode(int nMode);
    // Back to the normal mode, the first main window in front; FALSE when the
    // windows show already or all are closing.
    BOOL ShowHiddenMainWindows();
    IMiniWindow* GetMiniWindow() const { return m_pMiniWindow; }
    BOOL IsMiniModeShown() const { return m_pMiniWindow != NULL && m_nDisplayMode == 1; }
    // Made over the first main window and shown, or hidden and destroyed;
    // FALSE without a main window, a window made or one to destroy.
    BOOL ShowMiniWindow(BOOL bShow);
    // A mini-mode window that follows the closing main window follows the
    // first one left; FALSE when there is nothing to move.
    BOOL ReattachMiniWindow(CMainFrame* pClosing);
    // The logout popup in place of any system popup still open.
    BOOL ShowPopupLogout(LPCTSTR pszText) override;
    // A login refused because the program is too old: logs out and offers
    // the upgrade.
    void ShowForceUpgrade() override;
    // Shows the user information window on its versions tab with the option
    // (1 download or install, another value a version check).
    void UpgradeContinue(int nOpt) override;
    // The offers that come with a trade login ("Data", a section per module
    // with its "Version"): each wanted module takes an offer newer than or
    // the same as its version, dropping its download. Always TRUE.
    BOOL UpgradeInfoFromXml(LPCTSTR lpszXml);
    // The login server's offers for the wanted modules, taken as above; the
    // upgrade popup shows them unless the upgrade notice window is visible.
    // TRUE when any offer is newer than its module.
    BOOL UpgradeInfoUpdate() override;
    CUserInfoDlg* GetUserInfoDlg() const { return m_pUserInfoDlg; }
    // The user information window waiting for version information is told
    // (0x46E, 5) whether any came.
    void PostVersionInfo(BOOL bAny) override;
    // The message inbox, NULL before the manager made it.
    CMsgInboxDlg* GetMsgWnd() const override { return m_pInboxDlg; }
    int ShowStartMessage(LPCTSTR lpszServiceID);
    // Keeps the setup file for the exit, which it starts; with bAsk the
    // user may refuse. FALSE for a file that is not there.
    BOOL UpgradeInstall(CString strSetupFile, BOOL bAsk, CWnd* pParent) override;

    // A command of the menu; FALSE for one the manager does not run here.
    BOOL OnSystemCommand(UINT nID);
    // Made from its template on first use, with the login name; FALSE when
    // the window cannot be made.
    BOOL ShowUserInfoDlg();
    // With pbChecked, whether the menu item shows a check mark.
    BOOL IsSystemCommandEnabled(UINT nID, BOOL* pbChecked);
    // The first main window that is not minimised gets the message, once the
    // start-up is done; FALSE when there is none.
    BOOL SendToFirstOpenMainFrame(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // Every main window; with bCheckStarted only once the start-up is done.
    BOOL SendToAllMainFrames(UINT nMsg, WPARAM wParam, LPARAM lParam, BOOL bCheckStarted);
    // Every main window's colour set reloads its field colours or its
    // symbol colours, and the maker's other applications are told.
    void ReloadTitleColorsAll();
    void ReloadInfoColorsAll();
    // The entry of this application in the companion-application list.
    CString GetOwnAppListText();
    // "a,b,id": the help of the companion application id, else the program's.
    void RunCompanionHelpByName(CString strText);
    // Main windows and trade panes ask before acting for the manager.
    BOOL IsFrameAllowed(CMainFrame*) const { return TRUE; }
    // Every main window's trade bar follows the active trade service again.
    void RefreshTradeBars();

    // Two digits from the login server: whether reports pop up by themselves
    // and whether they sound; any other text changes nothing.
    void ApplyActReportSettings(CString strDigits) override;
    // The login server's new password, kept as the settings' password and
    // login secret; an empty one changes nothing.
    void ApplyNewPassword(CString strPassword) override;

    // The quote feed manager fills these: the next real-time message (its
    // text, subject and "caption,address" data) and the current warning (its
    // type, parameter and state as decimal texts).
    CPopupInfo* GetRTMsgInfo() override { return &m_RTMsgInfo; }
    CPopupInfo* GetWarnInfo() override { return &m_WarnInfo; }
    // One more message toast, stacked over those open.
    void ShowRTMsgPopup() override;
    // The popup of the current warning's type replaces the one shown, or
    // goes when the warning is off.
    void ShowWarningPopup() override;
    // The one-line warning strip in the first open main window's corner.
    void ShowWarningToast() override;
    int GetDataPopupCount() const { return static_cast<int>(m_listDataPopups.GetCount()); }
    CXTPPopupControl* GetDataPopupAt(int nIndex) const;
    // NULL for a type outside 1 to 4 or without a popup.
    CXTPPopupControl* GetWarnPopup(int nType) const { return nType >= 1 && nType <= 4 ? m_pWarnPopup[nType] : NULL; }
    CXTPPopupControl* GetWarnToast() const { return m_pWarnToast; }

    // The system popup, filled from its information; one at a time.
    BOOL IsPopupClosed() override;
    BOOL ClosePopup() override;
    CPopupInfo* GetPopupInfo() override { return &m_PopupInfo; }
    BOOL ShowNotifyPopup() override;
    CXTPPopupControl* GetPopup() { return &m_popup; }
    // Order and fill reports: a toast each, or a row of the report list.
    // The caller keeps its order.
    void NotifyActReport(COrder* pOrder);
    void NotifyActReportFailed(COrder* pOrder);
    BOOL IsActReportShown(COrder* pOrder);
    // Takes the order.
    BOOL ShowActWarnning(COrder* pOrder, BOOL bTall);
    BOOL GetReportContent(COrder* pOrder, CActReportContent& content, BOOL bTall);
    int GetReportPopupCount() const { return static_cast<int>(m_listReportPopups.GetCount()); }
    CActReportPopup* GetReportPopupAt(int nIndex) const;
    CWinActReportDlg* GetActReportDlg() const { return m_pActReportDlg.get(); }
    // The first main window opens the order's report view.
    BOOL OpenOrderReport(COrder* pOrder);
    // Makes pszIdentity the identity in use for the trade service; every main
    // window hears of a change before (0x5B2) and after (0x5B3) it.
    void SwitchTradeIdentity(LPCTSTR pszTSID, LPCTSTR pszIdentity, CWnd* pParent);
    // Makes the associated account pszUID the service's account in use,
    // logging it in first when it is logged out; every main window hears of
    // a change before (0x5B2) and after (0x5B3) it.
    void SwitchTradeAccount(LPCTSTR pszTSID, LPCTSTR pszUID, CWnd* pParent) override;
    // The mini order window of the quote panes, near pNear (the first main
    // window when NULL); FALSE without a window to show it by.
    BOOL ShowOrderDlg(CWnd* pNear);
    // The same at the order's trade type, filled with a copy of the order;
    // FALSE when its trade service is not known. The caller keeps the order.
    BOOL ShowOrderDlgFor(COrder* pOrder, CWnd* pNear);
    // The order window standing by pFrame follows its service again.
    void RefreshOrderDlg(CWnd* pFrame);
    // NULL until the order window is first shown.
    CMiniTradePopupDlg* GetOrderDlg() const { return m_pOrderDlg.get(); }
    // The window an order's origin code names (COrder::m_vOrigin): the
    // order window for MUT_ORIGIN_MINITRADE; NULL for another code or while
    // that window has not been made.
    CWnd* GetOriginWnd(int nOrigin) const override;
    // A trade service's login (state 2) or logout (0) reaches the dialog
    // bar, the quick-trade windows and the order window, which hide; other
    // states change nothing.
    void SetTradeWindowsLoginState(int nState, LPCTSTR pszTSID);
    // The manager keeps the window until it goes with the manager.
    void AddQuickTradeWnd(std::unique_ptr<CQuickTradeWnd> pWnd) { m_arrQuickTradeWnds.push_back(std::move(pWnd)); }
    int GetQuickTradeWndCount() const { return static_cast<int>(m_arrQuickTradeWnds.size()); }
    // A new futures and options, or stock, quick-trade dialog, told the
    // trade login state.
    CQuickTradeDlg* OpenQuickTradeDlg();
    CQuickTradeStockDlg* OpenQuickTradeStockDlg();
    CQuickTradeDlg3* OpenQuickTradeDlg3();
    int GetQuickTradeDlgCount() const { return static_cast<int>(m_arrQuickTradeDlgs.size()); }
    CFrameDialogBar* GetDialogBar() const { return m_pDialogBar; }
    // Made after the first paint, or when first asked for before it.
    CTradeBookBar* GetTradeBookBar();
    CTradeBookDlg* GetTradeBookDlg() const { return m_pTradeBookDlg; }
    // The trade book loaded anew and shown: the floating bar, or the dialog
    // (made on first use, or again once its window is gone) over the first
    // main window. FALSE when the host cannot be shown.
    BOOL ShowTradeBook(BOOL bDialog);
    // The account manager of a service whose identity allows several
    // accounts; FALSE when it cannot open.
    BOOL ShowTradeAccountMgr(LPCTSTR pszTSID, CWnd* pParent);

protected:
    // The order window by pNear (the first main window when NULL), made
    // when it has none; NULL without a window to show it by.
    CMiniTradePopupDlg* PrepareOrderDlg(CWnd* pNear, int nPage);
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT OnPopupNotify(WPARAM wParam, LPARAM lParam);
    BOOL OnReportPopupNotify(WPARAM wParam, LPARAM lParam);
    BOOL OnDataPopupNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenOrderReport(WPARAM wParam, LPARAM lParam);
    LRESULT OnToggleActReportList(WPARAM wParam, LPARAM lParam);
    LRESULT OnOrderNotice(WPARAM wParam, LPARAM lParam);
    LRESULT OnOrdersFailed(WPARAM wParam, LPARAM lParam);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
    afx_msg LRESULT OnNewMainFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShellCommand(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLaunchCommand(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLoginCommand();
    afx_msg void OnChangePwdCommand();
    afx_msg void OnExitCommand();
    afx_msg void OnShowMainWindows();
    afx_msg void OnUpdateShowMainWindows(CCmdUI* pCmdUI);
    afx_msg LRESULT OnMainFrameClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnServerClock(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMakeTradeBook(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimeChange();
    afx_msg LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTrayMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuickTradeSettings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuickTradeClosed(WPARAM wParam, LPARAM lParam);
    afx_msg void OnAppHelp(UINT nID);
    afx_msg void OnAppRun(UINT nID);
    afx_msg void OnUpdateAppRun(CCmdUI* pCmdUI);
    afx_msg void OnProgramHelp();
    afx_msg void OnApplySystemParams();
    afx_msg void OnShowLogViewer();
    afx_msg void OnFutPasswordPage();
    afx_msg LRESULT OnOfflineLogout(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAlertSetup(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAlertHistory(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSystemCommandRange(UINT nID);
    afx_msg void OnUpdateSystemCommand(CCmdUI* pCmdUI);
    afx_msg void OnTradeLogin(UINT nID);
    afx_msg void OnTradeLogout(UINT nID);
    afx_msg void OnUpdateTradeLogin(CCmdUI* pCmdUI);
    afx_msg void OnUpdateTradeLogout(CCmdUI* pCmdUI);
    afx_msg void OnTradeChangePwd(UINT nID);
    afx_msg void OnUpdateTradeChangePwd(CCmdUI* pCmdUI);
    afx_msg LRESULT OnInitCommandsPopup(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCreateControl(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Shown and kept, and told the trade login state; NULL when it cannot be made.
    // Modeless under the manager, set up by init, then told the login state.
    CQuickTradeHostDlg* OpenQuickTradeHost(
        std::unique_ptr<CQuickTradeHostDlg> pDlg, const std::function<void(CQuickTradeHostDlg*)>& init);
    void OnHeartbeat();
    void RunServerSettings();
    void ReloadColorSets(BOOL bTitles);
    // The alert library's set-up for the symbol (none: every symbol) in the
    // data folder, and its history window.
    void RunAlertSetup(const CString& strDataFolder, LPCTSTR pszSymbol);
    void ShowAlertHistory();
    void RunOrderReportSettings();
    // The steps of a text another program sends, in turn; TRUE once one
    // took the text.
    BOOL TakeLaunchCommand(const CString& strText);
    BOOL TakeShellCommand(const CString& strText);
    BOOL TakeSymbolText(const CString& strText);
    // Launch kind 5 connected: a reload only for another token, or the same
    // token with another key.
    void RunRelogin(const CString& strAttrs);
    void RunReload(const CString& strAttrs, int nKind);
    void OnAlertResetTimer();
    void RepaintMainFrames();
    void PushClock(time_t tServer);
    void CheckExpiry(time_t tServer);
    // The modal dialog of a running command goes first; FALSE while it is
    // still being cancelled.
    BOOL CancelBusyDialog();
    // The start-up's system objects: themes, icons, the menu bar and the
    // system dialogs; FALSE at the first that fails.
    BOOL CreateSystemObjects();
    BOOL CreateThemes();
    BOOL RegisterBarIcons();
    BOOL CreateMenuBar();
    void CreateSystemDialogs();
    BOOL InitTradeSide();
    void BuildTrayMenu();
    CXTPCommandBar* GetTrayMenu();
    void DestroySystemObjects();
    // A click on an icon that opens no menu: the busy dialog comes forward,
    // a flashing message icon stops, a minimised mini-mode window comes back;
    // TRUE when one of them took the click.
    BOOL TakeTrayClick();
    void ShowMainWindows(BOOL bShow);
    void HideReportWindows();
    mInitParameter MakeMiniParameter(CMainFrame* pFirst);
    // Every main window's menu shows the current mini-mode hot keys.
    void ShowHotKeyShortcuts();
    // Mini mode hides the plug-ins shown, and shows again those still
    // running and ready when it ends.
    void HidePluginsForMiniMode();
    void RestorePluginsAfterMiniMode();
    void ShowAllPlugins(BOOL bShow);
    void ShowAlertMessages(BOOL bShow);

    std::vector<CMainFrame*> m_frames;
    int m_nExtraWindows;
    int m_nLastOpenedCap;
    int m_nPendingCloses;
    BOOL m_bClosingAll;
    BOOL m_bExiting;
    BOOL m_bExitUnattended;
    BOOL m_bNoExitConfirm;
    BOOL m_bClosed;
    BOOL m_bCancelSent;
    int m_nVerType;
    CString m_strClassName;
    std::set<ITimerSink*> m_mapTimerSinks;
    DWORD m_dwLastRepaint;
    int m_nLastSecondOfDay;
    BOOL m_bAlertResetDone;
    std::unique_ptr<CServerClock> m_pServerClock;
    int m_nMiniHotKey0;
    int m_nMiniHotKey1;
    BOOL m_bHotKeysChanged;
    std::vector<IKWPlugin*> m_hiddenPlugins;
    int m_nDisplayMode = 0;
    int m_nPrevDisplayMode = 0;
    IMiniWindow* m_pMiniWindow = NULL;
    CPopupInfo m_PopupInfo;
    CPopupInfo m_RTMsgInfo;
    CPopupInfo m_WarnInfo;
    CPtrList m_listReportPopups;
    CPtrList m_listDataPopups;
    std::unique_ptr<CAppList> m_pAppList;
    CObject* m_pBusyObj;
    CFrameNotifyIcons m_icons;
    CCommLog m_commLog;
    CXTPCommandBar* m_pMenuPopupBar;
    CCommLogDlg* m_pCommLogDlg1;
    CCommLogDlg* m_pCommLogDlg0;
    CMsgInboxDlg* m_pInboxDlg;
    CUserInfoDlg* m_pUserInfoDlg;
    CCommStatusDlg* m_pCommStatusDlg;
    CLogViewerDlg* m_pLogViewerDlg;
    CHistScheduleDlg* m_pHistScheduleDlg;
    CStartMessageDlg* m_pStartMessageDlg;
    CWnd* m_pInvisibleChild;
    CTradeSvcCache* m_pTradeSvcCache;
    CFrameDialogBar* m_pDialogBar;
    CTradeBookBar* m_pTradeBookBar = NULL;
    // The trade login the bar is told of once it is made.
    BOOL m_bTradeBookLoggedIn = FALSE;
    CString m_strTradeBookService;
    // Posted by the start-up, so that the bar is made after the first paint.
    static const UINT s_nMakeTradeBook;
    CTradeBookDlg* m_pTradeBookDlg = NULL;
    std::unique_ptr<CMiniTradePopupDlg> m_pOrderDlg;
    std::vector<std::unique_ptr<CQuickTradeWnd>> m_arrQuickTradeWnds;
    std::vector<std::unique_ptr<CQuickTradeHostDlg>> m_arrQuickTradeDlgs;
    CHostApp* m_pHostApp;
    CPluginRegistry* m_pPluginRegistry;
    CPluginSite* m_pPluginSite;
    CActReportNotifyWnd m_actReportNotifier;
    CXTPPopupControl* m_pLastDataPopup = NULL;
    CXTPPopupControl* m_pWarnPopup[5] = {};
    CXTPPopupControl* m_pWarnToast = NULL;
    // The message box of each message or warning popup: the popup's window,
    // its parent, may already be gone when the popup is deleted.
    std::map<CXTPPopupControl*, std::unique_ptr<CWnd>> m_dataPopupBoxes;
    CFont m_fontRTMsg;
    CFont m_fontWarn;

    void OnSystemPopupClick(CXTPPopupItem* pItem);
    // Placed by the report toasts' rule over the message and warning popups
    // open, then shown and listed.
    void ShowDataPopup(CXTPPopupControl* pPopup);
    // Its message box and window go; the popup is taken off the list and
    // deleted.
    void DeleteDataPopup(CXTPPopupControl* pPopup);
    void DeleteWarnToast();
    void CloseAllDataPopups();
    // The report list, made when the first report needs it.
    CWinActReportDlg* ActReportDlg();
    void ShowActReportListInCorner();
    void CloseAllReportPopups();

    CNotifyPopup m_popup;
    std::unique_ptr<CWinActReportDlg> m_pActReportDlg;
};

// Restores a minimised window maximised and makes it the foreground window.
BOOL BringWindowToFront(CWnd* pWnd);
// The "FILE" resource nID of the language pack as text; empty when missing.
CString LoadFileResource(UINT nID);
// The application's frame manager; NULL before start-up made it and after it went.
CFrameMgr* GetFrameMgr();
