// The frame manager: the hidden top-level manager window that owns the main
// windows, answers a second start of the program and runs the heartbeat.
#pragma once

#include "frame/MsgPopup.h"
#include "frame/WarningPopup.h"
#include "panes/reports/ActReportNotifier.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#include <vector>

class CMainFrame;
class CMsgInboxDlg;

// Messages of the manager window.
#define WM_ZUL_NEWMAINFRAME 0x784
// The login command: the login dialog when logged out.
#define ID_ZUL_LOGIN 1940
// The login server's password change.
#define ID_ZUL_CHANGEPWD 1927
#define WM_ZUL_LAUNCHCMD 0x5B6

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

class CFrameMgr : public CWnd {
public:
    CFrameMgr();
    ~CFrameMgr() override;

    // Creates the hidden manager window; nAddAP extra main windows later.
    BOOL Init(int nAddAP);
    BOOL CreateMainFrames(int nMonitor, CWnd* pParent);
    void SetLastMonitorOpened(int nCount) { m_nLastMonitorOpened = nCount; }
    void RunPostWindowStep();
    BOOL IsClosing() const { return m_bClosing; }

    int GetMainFrameCount() const { return static_cast<int>(m_frames.size()); }
    CMainFrame* GetMainFrameAt(int nIndex) const;
    CMainFrame* NewMainFrame();
    // Called by a main window as it is destroyed.
    void RemoveMainFrame(CMainFrame* pFrame);

    BOOL ParseShellCmd(const CString& strArgs);
    const SHELLCMD& GetPendingCommand() const { return m_pendingCmd; }
    BOOL HasPendingCommand() const { return !m_pendingCmd.strCommand.IsEmpty(); }

    BOOL RefreshAppList(BOOL bForce);
    const CStringArray& GetAppList() const { return m_appList; }
    BOOL StartServerClock();
    void StopServerClock();
    // The server's time while the clock runs; 0 otherwise.
    CTime GetServerTime(int nKind) const;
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
    // A top-most box until the popups exist.
    BOOL ShowPopupLogout(LPCTSTR pszText);
    // A login refused because the program is too old: logs out and offers
    // the upgrade.
    void ShowForceUpgrade();
    void UpgradeContinue(int nOpt);
    // The message inbox, NULL before the manager made it.
    CMsgInboxDlg* GetMsgWnd() const { return m_pMsgWnd; }
    int ShowStartMessage(LPCTSTR lpszServiceID);
    void UpgradeInstall(LPCTSTR lpszSetupPath);
    int GetVerType();
    // The last launch token handed over (message 0x5B6).
    BOOL HasLaunchToken() const { return !m_strLaunchToken.IsEmpty(); }
    // The text of the last "ShellCmd:" a second start sent.
    const CString& GetLastShellText() const { return m_strLastShellText; }

    // The program's exit command: closes every main window, then the manager.
    void CloseAll();
    WARNINGRECORD* GetWarningRecord() { return &m_warning; }
    // The last warning's popup; warnings of type 4 have a popup of their own.
    BOOL ShowWarningPopup();
    BOOL ShowWarningPopup4();
    const CWarningPopup& GetWarningPopup(BOOL bType4) const { return bType4 ? m_warningPopup4 : m_warningPopup; }
    // The message popup shows what its record holds.
    MSGPOPUPRECORD* GetPopupRecord() { return &m_msgPopupRecord; }
    BOOL ShowMsgPopup();

protected:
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
    DECLARE_MESSAGE_MAP()

private:
    std::vector<CMainFrame*> m_frames;
    int m_nAddAP;
    int m_nLastMonitorOpened;
    BOOL m_bClosing;
    BOOL m_bClockRunning;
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
};

// The program's message box with MB_TOPMOST; owner the window or else the
// frame manager.
int ShowTopMessageStr(LPCTSTR lpszText, CWnd* pOwner, UINT nType);
