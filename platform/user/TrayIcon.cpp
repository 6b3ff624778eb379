#include "platform/user/TrayIcon.h"

#include "platform/core/String.h"
#include "platform/user/Backend.h"
#include "platform/user/InputRouter.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

std::mutex& TrayLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<CTrayIconRecord>& TrayIcons()
{
    static std::vector<CTrayIconRecord> icons;
    return icons;
}

std::vector<CTrayIconRecord>::iterator FindIcon(HWND hWnd, UINT uID)
{
    auto& icons = TrayIcons();
    return std::find_if(icons.begin(), icons.end(),
        [&](const CTrayIconRecord& icon) { return icon.hWnd == hWnd && icon.uID == uID; });
}

// A fixed field may lack its terminator: read no further than the field, and
// keep only whole characters of what fits.
template <size_t N> std::string FieldText(const CHAR (&field)[N])
{
    CString text(field, static_cast<int>(strnlen(field, N)));
    return static_cast<LPCTSTR>(Utf8LeftBytes(text, static_cast<int>(N) - 1));
}

CBackendTrayIcon Shown(const CTrayIconRecord& icon)
{
    return CBackendTrayIcon{icon.hWnd, icon.uID, icon.hIcon, icon.strTip, icon.bHidden};
}

// Takes what uFlags names from DATA into ICON; TRUE when a balloon was asked for.
bool Apply(CTrayIconRecord& icon, const NOTIFYICONDATA& data)
{
    if ((data.uFlags & NIF_MESSAGE) != 0)
        icon.uCallbackMessage = data.uCallbackMessage;
    if ((data.uFlags & NIF_ICON) != 0)
        icon.hIcon = data.hIcon;
    if ((data.uFlags & NIF_TIP) != 0)
        icon.strTip = FieldText(data.szTip);
    if ((data.uFlags & NIF_STATE) != 0 && (data.dwStateMask & NIS_HIDDEN) != 0)
        icon.bHidden = (data.dwState & NIS_HIDDEN) != 0;
    if ((data.uFlags & NIF_INFO) == 0)
        return false;
    icon.strInfo = FieldText(data.szInfo);
    icon.strInfoTitle = FieldText(data.szInfoTitle);
    icon.dwInfoFlags = data.dwInfoFlags;
    return true;
}

// The shell keeps a balloon between 10 and 30 seconds whatever is asked.
UINT BalloonTimeout(UINT uTimeout)
{
    return std::clamp<UINT>(uTimeout, 10000, 30000);
}

} // namespace

BOOL Shell_NotifyIcon(DWORD dwMessage, PNOTIFYICONDATA lpData)
{
    if (lpData == nullptr || lpData->cbSize < sizeof(NOTIFYICONDATA)) {
        std::fprintf(stderr, "Shell_NotifyIcon: no icon data, or data too small\n");
        return FALSE;
    }
    CBackend* backend = ZulBackend();
    CTrayIconRecord shown;
    bool bBalloon = false;
    {
        std::lock_guard<std::mutex> lock(TrayLock());
        auto it = FindIcon(lpData->hWnd, lpData->uID);
        switch (dwMessage) {
        case NIM_ADD:
            if (it != TrayIcons().end() || !IsWindow(lpData->hWnd)) {
                std::fprintf(stderr, "Shell_NotifyIcon: NIM_ADD of an icon that exists or has no window\n");
                return FALSE;
            }
            TrayIcons().push_back(CTrayIconRecord{});
            it = TrayIcons().end() - 1;
            it->hWnd = lpData->hWnd;
            it->uID = lpData->uID;
            bBalloon = Apply(*it, *lpData);
            break;
        case NIM_MODIFY:
            if (it == TrayIcons().end())
                return FALSE;
            bBalloon = Apply(*it, *lpData);
            break;
        case NIM_DELETE:
            if (it == TrayIcons().end())
                return FALSE;
            TrayIcons().erase(it);
            if (backend != nullptr)
                backend->RemoveTrayIcon(lpData->hWnd, lpData->uID);
            return TRUE;
        case NIM_SETVERSION:
            if (it == TrayIcons().end() || lpData->uVersion > NOTIFYICON_VERSION_4)
                return FALSE;
            it->uVersion = lpData->uVersion;
            return TRUE;
        case NIM_SETFOCUS:
            return it != TrayIcons().end();
        default:
            std::fprintf(stderr, "Shell_NotifyIcon: unknown message %u\n", dwMessage);
            return FALSE;
        }
        shown = *it;
    }
    if (backend != nullptr) {
        backend->SetTrayIcon(Shown(shown));
        if (bBalloon)
            backend->ShowTrayBalloon(shown.hWnd, shown.uID, shown.strInfoTitle, shown.strInfo, shown.dwInfoFlags,
                BalloonTimeout(lpData->uTimeout));
    }
    return TRUE;
}

HRESULT Shell_NotifyIconGetRect(const NOTIFYICONIDENTIFIER* identifier, RECT* iconLocation)
{
    if (identifier == nullptr || iconLocation == nullptr || identifier->cbSize < sizeof(NOTIFYICONIDENTIFIER))
        return E_INVALIDARG;
    {
        std::lock_guard<std::mutex> lock(TrayLock());
        auto it = FindIcon(identifier->hWnd, identifier->uID);
        if (it == TrayIcons().end() || it->bHidden)
            return E_FAIL;
    }
    CBackend* backend = ZulBackend();
    RECT rect = {};
    if (backend == nullptr || !backend->TrayIconRect(identifier->hWnd, identifier->uID, rect))
        return E_FAIL;
    *iconLocation = rect;
    return S_OK;
}

std::vector<CTrayIconRecord> ZulTrayIcons()
{
    std::lock_guard<std::mutex> lock(TrayLock());
    return TrayIcons();
}

BOOL ZulTrayIconEvent(HWND hWnd, UINT uID, UINT message)
{
    CTrayIconRecord icon;
    {
        std::lock_guard<std::mutex> lock(TrayLock());
        auto it = FindIcon(hWnd, uID);
        if (it == TrayIcons().end() || it->bHidden)
            return FALSE;
        icon = *it;
    }
    // The window went without taking its icon: the icon goes at the first touch.
    if (!IsWindow(hWnd)) {
        NOTIFYICONDATA data = {};
        data.cbSize = sizeof(data);
        data.hWnd = hWnd;
        data.uID = uID;
        Shell_NotifyIcon(NIM_DELETE, &data);
        return FALSE;
    }
    if (icon.uCallbackMessage == 0)
        return TRUE;
    if (icon.uVersion >= NOTIFYICON_VERSION_4) {
        POINT pt = CInputRouter::CursorPos();
        return PostMessage(hWnd, icon.uCallbackMessage, MAKEWPARAM(pt.x, pt.y), MAKELPARAM(message, uID));
    }
    return PostMessage(hWnd, icon.uCallbackMessage, uID, message);
}
