// The toolkit's notification-area icon: a hidden window of its own takes the
// shell's callbacks and hands each to the notification window as
// TIN_XT_TRAYICON (wParam the icon id, its resource id at creation; lParam the
// mouse message). What that window leaves unanswered (0) gets the default:
// the right button opens the icon's menu, a double click sends the menu's
// default command.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/Wnd.h"
#include "platform/user/TrayIcon.h"

#include <vector>

#define TIN_XT_TRAYICON 0x273D

class CXTTrayIcon : public CWnd {
    DECLARE_DYNAMIC(CXTTrayIcon)
public:
    CXTTrayIcon();
    ~CXTTrayIcon() override;

    // Shows the icon nIconID (a resource of the resource module, else of the
    // program) with lpszCaption as its tool tip, notifying pParentWnd. uMenuID
    // is a menu resource whose first popup is the icon's menu (0: none).
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT nIconID, UINT uMenuID = 0,
        UINT uDefMenuItemID = 0, bool bDefMenuItemByPos = false);

    // A handle given stays its caller's; one loaded by id is the object's.
    BOOL SetIcon(HICON hIcon);
    BOOL SetIcon(UINT nIDResource);
    HICON GetIcon() const { return m_hIcon; }
    BOOL SetTooltipText(LPCTSTR lpszTipText);
    BOOL SetTooltipText(UINT nID);
    CString GetTooltipText() const { return m_strTooltip; }
    // A balloon at the icon for uTimeout seconds; an empty text takes a showing one away.
    BOOL ShowBalloonTip(LPCTSTR lpszInfo = nullptr, LPCTSTR lpszInfoTitle = nullptr, DWORD dwInfoFlags = NIIF_NONE,
        UINT uTimeout = 10);

    // Hidden, the icon keeps its place and its state.
    BOOL ShowIcon();
    BOOL HideIcon();
    BOOL IsIconHidden() const { return m_bHidden; }
    BOOL AddIcon();
    BOOL RemoveIcon();
    BOOL IsIconShown() const { return m_bShown; }

    // The icons StartAnimation cycles through; the icon comes back when it stops.
    BOOL SetAnimationIcons(const UINT* lpIDArray, int nIDCount);
    BOOL StartAnimation(UINT uElapse = 500);
    void StopAnimation();
    BOOL IsAnimating() const { return m_bAnimating; }

    BOOL SetNotificationWnd(CWnd* pNotifyWnd);
    CWnd* GetNotificationWnd() const;
    // The message the notification window gets; TIN_XT_TRAYICON unless changed.
    BOOL SetCallbackMessage(UINT uCallbackMessage);
    UINT GetCallbackMessage() const { return m_uCallbackMessage; }
    BOOL SetMenuDefaultItem(UINT uItem, bool bByPos);
    UINT GetTrayIconID() const { return m_uID; }

protected:
    virtual LRESULT OnTrayNotification(WPARAM wParam, LPARAM lParam);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Fills the shell's record of this icon with uFlags.
    void FillData(NOTIFYICONDATA& data, UINT uFlags) const;
    BOOL Notify(DWORD dwMessage, UINT uFlags, HICON hIcon);
    void TrackMenu();
    static void ReleaseIcons(std::vector<HICON>& icons);

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();

    UINT m_uID;
    HWND m_hWndNotify;
    UINT m_uCallbackMessage;
    HICON m_hIcon;
    CString m_strTooltip;
    UINT m_uMenuID;
    UINT m_uDefMenuItemID;
    bool m_bDefMenuItemByPos;
    BOOL m_bShown;
    BOOL m_bHidden;
    BOOL m_bAnimating;
    std::vector<HICON> m_animationIcons;
    size_t m_nAnimationFrame;
    // The icon loaded from the resources, which the object destroys.
    HICON m_hOwnedIcon;

    DECLARE_MESSAGE_MAP()
};
