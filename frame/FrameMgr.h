// The frame manager: the hidden top-level manager window that owns the main
// windows, answers a second start of the program and runs the heartbeat.
#pragma once

#include "frame/ActReportContent.h"
#include "frame/MiniHotKeyHost.h"
#include "frame/MsgPopup.h"
#include "frame/NotifyPopup.h"
#include "frame/PopupInfo.h"
#include "frame/WarningPopup.h"
#include "html/WinActReportDlg.h"
#include "panes/reports/ActReportNotifier.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#include <memory>
#include <set>
#include <vector>

class CActReportPopup;
class CMainFrame;
class CMsgInboxDlg;
class COrder;
class CServerClock;
class ITimerSink;

// Messages of the manager window.
#define WM_ZUL_NEWMAINFRAME 0x784
// The login command: the login dialog when logged out.
#define ID_ZUL_LOGIN 1940
// The login server's password change.
#define ID_ZUL_CHANGEPWD 1927
#define WM_ZUL_LAUNCHCMD 0x5B6
// A main window finished closing, or refused to.
#define WM_ZUL_MAINFRAMECLOSED 0x5B5
// The quote server's clock: wParam yyyymmdd, lParam hhmmss.
#define WM_ZUL_SERVERCLOCK 0x5C0
// The version type changed (wParam 2), to every main window.
#define WM_ZUL_VERTYPECHANGED 0x5B1
// Exit the program.
#define ID_ZUL_EXIT 1942

// The last server warning, as decimal texts.
struct WARNINGRECORD {
    CString strType;
    CString strParam;
    CString strFlag;
};

// A shell command of a second start: "ShellCmd:" + comma-joined arguments.
struct SHELLCMD {
    CString strCommand;
    CStringArray args;
};

class CFrameMgr : public CXTPFrameWnd, public IMiniHotKeyHost {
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
    void RunPostWindowStep();
    // TRUE once all main windows are closing or the manager itself is.
    BOOL IsClosing() const { return m_bClosingAll || m_bExiting; }
    BOOL IsClosingAll() const { return m_bClosingAll; }
    // A main window that keeps itself open after all: the closing stops.
    void SetClosingAll(BOOL bClosingAll) { m_bClosingAll = bClosingAll; }
    BOOL IsExiting() const { return m_bExiting; }
    // Set by the desktop's log-out: nothing asks the user from then on.
    BOOL IsExitUnattended() const { return m_bExitUnattended; }

    int GetMainFrameCount() const { return static_cast<int>(m_frames.size()); }
    CMainFrame* GetMainFrameAt(int nIndex) const;
    // One main window with the smallest number no open window carries.
    CMainFrame* NewMainFrame();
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

    int GetVerType();
    void SetVerType(int nType);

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

    BOOL ParseShellCmd(const CString& strArgs);
    const SHELLCMD& GetPendingCommand() const { return m_pendingCmd; }
    BOOL HasPendingCommand() const { return !m_pendingCmd.strCommand.IsEmpty(); }

    BOOL RefreshAppList(BOOL bForce);
    const CStringArray& GetAppList() const { return m_appList; }
    BOOL StartServerClock();
    void StopServerClock();
    // The status-bar clocks from the server clock; with bCheckExpiry the
    // login's expiry is checked against it.
    void RefreshClocks(BOOL bCheckExpiry);
    // The server's time while the clock runs; 0 otherwise.
    CTime GetServerTime(BOOL bRefresh);
    // After a login in match-report mode: the clocks and the login's expiry
    // from the login's server time.
    void OnLoginStatus();
    // After a login: the symbol-alert data on the alert manager.
    BOOL InitSymbolAlerts();
    CActReportNotifier* GetActReportNotifier() { return &m_actReportNotifier; }
    // The program icon of the notification area, until the manager closes.
    BOOL CreateTrayIcon();
    const CXTTrayIcon& GetTrayIcon() const { return m_trayIcon; }
    // Runs the dialog modally as the manager's current one; 1 for NULL.
    INT_PTR RunModal(CObject* pDlg);
    // TRUE while the dialog RunModal runs is a login dialog; with bActivate
    // it comes to the front.
    BOOL IsLoginDlgActive(BOOL bActivate);
    BOOL IsRunningModal() const { return m_pBusyObj != NULL; }
    BOOL IsTrayIconAnimating() const { return m_bTrayAnimating; }
    // A ConnectState on the tray tip and the main windows' status line;
    // the logged-out and logged-in states with a text of their own also go
    // to the communication log.
    void ShowConnState(int nState, LPCTSTR pszText);
    BOOL AddNotice(int nList, LPCTSTR pszText, int nValue);
    // The logout popup in place of any system popup still open.
    BOOL ShowPopupLogout(LPCTSTR pszText);
    // A login refused because the program is too old: logs out and offers
    // the upgrade.
    void ShowForceUpgrade();
    void UpgradeContinue(int nOpt);
    // The message inbox, NULL before the manager made it.
    CMsgInboxDlg* GetMsgWnd() const { return m_pMsgWnd; }
    int ShowStartMessage(LPCTSTR lpszServiceID);
    // Keeps the setup file for the exit, which it starts; with bAsk the
    // user may refuse. FALSE for a file that is not there.
    BOOL UpgradeInstall(CString strSetupFile, BOOL bAsk, CWnd* pParent);
    // The last launch token handed over (message 0x5B6).
    BOOL HasLaunchToken() const { return !m_strLaunchToken.IsEmpty(); }
    // The text of the last "ShellCmd:" a second start sent.
    const CString& GetLastShellText() const { return m_strLastShellText; }

    WARNINGRECORD* GetWarningRecord() { return &m_warning; }
    // The last warning's popup; warnings of type 4 have a popup of their own.
    BOOL ShowWarningPopup();
    BOOL ShowWarningPopup4();
    const CWarningPopup& GetWarningPopup(BOOL bType4) const { return bType4 ? m_warningPopup4 : m_warningPopup; }
    // The message popup shows what its record holds.
    MSGPOPUPRECORD* GetPopupRecord() { return &m_msgPopupRecord; }
    BOOL ShowMsgPopup();

    // The system popup, filled from its information; one at a time.
    BOOL IsPopupClosed();
    BOOL ClosePopup();
    CPopupInfo* GetPopupInfo() { return &m_PopupInfo; }
    BOOL ShowNotifyPopup();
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
    // The mini order window of the quote panes, near pNear.
    BOOL ShowOrderDlg(CWnd* pNear);
    BOOL ShowOrderDlgFor(COrder* pOrder, CWnd* pNear);

protected:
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
    afx_msg LRESULT OnLaunchCmd(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLoginCommand();
    afx_msg void OnChangePwdCommand();
    afx_msg void OnExitCommand();
    afx_msg LRESULT OnMainFrameClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnServerClock(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimeChange();
    DECLARE_MESSAGE_MAP()

private:
    void OnHeartbeat();
    void OnAlertResetTimer();
    void RepaintMainFrames();
    void PushClock(time_t tServer);
    void CheckExpiry(time_t tServer);
    // The modal dialog of a running command goes first; FALSE while it is
    // still being cancelled.
    BOOL CancelBusyDialog();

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
    CPopupInfo m_PopupInfo;
    CPopupInfo m_RTMsgInfo;
    CPopupInfo m_WarnInfo;
    CPtrList m_listReportPopups;
    CPtrList m_listDataPopups;
    SHELLCMD m_pendingCmd;
    CStringArray m_appList;
    CObject* m_pBusyObj;
    CString m_strLaunchToken;
    CString m_strLastShellText;
    // Logging in and connecting turn the tray icon's animation (GIF 1000) on.
    void AnimateTrayIcon(BOOL bAnimate);
    BOOL LoadTrayFrames();
    void FreeTrayFrames();

    CXTTrayIcon m_trayIcon;
    std::vector<HICON> m_trayFrames;
    std::vector<UINT> m_trayDelays;
    size_t m_nTrayFrame;
    BOOL m_bTrayAnimating;
    CMsgInboxDlg* m_pMsgWnd;
    WARNINGRECORD m_warning;
    CActReportNotifier m_actReportNotifier;
    CWarningPopup m_warningPopup;
    CWarningPopup m_warningPopup4;
    MSGPOPUPRECORD m_msgPopupRecord;
    CMsgPopup m_msgPopup;

    void OnSystemPopupClick(CXTPPopupItem* pItem);
    // The report list, made when the first report needs it.
    CWinActReportDlg* ActReportDlg();
    void ShowActReportListInCorner();
    void CloseAllReportPopups();

    CNotifyPopup m_popup;
    std::unique_ptr<CWinActReportDlg> m_pActReportDlg;
};

// Restores a minimised window maximised and makes it the foreground window.
BOOL BringWindowToFront(CWnd* pWnd);
// The program's message box with MB_TOPMOST; owner the window or else the
// frame manager.
int ShowTopMessageStr(LPCTSTR lpszText, CWnd* pOwner, UINT nType);
