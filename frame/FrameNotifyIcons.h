// The frame manager's two notification-area icons: the program icon, which
// shows the login connection state and opens the manager's menu, and in the
// broker edition the message icon, which shows the message servers' state
// and flashes for order and fill notices.
#pragma once

#include "frame/FrameTrayIcon.h"

class COrder;

// The icons' notification to the frame manager: wParam the icon id,
// lParam's low word the mouse message.
#define WM_ZUL_TRAYNOTIFY 0x273D
// Posted by the manager to itself: show the notification-icon menu.
#define WM_ZUL_TRAYMENU 0x5B7

#define TRAYICON_PROGRAM 6688
#define TRAYICON_MESSAGE 7020

class CFrameNotifyIcons {
public:
    CFrameNotifyIcons();

    // The program icon, and in the broker edition the message icon.
    BOOL CreateTrayIcon(CWnd* pOwner);
    BOOL CreateMessageIcon(CWnd* pOwner);
    // Login connection states 0 to 5: the program icon's animation, icon,
    // balloon and tooltip.
    void ShowConnState(int nState);
    void ShowMsgServerState(int nState, LPCTSTR pszText);
    // A fill report the filter let through: the message icon flashes with
    // the notice as its balloon.
    void NotifyOrderOnIcon(const COrder* pOrder);
    BOOL ShowBalloon(LPCTSTR pszText, LPCTSTR pszTitle, int nIcon, int nSeconds);
    // A click on the flashing message icon: the flashing stops and the icon
    // of nMsgState comes back; FALSE when it was not flashing.
    BOOL StopMessageFlash(int nMsgState);

    static CString GetConnStateText(int nState);
    static CString FormatOrderNotice(const COrder* pOrder);
    const CString& GetStateTip(int nState) const { return m_arrStateTips[nState]; }
    CFrameTrayIcon& GetProgramIcon() { return m_trayIcon; }
    CFrameTrayIcon& GetMessageIcon() { return m_trayIconMsg; }
    void ShowIcons();
    void HideIcons();
    void DestroyIcons();

protected:
    static UINT MessageStateIcon(int nState);
    void ClearBalloon(CFrameTrayIcon& icon);

    CFrameTrayIcon m_trayIcon;
    CFrameTrayIcon m_trayIconMsg;
    CString m_strTitle;
    CString m_arrStateTips[6];
};
