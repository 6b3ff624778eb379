/*
 * Puts an icon in the notification area and answers the mouse on it. Create makes a message-only
 * window and adds the icon; the shell's callbacks come to that window, where OnTrayNotification
 * offers them to the notify window first and then falls back to the menu. m_hIcon is the icon
 * shown at rest, while m_hOwnedIcon and the animation frames are the ones this object destroys.
 * m_bShown tells whether the shell has the icon: until it does, a new icon or tooltip is only
 * stored for AddIcon to send.
 */
#include "platform/kit/XTTrayIcon.h"

#include "platform/gdi/ImageList.h"
#include "platform/mfc/Menu.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/WndClass.h"
#include "platform/res/Resources.h"
#include "platform/user/Menu.h"
#include "platform/user/Messages.h"

#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CXTTrayIcon, CWnd)

BEGIN_MESSAGE_MAP(CXTTrayIcon, CWnd)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The shell calls back on the icon's own window with this message.
constexpr UINT kShellCallback = WM_USER + 0x2E0;
constexpr UINT_PTR kAnimationTimer = 1;

HICON LoadModuleIcon(UINT nID)
{
    HICON hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
    // The resource module is searched first, then the program itself, so an icon missing from a
    // separate resource module can still be found.
    return hIcon != nullptr ? hIcon : ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(nID));
}

template <size_t N> void CopyField(CHAR (&field)[N], LPCTSTR lpszText)
{
    // One byte is kept back for the terminator: for a 64-byte field the limit passed is 63. A null
    // text leaves the field empty.
    CString text = Utf8LeftBytes(CString(lpszText != nullptr ? lpszText : ""), static_cast<int>(N) - 1);
    std::memcpy(field, static_cast<LPCTSTR>(text), static_cast<size_t>(text.GetLength()));
    field[text.GetLength()] = '\0';
}

} // namespace

CXTTrayIcon::CXTTrayIcon()
    : m_uID(0), m_hWndNotify(nullptr), m_uCallbackMessage(TIN_XT_TRAYICON), m_hIcon(nullptr), m_uMenuID(0),
      m_uDefMenuItemID(0), m_bDefMenuItemByPos(false), m_bShown(FALSE), m_bHidden(FALSE), m_bAnimating(FALSE),
      m_nAnimationFrame(0), m_hOwnedIcon(nullptr)
{
}

CXTTrayIcon::~CXTTrayIcon()
{
    // Destroying the window runs OnDestroy, which stops the animation and takes the icon from the
    // shell, so it has to come before the icons are freed.
    if (m_hWnd != nullptr)
        DestroyWindow();
    ReleaseIcons(m_animationIcons);
    if (m_hOwnedIcon != nullptr)
        ::DestroyIcon(m_hOwnedIcon);
}

void CXTTrayIcon::ReleaseIcons(std::vector<HICON>& icons)
{
    for (HICON hIcon : icons)
        ::DestroyIcon(hIcon);
    icons.clear();
}

BOOL CXTTrayIcon::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT nIconID, UINT uMenuID, UINT uDefMenuItemID,
    bool bDefMenuItemByPos)
{
    if (m_hWnd != nullptr) {
        std::fprintf(stderr, "CXTTrayIcon::Create: the icon exists already\n");
        return FALSE;
    }
    HICON hIcon = nullptr;
    // Loaded before the window exists, so a missing icon leaves nothing to undo. An id of 0 means
    // no icon was asked for and is no error.
    if (nIconID != 0 && (hIcon = LoadModuleIcon(nIconID)) == nullptr) {
        std::fprintf(stderr, "CXTTrayIcon::Create: no icon %u\n", nIconID);
        return FALSE;
    }
    if (!CreateEx(0, AfxRegisterWndClass(0), lpszCaption, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr)) {
        std::fprintf(stderr, "CXTTrayIcon::Create: the window could not be created\n");
        if (hIcon != nullptr)
            ::DestroyIcon(hIcon);
        return FALSE;
    }
    // Each icon has a window of its own, so the icon's resource id names it well enough.
    m_uID = nIconID != 0 ? nIconID : 1;
    m_hWndNotify = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    // The loaded icon outlives the window, so one from an earlier Create can still be held here.
    if (m_hOwnedIcon != nullptr)
        ::DestroyIcon(m_hOwnedIcon);
    m_hIcon = m_hOwnedIcon = hIcon;
    m_strTooltip = lpszCaption != nullptr ? lpszCaption : "";
    m_uMenuID = uMenuID;
    m_uDefMenuItemID = uDefMenuItemID;
    m_bDefMenuItemByPos = bDefMenuItemByPos;
    if (!AddIcon()) {
        // OnDestroy finds m_bShown FALSE and sends the shell nothing. The loaded icon stays owned
        // until the next Create or the destructor.
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void CXTTrayIcon::FillData(NOTIFYICONDATA& data, UINT uFlags) const
{
    std::memset(&data, 0, sizeof(data));
    data.cbSize = sizeof(data);
    data.hWnd = m_hWnd;
    data.uID = m_uID;
    // The shell reads only the members these flags name, so filling in the others does no harm.
    data.uFlags = uFlags;
    data.uCallbackMessage = kShellCallback;
    data.hIcon = m_hIcon;
    CopyField(data.szTip, m_strTooltip);
    // The mask names the state bit that may change and dwState gives its value; both are needed to
    // show a hidden icon again.
    data.dwStateMask = NIS_HIDDEN;
    data.dwState = m_bHidden ? NIS_HIDDEN : 0;
}

BOOL CXTTrayIcon::Notify(DWORD dwMessage, UINT uFlags, HICON hIcon)
{
    if (m_hWnd == nullptr)
        return FALSE;
    NOTIFYICONDATA data;
    FillData(data, uFlags);
    // The icon passed in takes the place of m_hIcon, so animation frames can be shown without
    // losing the icon to return to.
    data.hIcon = hIcon;
    return ::Shell_NotifyIcon(dwMessage, &data);
}

BOOL CXTTrayIcon::AddIcon()
{
    if (m_bShown)
        return TRUE;
    m_bShown = Notify(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_STATE, m_hIcon);
    return m_bShown;
}

BOOL CXTTrayIcon::RemoveIcon()
{
    if (!m_bShown)
        return FALSE;
    // Has to come before the delete, because it puts the resting icon back with NIM_MODIFY, which
    // needs the icon to be there.
    StopAnimation();
    // Cleared whatever the shell answers, so a later ShowIcon adds the icon afresh.
    m_bShown = FALSE;
    return Notify(NIM_DELETE, 0, m_hIcon);
}

BOOL CXTTrayIcon::ShowIcon()
{
    if (!m_bShown)
        return AddIcon();
    m_bHidden = FALSE;
    return Notify(NIM_MODIFY, NIF_STATE, m_hIcon);
}

BOOL CXTTrayIcon::HideIcon()
{
    if (!m_bShown)
        return FALSE;
    // Hiding is not removing: the shell keeps the icon, m_bShown stays TRUE and a running
    // animation goes on.
    m_bHidden = TRUE;
    return Notify(NIM_MODIFY, NIF_STATE, m_hIcon);
}

BOOL CXTTrayIcon::SetIcon(HICON hIcon)
{
    // An icon handed in stays the caller's and must live as long as it is used here. During an
    // animation it shows until the next frame and comes back when the animation stops.
    m_hIcon = hIcon;
    BOOL bResult = !m_bShown || Notify(NIM_MODIFY, NIF_ICON, m_hIcon);
    // An icon loaded here goes once the shell no longer shows it.
    if (m_hOwnedIcon != nullptr && m_hOwnedIcon != hIcon) {
        ::DestroyIcon(m_hOwnedIcon);
        m_hOwnedIcon = nullptr;
    }
    return bResult;
}

BOOL CXTTrayIcon::SetIcon(UINT nIDResource)
{
    HICON hIcon = LoadModuleIcon(nIDResource);
    if (hIcon == nullptr) {
        std::fprintf(stderr, "CXTTrayIcon::SetIcon: no icon %u\n", nIDResource);
        return FALSE;
    }
    BOOL bResult = SetIcon(hIcon);
    // Taken over only after the call above, which destroys the previously owned icon and clears
    // the member. Set any earlier, the old handle would be lost without being destroyed.
    m_hOwnedIcon = hIcon;
    return bResult;
}

BOOL CXTTrayIcon::SetTooltipText(LPCTSTR lpszTipText)
{
    m_strTooltip = lpszTipText != nullptr ? lpszTipText : "";
    return !m_bShown || Notify(NIM_MODIFY, NIF_TIP, m_hIcon);
}

BOOL CXTTrayIcon::SetTooltipText(UINT nID)
{
    CString strText;
    if (!strText.LoadString(nID))
        return FALSE;
    return SetTooltipText(strText);
}

BOOL CXTTrayIcon::ShowBalloonTip(LPCTSTR lpszInfo, LPCTSTR lpszInfoTitle, DWORD dwInfoFlags, UINT uTimeout)
{
    if (!m_bShown)
        return FALSE;
    NOTIFYICONDATA data;
    // Sent without Notify, because the balloon's own fields have to be filled in between.
    FillData(data, NIF_INFO);
    CopyField(data.szInfo, lpszInfo);
    CopyField(data.szInfoTitle, lpszInfoTitle);
    data.dwInfoFlags = dwInfoFlags;
    // The argument is in seconds and the shell's field in milliseconds: 10 becomes 10000.
    data.uTimeout = uTimeout * 1000;
    return ::Shell_NotifyIcon(NIM_MODIFY, &data);
}

BOOL CXTTrayIcon::SetAnimationIcons(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == nullptr))
        return FALSE;
    // The new frames are gathered apart, so one missing icon leaves the present animation as it
    // was. A count of 0 succeeds and clears the frames.
    std::vector<HICON> icons;
    for (int i = 0; i < nIDCount; ++i) {
        HICON hIcon = LoadModuleIcon(lpIDArray[i]);
        if (hIcon == nullptr) {
            std::fprintf(stderr, "CXTTrayIcon::SetAnimationIcons: no icon %u\n", lpIDArray[i]);
            ReleaseIcons(icons);
            return FALSE;
        }
        icons.push_back(hIcon);
    }
    // The timer must stop and the resting icon return before the old frames are destroyed.
    StopAnimation();
    ReleaseIcons(m_animationIcons);
    m_animationIcons = std::move(icons);
    m_nAnimationFrame = 0;
    return TRUE;
}

BOOL CXTTrayIcon::StartAnimation(UINT uElapse)
{
    if (!m_bShown || m_animationIcons.empty() || uElapse == 0)
        return FALSE;
    m_nAnimationFrame = 0;
    if (SetTimer(kAnimationTimer, uElapse, nullptr) == 0)
        return FALSE;
    m_bAnimating = TRUE;
    // The first frame shows at once instead of after the first interval.
    Notify(NIM_MODIFY, NIF_ICON, m_animationIcons[0]);
    return TRUE;
}

void CXTTrayIcon::StopAnimation()
{
    if (!m_bAnimating)
        return;
    KillTimer(kAnimationTimer);
    m_bAnimating = FALSE;
    m_nAnimationFrame = 0;
    Notify(NIM_MODIFY, NIF_ICON, m_hIcon);
}

void CXTTrayIcon::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kAnimationTimer || !m_bAnimating) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // Three frames run 0, 1, 2, 0. The count is not zero here: StartAnimation refuses an empty
    // list, and SetAnimationIcons stops the animation before replacing it.
    m_nAnimationFrame = (m_nAnimationFrame + 1) % m_animationIcons.size();
    Notify(NIM_MODIFY, NIF_ICON, m_animationIcons[m_nAnimationFrame]);
}

BOOL CXTTrayIcon::SetNotificationWnd(CWnd* pNotifyWnd)
{
    if (pNotifyWnd != nullptr && !::IsWindow(pNotifyWnd->GetSafeHwnd()))
        return FALSE;
    // With no notify window, OnTrayNotification drops each event, the menu's included.
    m_hWndNotify = pNotifyWnd != nullptr ? pNotifyWnd->GetSafeHwnd() : nullptr;
    return TRUE;
}

CWnd* CXTTrayIcon::GetNotificationWnd() const
{
    return CWnd::FromHandle(m_hWndNotify);
}

BOOL CXTTrayIcon::SetCallbackMessage(UINT uCallbackMessage)
{
    if (uCallbackMessage == 0)
        return FALSE;
    m_uCallbackMessage = uCallbackMessage;
    return TRUE;
}

BOOL CXTTrayIcon::SetMenuDefaultItem(UINT uItem, bool bByPos)
{
    m_uDefMenuItemID = uItem;
    m_bDefMenuItemByPos = bByPos;
    return TRUE;
}

LRESULT CXTTrayIcon::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kShellCallback)
        return OnTrayNotification(wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CXTTrayIcon::OnTrayNotification(WPARAM wParam, LPARAM lParam)
{
    if (wParam != m_uID || !::IsWindow(m_hWndNotify))
        return 0;
    // wParam carries the icon's id and lParam the mouse message. A non-zero answer means the
    // notify window dealt with the event, and the menu handling below is skipped.
    if (::SendMessage(m_hWndNotify, m_uCallbackMessage, wParam, lParam) != 0)
        return 1;
    if (m_uMenuID == 0)
        return 0;
    switch (LOWORD(lParam)) {
    case WM_RBUTTONUP:
        TrackMenu();
        return 1;
    case WM_LBUTTONDBLCLK: {
        CMenu menu;
        if (!menu.LoadMenu(m_uMenuID) || menu.GetSubMenu(0) == nullptr)
            return 0;
        // By position, GetMenuItemID gives 0 for a separator and -1 for an item that opens a
        // submenu; neither is a command, so nothing is sent. Otherwise the double click sends the
        // same WM_COMMAND as choosing the item.
        UINT uItem = m_bDefMenuItemByPos
            ? ::GetMenuItemID(menu.GetSubMenu(0)->m_hMenu, static_cast<int>(m_uDefMenuItemID))
            : m_uDefMenuItemID;
        if (uItem == 0 || uItem == static_cast<UINT>(-1))
            return 0;
        ::SetForegroundWindow(m_hWndNotify);
        ::SendMessage(m_hWndNotify, WM_COMMAND, uItem, 0);
        return 1;
    }
    default:
        return 0;
    }
}

void CXTTrayIcon::TrackMenu()
{
    CMenu menu;
    if (!menu.LoadMenu(m_uMenuID)) {
        std::fprintf(stderr, "CXTTrayIcon::TrackMenu: no menu %u\n", m_uMenuID);
        return;
    }
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    // An id of 0 means no default item, but position 0 is the first item, hence the second half of
    // the test.
    if (m_uDefMenuItemID != 0 || m_bDefMenuItemByPos)
        pPopup->SetDefaultItem(m_uDefMenuItemID, m_bDefMenuItemByPos);
    POINT pt = {0, 0};
    ::GetCursorPos(&pt);
    // The owner comes forward, so that the menu closes when the user clicks elsewhere.
    ::SetForegroundWindow(m_hWndNotify);
    // The chosen command goes to the notify window. The empty message posted afterwards is the
    // customary step for notification-area menus; without it the next menu may close as soon as it
    // opens.
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pt.x, pt.y, CWnd::FromHandle(m_hWndNotify));
    ::PostMessage(m_hWndNotify, WM_NULL, 0, 0);
}

void CXTTrayIcon::OnDestroy()
{
    // Done while m_hWnd is still valid, since the shell knows the icon by window and id, and
    // Notify refuses to work without a window.
    RemoveIcon();
    CWnd::OnDestroy();
}
