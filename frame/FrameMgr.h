// The frame manager: the hidden top-level manager window that owns the main
// windows, answers a second start of the program and runs the heartbeat.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

#include <vector>

class CMainFrame;

// Messages of the manager window.
#define WM_ZUL_NEWMAINFRAME 0x784
#define WM_ZUL_LAUNCHCMD 0x5B6

// A shell command of a second start: "ShellCmd:" + comma-joined arguments.
// The last server warning, as decimal texts.
struct WARNINGRECORD {
    CString strType;
    CString strParam;
    CString strFlag;
};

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
    // The program icon of the notification area, until the manager closes.
    BOOL CreateTrayIcon();
    const CXTTrayIcon& GetTrayIcon() const { return m_trayIcon; }
    int SetPendingDialog(CObject* pObject);
    int ShowStartMessage(LPCTSTR lpszServiceID);
    void UpgradeInstall(LPCTSTR lpszSetupPath);
    int GetVerType();
    // The last launch token handed over (message 0x5B6).
    BOOL HasLaunchToken() const { return !m_strLaunchToken.IsEmpty(); }
    // The text of the last "ShellCmd:" a second start sent.
    const CString& GetLastShellText() const { return m_strLastShellText; }

    // The program's exit command: closes every main window, then the manager.
    void CloseAll();

    // A connection state of a server (ConnectState): the tray tip shows it.
    void ShowConnState(int nState, LPCTSTR lpszText);
    // One entry of the communication log list (1 the activity report).
    BOOL AddNotice(int nList, LPCTSTR lpszText, int nValue);
    // A top-most box with the logout text.
    BOOL ShowPopupLogout(LPCTSTR lpszText);
    WARNINGRECORD* GetWarningRecord() { return &m_warning; }
    // The dialog that SetPendingDialog runs is still open.
    BOOL IsLoginDlgActive(BOOL bActivate);

protected:
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
    afx_msg LRESULT OnNewMainFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLaunchCmd(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<CMainFrame*> m_frames;
    int m_nAddAP;
    int m_nLastMonitorOpened;
    BOOL m_bClosing;
    BOOL m_bClockRunning;
    SHELLCMD m_pendingCmd;
    CStringArray m_appList;
    CObject* m_pPendingDialog;
    CString m_strLaunchToken;
    CString m_strLastShellText;
    CXTTrayIcon m_trayIcon;
    WARNINGRECORD m_warning;
};

// The program's message box with MB_TOPMOST; owner the window or else the
// frame manager.
int ShowTopMessageStr(LPCTSTR lpszText, CWnd* pOwner, UINT nType);
