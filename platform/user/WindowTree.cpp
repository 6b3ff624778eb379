#include "platform/user/WindowTree.h"

#include "platform/kernel/Error.h"
#include "platform/user/Backend.h"
#include "platform/user/Messages.h"
#include "platform/user/RemoteWindow.h"
#include "platform/user/WindowClassTable.h"
#include "platform/user/WindowTable.h"

#include <QImage>

#include <strings.h>

#include <algorithm>

namespace {

bool IsTopmost(const std::shared_ptr<CWindowRecord>& record)
{
    return (record->m_exStyle & WS_EX_TOPMOST) != 0;
}

CWindowRecord* ParentOrRoot(HWND hwnd)
{
    if (hwnd == nullptr)
        return ZulDesktopRecord();
    if (hwnd == HWND_MESSAGE)
        return ZulMessageRootRecord();
    auto record = ZulFindWindowRecord(hwnd);
    return record.get();
}

bool Matches(const CWindowRecord* record, LPCTSTR cls, LPCTSTR title)
{
    if (!record->m_alive || record->m_destroying)
        return false;
    if (cls != nullptr) {
        if (IS_INTRESOURCE(cls)) {
            if (record->m_class->m_atom != static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(cls)))
                return false;
        } else if (strcasecmp(record->m_class->m_name.c_str(), cls) != 0) {
            return false;
        }
    }
    return title == nullptr || record->m_text == title;
}

BOOL EnumList(const std::vector<HWND>& windows, WNDENUMPROC proc, LPARAM lParam)
{
    for (HWND hwnd : windows) {
        if (IsWindow(hwnd) && !proc(hwnd, lParam))
            return FALSE;
    }
    return TRUE;
}

void CollectDescendants(const CWindowRecord* record, std::vector<HWND>& out)
{
    for (auto& child : record->m_children) {
        if (!child->m_alive)
            continue;
        out.push_back(child->m_hwnd);
        CollectDescendants(child.get(), out);
    }
}

void InsertChild(CWindowRecord* parent, const std::shared_ptr<CWindowRecord>& child, HWND insertAfter)
{
    auto& list = parent->m_children;
    child->m_parent = parent;
    bool topLevel = parent->m_root;
    if (insertAfter == HWND_TOPMOST) {
        if (topLevel)
            child->m_exStyle |= WS_EX_TOPMOST;
        insertAfter = HWND_TOP;
    } else if (insertAfter == HWND_NOTOPMOST) {
        child->m_exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        insertAfter = HWND_TOP;
    }
    auto bandStart = list.begin();
    auto bandEnd = list.end();
    if (topLevel) {
        auto firstPlain = std::find_if(list.begin(), list.end(), [](auto& r) { return !IsTopmost(r); });
        if (IsTopmost(child))
            bandEnd = firstPlain;
        else
            bandStart = firstPlain;
    }
    if (insertAfter == HWND_TOP) {
        list.insert(bandStart, child);
        return;
    }
    if (insertAfter != HWND_BOTTOM) {
        auto it = std::find_if(bandStart, bandEnd, [&](auto& r) { return r->m_hwnd == insertAfter; });
        if (it != bandEnd) {
            list.insert(it + 1, child);
            return;
        }
        auto anywhere = std::find_if(list.begin(), list.end(), [&](auto& r) { return r->m_hwnd == insertAfter; });
        if (anywhere != list.end() && anywhere < bandStart) {
            list.insert(bandStart, child);
            return;
        }
    }
    list.insert(bandEnd, child);
}

// Win32 keeps an owned window above its owner, as the window manager keeps a
// transient window above its parent: an owner that moves up takes its owned
// windows of the same band along, or the point the user clicks on one of them
// would be taken by the owner beneath.
void KeepOwnedAbove(CWindowRecord* root, const std::shared_ptr<CWindowRecord>& owner)
{
    auto& list = root->m_children;
    auto below = std::find(list.begin(), list.end(), owner);
    if (below == list.end())
        return;
    std::vector<std::shared_ptr<CWindowRecord>> owned;
    for (auto it = below + 1; it != list.end();) {
        if ((*it)->m_owner == owner->m_hwnd && IsTopmost(*it) == IsTopmost(owner)) {
            owned.push_back(*it);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    if (owned.empty())
        return;
    list.insert(std::find(list.begin(), list.end(), owner), owned.begin(), owned.end());
    for (auto& record : owned)
        KeepOwnedAbove(root, record);
}

} // namespace

void ZulLinkWindow(CWindowRecord* parent, const std::shared_ptr<CWindowRecord>& child, HWND insertAfter)
{
    InsertChild(parent, child, insertAfter);
    if (parent->m_root)
        KeepOwnedAbove(parent, child);
    ZulNotePaintChange();
}

std::shared_ptr<CWindowRecord> ZulUnlinkWindow(CWindowRecord* child)
{
    CWindowRecord* parent = child->m_parent;
    if (parent == nullptr)
        return nullptr;
    auto& list = parent->m_children;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return r.get() == child; });
    if (it == list.end())
        return nullptr;
    std::shared_ptr<CWindowRecord> keep = *it;
    list.erase(it);
    return keep;
}

bool ZulIsDescendant(const CWindowRecord* ancestor, const CWindowRecord* record)
{
    for (const CWindowRecord* r = record; r != nullptr; r = r->m_parent)
        if (r == ancestor)
            return true;
    return false;
}

bool ZulIsShown(const CWindowRecord* record)
{
    for (const CWindowRecord* r = record; r != nullptr && !r->m_root; r = r->m_parent)
        if ((r->m_style & WS_VISIBLE) == 0)
            return false;
    return true;
}

std::vector<std::shared_ptr<CWindowRecord>> ZulChildrenOf(HWND hwnd)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    auto record = ZulFindWindowRecord(hwnd);
    std::vector<std::shared_ptr<CWindowRecord>> children;
    if (record == nullptr)
        return children;
    for (auto& child : record->m_children)
        if (child->m_alive)
            children.push_back(child);
    return children;
}

HWND GetDesktopWindow()
{
    return ZulDesktopRecord()->m_hwnd;
}

HWND GetParent(HWND hWnd)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (record->IsChildStyle())
        return record->m_parent != nullptr && !record->m_parent->m_root ? record->m_parent->m_hwnd : nullptr;
    if ((record->m_style & WS_POPUP) != 0)
        return record->m_owner;
    return nullptr;
}

HWND SetParent(HWND hWndChild, HWND hWndNewParent)
{
    auto record = ZulCheckWindow(hWndChild);
    if (record == nullptr || record->m_root)
        return nullptr;
    CWindowRecord* newParent = ParentOrRoot(hWndNewParent);
    if (newParent == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    HWND oldParent;
    bool wasShown;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        if (ZulIsDescendant(record.get(), newParent)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        oldParent = record->m_parent != nullptr ? record->m_parent->m_hwnd : nullptr;
        wasShown = (record->m_style & WS_VISIBLE) != 0;
    }
    if (wasShown)
        ShowWindow(hWndChild, SW_HIDE);
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        bool wasTopLevel = record->m_parent == ZulDesktopRecord();
        auto keep = ZulUnlinkWindow(record.get());
        ZulLinkWindow(newParent, keep, HWND_TOP);
        bool isTopLevel = newParent == ZulDesktopRecord();
        if (isTopLevel != wasTopLevel)
            ZulSizeBackingImage(record.get());
        if (!isTopLevel)
            ZulDropBackingImage(record.get());
    }
    if (wasShown)
        ShowWindow(hWndChild, SW_SHOWNA);
    if (oldParent == ZulDesktopRecord()->m_hwnd)
        return GetDesktopWindow();
    return oldParent;
}

HWND GetWindow(HWND hWnd, UINT uCmd)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (uCmd == GW_OWNER)
        return record->IsChildStyle() ? nullptr : record->m_owner;
    if (uCmd == GW_CHILD)
        return record->m_children.empty() ? nullptr : record->m_children.front()->m_hwnd;
    if (uCmd == GW_ENABLEDPOPUP) {
        for (auto& top : ZulDesktopRecord()->m_children)
            if (top->m_owner == hWnd && (top->m_style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE)
                return top->m_hwnd;
        return nullptr;
    }
    if (record->m_parent == nullptr)
        return nullptr;
    auto& list = record->m_parent->m_children;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return r.get() == record.get(); });
    switch (uCmd) {
    case GW_HWNDFIRST:
        return list.front()->m_hwnd;
    case GW_HWNDLAST:
        return list.back()->m_hwnd;
    case GW_HWNDNEXT:
        return it + 1 != list.end() ? (*(it + 1))->m_hwnd : nullptr;
    case GW_HWNDPREV:
        return it != list.begin() ? (*(it - 1))->m_hwnd : nullptr;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd)
{
    if (hWnd == nullptr)
        hWnd = GetDesktopWindow();
    return GetWindow(hWnd, GW_CHILD);
}

HWND GetAncestor(HWND hwnd, UINT gaFlags)
{
    auto record = ZulCheckWindow(hwnd);
    if (record == nullptr || record->m_root)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    switch (gaFlags) {
    case GA_PARENT:
        return record->m_parent != nullptr ? record->m_parent->m_hwnd : nullptr;
    case GA_ROOT:
        return record->TopLevel()->m_hwnd;
    case GA_ROOTOWNER: {
        CWindowRecord* top = record->TopLevel();
        while (top->m_owner != nullptr) {
            auto owner = ZulFindWindowRecord(top->m_owner);
            if (owner == nullptr)
                break;
            top = owner->TopLevel();
        }
        return top->m_hwnd;
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    auto record = ZulCheckWindow(hDlg);
    if (record == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    for (auto& child : record->m_children)
        if (child->m_alive && static_cast<int>(child->m_id) == nIDDlgItem)
            return child->m_hwnd;
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return record->IsChildStyle() ? static_cast<int>(record->m_id) : 0;
}

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    auto parent = ZulFindWindowRecord(hWndParent);
    auto record = ZulFindWindowRecord(hWnd);
    if (parent == nullptr || record == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    for (const CWindowRecord* r = record.get(); r->IsChildStyle() && r->m_parent != nullptr; r = r->m_parent)
        if (r->m_parent == parent.get())
            return TRUE;
    return FALSE;
}

BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    if (lpEnumFunc == nullptr)
        return FALSE;
    std::vector<HWND> windows;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        for (auto& top : ZulDesktopRecord()->m_children)
            if (top->m_alive)
                windows.push_back(top->m_hwnd);
    }
    return EnumList(windows, lpEnumFunc, lParam);
}

BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    if (lpEnumFunc == nullptr)
        return FALSE;
    std::vector<HWND> windows;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        CWindowRecord* parent = ParentOrRoot(hWndParent);
        if (parent == nullptr)
            return FALSE;
        CollectDescendants(parent, windows);
    }
    return EnumList(windows, lpEnumFunc, lParam);
}

BOOL EnumThreadWindows(DWORD dwThreadId, WNDENUMPROC lpfn, LPARAM lParam)
{
    if (lpfn == nullptr)
        return FALSE;
    std::vector<HWND> windows;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        for (auto& top : ZulDesktopRecord()->m_children)
            if (top->m_alive && top->m_threadId == dwThreadId)
                windows.push_back(top->m_hwnd);
    }
    if (windows.empty())
        return FALSE;
    return EnumList(windows, lpfn, lParam);
}

HWND FindWindowEx(HWND hWndParent, HWND hWndChildAfter, LPCTSTR lpszClass, LPCTSTR lpszWindow)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    CWindowRecord* parent = ParentOrRoot(hWndParent);
    if (parent == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    bool started = hWndChildAfter == nullptr;
    for (auto& child : parent->m_children) {
        if (!started) {
            started = child->m_hwnd == hWndChildAfter;
            continue;
        }
        if (Matches(child.get(), lpszClass, lpszWindow))
            return child->m_hwnd;
    }
    return nullptr;
}

HWND FindWindow(LPCTSTR lpClassName, LPCTSTR lpWindowName)
{
    HWND hwnd = FindWindowEx(nullptr, nullptr, lpClassName, lpWindowName);
    if (hwnd == nullptr && lpClassName != nullptr && !IS_INTRESOURCE(lpClassName))
        hwnd = ZulFindRemoteWindow(lpClassName, lpWindowName);
    return hwnd;
}

void ZulStackSurfaces()
{
    CBackend* backend = ZulBackend();
    if (backend == nullptr)
        return;
    std::vector<HWND> topFirst;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        for (auto& top : ZulDesktopRecord()->m_children)
            if (top->m_alive)
                topFirst.push_back(top->m_hwnd);
    }
    backend->StackSurfaces(topFirst);
}
