#include "platform/mfc/WndClass.h"

#include "platform/core/String.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/Wnd.h"

#include <map>
#include <mutex>
#include <string>

namespace {

std::mutex g_classMutex;

// Registered names, kept for the life of the process as Win32 keeps classes.
std::map<std::string, std::string>& Registered()
{
    static std::map<std::string, std::string> names;
    return names;
}

LPCTSTR RegisterOnce(const std::string& name, UINT style, HCURSOR hCursor, HBRUSH hbr, HICON hIcon)
{
    std::lock_guard<std::mutex> lock(g_classMutex);
    auto& names = Registered();
    auto it = names.find(name);
    if (it != names.end())
        return it->second.c_str();
    WNDCLASS wc = {};
    wc.style = style;
    wc.lpfnWndProc = &CWnd::AfxWndProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = hCursor;
    wc.hbrBackground = hbr;
    wc.hIcon = hIcon;
    wc.lpszClassName = name.c_str();
    WNDCLASS existing = {};
    if (!::GetClassInfo(wc.hInstance, name.c_str(), &existing) && ::RegisterClass(&wc) == 0)
        return nullptr;
    return names.emplace(name, name).first->second.c_str();
}

} // namespace

LPCTSTR AFXAPI AfxDefaultWndClass()
{
    return RegisterOnce("AfxWnd", CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
}

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    CString name;
    name.Format("Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()), nClassStyle,
        static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    return RegisterOnce(static_cast<LPCTSTR>(name), nClassStyle, hCursor, hbrBackground, hIcon);
}
