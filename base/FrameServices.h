// What the floors below the frame manager ask of it: the main windows' count,
// the edition, its modal dialogs, the login connection's state and the
// communication log, its popups, the upgrade offers, the message inbox and
// the trade account switch. The frame manager implements it.
#pragma once

#include "platform/afx.h"

class CAppList;
class CHistScheduleDlg;
class CMainFrame;
class CMsgInboxDlg;
class CObject;
class CPopupInfo;
class CWnd;

// The manager's commands, sent by the notification-icon menu, the login
// server's commands and the main windows.
// The login command: the login dialog when logged out.
#define ID_ZUL_LOGIN 1940
// The login server's password change.
#define ID_ZUL_CHANGEPWD 1927
#define ID_ZUL_SHOWPOPUP 1910
#define ID_ZUL_SERVERSETTINGS 1912
#define ID_ZUL_COMMSTATUS 1920
#define ID_ZUL_UPGRADENOTICE 1921
#define ID_ZUL_MSGINBOX 1922
#define ID_ZUL_LOGVIEWER 1923
#define ID_ZUL_COMMLOG0 1924
#define ID_ZUL_COMMLOG1 1925
#define ID_ZUL_EDITSYMBOLLISTS 1928
#define ID_ZUL_EDITTITLELISTS 1929
#define ID_ZUL_FEEDDIALOG 1932
#define ID_ZUL_HISTSCHEDULE 1933
#define ID_ZUL_LOGOUT 1941
// The trade book of the active trade service: floating, or in its dialog.
#define ID_ZUL_TRADEBOOKBAR 1913
#define ID_ZUL_TRADEBOOKDLG 1914
#define ID_ZUL_ORDERREPORTSETTINGS 1911
#define ID_ZUL_ALERTSETUP 1930
#define ID_ZUL_ALERTHISTORY 1931
#define ID_ZUL_TRADESERVICE 1935

class IFrameServices {
public:
    // The main windows and the edition.
    virtual int GetMainFrameCount() const = 0;
    virtual CMainFrame* GetMainFrameAt(int nIndex) const = 0;
    // Set by the desktop's log-out: nothing asks the user from then on.
    virtual BOOL IsExitUnattended() const = 0;
    virtual int GetVerType() = 0;
    virtual void SetVerType(int nType) = 0;
    // 0 normal, 1 mini mode, 2 hidden.
    virtual int GetDisplayMode() const = 0;
    // The maker's applications from the registry's AppList.
    virtual CAppList* GetAppList() const = 0;

    // Runs the dialog modally as the manager's current one; 1 for NULL.
    virtual INT_PTR RunModal(CObject* pDlg) = 0;
    // TRUE while the dialog RunModal runs is a login dialog; with bActivate
    // it comes to the front.
    virtual BOOL IsLoginDlgActive(BOOL bActivate) = 0;
    virtual BOOL IsRunningModal() const = 0;

    // A login connection state 0 to 5 of a service manager.
    virtual void OnConnState(int nState, LPCTSTR pszText) = 0;
    // The login server's last error text; string 37224 when it gave none.
    virtual CString GetLoginMessage() const = 0;
    virtual BOOL AddCommLogEntry(int nChannel, LPCTSTR pszText, int nValue) = 0;
    // After a login in match-report mode: the clocks and the login's expiry.
    virtual void OnLoginStatus() = 0;
    // The message icon once the login server asks for it.
    virtual BOOL EnsureMessageIcon() = 0;

    // The logout popup in place of any system popup still open.
    virtual BOOL ShowPopupLogout(LPCTSTR pszText) = 0;
    // The system popup, filled from its information; one at a time.
    virtual BOOL IsPopupClosed() = 0;
    virtual BOOL ClosePopup() = 0;
    virtual CPopupInfo* GetPopupInfo() = 0;
    virtual BOOL ShowNotifyPopup() = 0;
    // The next real-time message and the current warning, filled by the quote
    // feed manager, and their popups.
    virtual CPopupInfo* GetRTMsgInfo() = 0;
    virtual CPopupInfo* GetWarnInfo() = 0;
    virtual void ShowRTMsgPopup() = 0;
    virtual void ShowWarningPopup() = 0;
    virtual void ShowWarningToast() = 0;

    // The upgrade offers and the user information window's versions tab.
    virtual void ShowForceUpgrade() = 0;
    virtual void UpgradeContinue(int nOpt) = 0;
    virtual BOOL UpgradeInfoUpdate() = 0;
    virtual void PostVersionInfo(BOOL bAny) = 0;
    virtual BOOL UpgradeInstall(CString strSetupFile, BOOL bAsk, CWnd* pParent) = 0;

    // The message inbox and the history schedule, NULL before the manager made them.
    virtual CMsgInboxDlg* GetMsgWnd() const = 0;
    virtual CHistScheduleDlg* GetHistScheduleDlg() const = 0;
    // The login server's report settings and new password.
    virtual void ApplyActReportSettings(CString strDigits) = 0;
    virtual void ApplyNewPassword(CString strPassword) = 0;

    // The trade service's account in use.
    virtual void SwitchTradeAccount(LPCTSTR pszTSID, LPCTSTR pszUID, CWnd* pParent) = 0;
    // The window an order's origin code names; NULL for another code.
    virtual CWnd* GetOriginWnd(int nOrigin) const = 0;

protected:
    ~IFrameServices() = default;
};

// The application's frame manager; NULL before start-up made it and after it went.
IFrameServices* GetFrameServices();
// The frame manager's window: the owner of its dialogs and messages; NULL as above.
CWnd* GetFrameMgrWnd();
// The program's message box with MB_TOPMOST; owner the window or else the
// frame manager.
int ShowTopMessageStr(LPCTSTR lpszText, CWnd* pOwner, UINT nType);
