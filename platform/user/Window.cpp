/*
 * Creates, destroys and subclasses windows and stores their styles, extra bytes and properties,
 * following user32's behaviour. A window is a shared CWindowRecord, and ZulWindowMutex guards its
 * fields while they change. The functions take that lock for short stretches and let it go before
 * they send messages, since a window procedure can call back into this code or destroy the window.
 * CreateWindowEx links the record into the tree before the first message. DestroyWindow runs in
 * two passes, WM_DESTROY from the top down and then WM_NCDESTROY from the bottom up, after which
 * the record leaves the table.
 */
#include "platform/user/Window.h"

#include "platform/gdi/SurfaceDC.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"
#include "platform/user/Backend.h"
#include "platform/user/CreateHook.h"
#include "platform/user/Menu.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/WindowClassTable.h"
#include "platform/user/WindowSystem.h"
#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

#include <QImage>
#include <QRegion>

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Where Windows puts overlapped windows that ask for a default place and size.
const int kDefaultX = 26;
const int kDefaultY = 26;

// WS_OVERLAPPED is 0 and cannot be tested as a bit, so a window counts as overlapped when it is
// neither a child nor a popup.
bool IsOverlapped(DWORD style)
{
    return (style & (WS_CHILD | WS_POPUP)) == 0;
}

// Replaces CW_USEDEFAULT in place and picks the command for the first ShowWindow. Only x and cx
// are tested for the marker; y and cy follow them. Child and popup windows get zeros, while
// overlapped ones get a fixed corner and three quarters of the work area, so 1920 by 1080 gives
// 1440 by 810.
void ApplyDefaults(DWORD style, int& x, int& y, int& cx, int& cy, int& showCmd)
{
    showCmd = SW_SHOW;
    if (!IsOverlapped(style)) {
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (cx == CW_USEDEFAULT)
            cx = cy = 0;
        return;
    }
    // This size stands when there is no backend or the backend lists no monitors.
    SIZE screen = {1920, 1080};
    if (CBackend* backend = ZulBackend()) {
        auto monitors = backend->Monitors();
        auto primary = std::find_if(monitors.begin(), monitors.end(), [](auto& m) { return m.primary; });
        // With no monitor marked primary the first one serves. For an empty list begin() equals
        // end(), so the next test still fails and the fallback size is kept.
        if (primary == monitors.end())
            primary = monitors.begin();
        if (primary != monitors.end()) {
            screen.cx = primary->rcWork.right - primary->rcWork.left;
            screen.cy = primary->rcWork.bottom - primary->rcWork.top;
        }
    }
    if (x == CW_USEDEFAULT) {
        // When x is the default, y may carry a show command, as in Win32: y = 3 yields
        // SW_SHOWMAXIMIZED. Zero is left out because it would mean SW_HIDE. This has to be read
        // before y is overwritten below.
        if (y != CW_USEDEFAULT && y != 0)
            showCmd = y;
        x = kDefaultX;
        y = kDefaultY;
    }
    if (cx == CW_USEDEFAULT) {
        cx = screen.cx * 3 / 4;
        cy = screen.cy * 3 / 4;
    }
}

// Sends WM_PARENTNOTIFY up the chain of parents when a child is created or destroyed. The handles
// are gathered under the lock and the messages go out after it is released, so handlers may change
// the tree without upsetting the walk.
void NotifyParents(CWindowRecord* record, UINT event)
{
    if (!record->IsChildStyle() || (record->m_exStyle & WS_EX_NOPARENTNOTIFY) != 0)
        return;
    HWND hwnd = record->m_hwnd;
    // The event goes in the low word and the child's id in the high word, so an id is cut to 16
    // bits.
    WPARAM wParam = MAKEWPARAM(event, static_cast<WORD>(record->m_id));
    std::vector<HWND> parents;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        // The climb goes on while the current window is itself a child, so the top-level window is
        // the last to be told and the root is left out.
        for (CWindowRecord* r = record; r->IsChildStyle() && r->m_parent != nullptr && !r->m_parent->m_root;
             r = r->m_parent) {
            parents.push_back(r->m_parent->m_hwnd);
            // Tested after the push: a parent with this style still hears of the event, but its
            // own parents do not.
            if ((r->m_parent->m_exStyle & WS_EX_NOPARENTNOTIFY) != 0)
                break;
        }
    }
    for (HWND parent : parents)
        SendMessage(parent, WM_PARENTNOTIFY, wParam, reinterpret_cast<LPARAM>(hwnd));
}

// Frees a window whose creation failed or which is being destroyed:
// children first, then the window, each with WM_NCDESTROY as its last message.
// As in Win32 the window is still valid in that handler (its data and
// properties can be read there) and its handle dies once the handler returns.
void FreeWindow(const std::shared_ptr<CWindowRecord>& record)
{
    for (auto& child : ZulChildrenOf(record->m_hwnd))
        FreeWindow(child);
    HWND hwnd = record->m_hwnd;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        // The flag goes up before WM_NCDESTROY is sent, so a nested call for the same window, made
        // from inside that handler, returns here instead of sending the message twice.
        if (!record->m_alive || record->m_lastMessageSent)
            return;
        record->m_lastMessageSent = true;
    }
    ZulCallRecord(record, WM_NCDESTROY, 0, 0);
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        record->m_alive = false;
        ZulReleaseInputState(record.get());
        // The field is emptied before the DC is deleted, so nothing reached from the deletion
        // finds the old handle in the record.
        if (record->m_spareDC != nullptr)
            ZulDeleteSurfaceDC(std::exchange(record->m_spareDC, nullptr));
    }
    ZulKillTimersOf(hwnd);
    if (CThreadQueue* queue = ZulQueueOfThread(record->m_threadId, false))
        queue->DropMessagesFor(hwnd);
    bool topLevel;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        // Worked out before the unlink, because it depends on m_parent and the answer is needed
        // once the lock is gone.
        topLevel = record->m_parent != nullptr && record->m_parent == ZulDesktopRecord();
        // Balances the increment in CreateWindowEx, where the count of windows per class is kept.
        if (record->m_class != nullptr)
            --record->m_class->m_windows;
        ZulUnlinkWindow(record.get());
        // Before its surface goes, with the pixels it may have lent.
        ZulDropBackingImage(record.get());
        record->m_props.clear();
        record->m_update = std::make_unique<QRegion>();
    }
    // CreateWindowEx makes surfaces just for windows directly under the desktop, so the same test
    // decides here.
    if (topLevel) {
        if (CBackend* backend = ZulBackend())
            backend->DestroySurface(hwnd);
    }
    ZulRemoveWindowRecord(hwnd);
}

// Sends WM_DESTROY to a window and then to its descendants, parent first, the reverse of
// FreeWindow's order. While it runs the windows still exist, so a parent's handler can still read
// its children.
void SendDestroy(const std::shared_ptr<CWindowRecord>& record)
{
    if (!record->IsAlive())
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        record->m_destroying = true;
    }
    // Capture is given up before WM_DESTROY, so the handler does not run with the mouse still
    // bound to a dying window.
    if (GetCapture() == record->m_hwnd)
        ReleaseCapture();
    SendMessage(record->m_hwnd, WM_DESTROY, 0, 0);
    // The children are listed after the window's own handler has run, so those it destroyed itself
    // are not visited. One that dies later, in a sibling's handler, is caught by the IsAlive test
    // at the top.
    for (auto& child : ZulChildrenOf(record->m_hwnd)) {
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            // Marks the child first, so a DestroyWindow call on it from a handler returns TRUE at
            // once and this pass stays in charge.
            child->m_destroying = true;
        }
        SendDestroy(child);
    }
}

} // namespace

LRESULT ZulCallRecord(const std::shared_ptr<CWindowRecord>& record, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ZulCallRecord(record.get(), msg, wParam, lParam);
}

// Calls the window's current procedure directly on the calling thread, without going through
// SendMessage. FreeWindow uses it for WM_NCDESTROY. A record without a procedure answers 0.
LRESULT ZulCallRecord(CWindowRecord* record, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC proc = record->WndProc();
    return proc == nullptr ? 0 : proc(record->m_hwnd, msg, wParam, lParam);
}

// Builds the record, links it, then sends WM_GETMINMAXINFO where a frame calls for it,
// WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE, in that order; windows that are not overlapped then
// get WM_SIZE and WM_MOVE. Parents are told next, and the window is shown last. Handlers may
// destroy the window on the way, so the local shared_ptr keeps the record readable and IsAlive or
// IsWindow is asked before going on.
HWND CreateWindowEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int x, int y,
    int cx, int cy, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam)
{
    ZulEnsureWindowSystem();
    // The thread's queue exists from its first window on, so posts to it land.
    ZulCurrentQueue();
    auto cls = ZulFindWindowClass(lpClassName);
    if (cls == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    CWindowRecord* parent = nullptr;
    HWND owner = nullptr;
    bool messageOnly = hWndParent == HWND_MESSAGE;
    if (messageOnly) {
        parent = ZulMessageRootRecord();
        // Without WS_CHILD the tests further down do not treat a message-only window as a child,
        // although it hangs below a root of its own.
        dwStyle &= ~static_cast<DWORD>(WS_CHILD);
    } else if (hWndParent != nullptr) {
        auto parentRecord = ZulCheckWindow(hWndParent);
        if (parentRecord == nullptr)
            return nullptr;
        // For a child hWndParent is the parent. For other windows it names the owner, which is
        // raised to its top-level window: passing a button inside a dialog makes the dialog the
        // owner.
        if ((dwStyle & WS_CHILD) != 0) {
            parent = parentRecord.get();
        } else {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            owner = parentRecord->TopLevel()->m_hwnd;
        }
    } else if ((dwStyle & WS_CHILD) != 0) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    if (parent == nullptr)
        parent = ZulDesktopRecord();

    int showCmd = SW_SHOW;
    ApplyDefaults(dwStyle, x, y, cx, cy, showCmd);
    // WS_CAPTION contains WS_DLGFRAME, so each overlapped window also meets the next test and
    // gains WS_EX_WINDOWEDGE. Swapping the two statements would lose that.
    if (IsOverlapped(dwStyle))
        dwStyle |= WS_CLIPSIBLINGS | WS_CAPTION;
    if ((dwStyle & (WS_DLGFRAME | WS_THICKFRAME)) != 0 || (dwExStyle & WS_EX_DLGMODALFRAME) != 0)
        dwExStyle |= WS_EX_WINDOWEDGE;

    std::shared_ptr<CWindowRecord> record = ZulNewWindowRecord(GetCurrentThreadId());
    HWND hwnd = record->m_hwnd;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        record->m_class = cls;
        ++cls->m_windows;
        record->m_wndProc = cls->m_wndProc;
        // The visible, minimized and maximized bits are held back so that the window is hidden
        // while its creation messages run. The local dwStyle keeps them for the ShowWindow calls
        // at the end.
        record->m_style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
        record->m_exStyle = dwExStyle;
        record->m_hInstance = hInstance;
        // One field with two meanings: a control id for a child, a menu handle for other windows.
        // DestroyWindow relies on this when it looks for a menu to destroy.
        record->m_id = reinterpret_cast<LONG_PTR>(hMenu);
        record->m_owner = owner;
        record->m_messageOnly = messageOnly;
        record->m_extra.assign(static_cast<size_t>(cls->m_cbWndExtra), 0);
        record->m_needSize = IsOverlapped(dwStyle);
        // A new child goes below its siblings, so that creation order is the
        // order a dialog tabs through; a new top-level window goes on top.
        HWND place = (dwStyle & WS_CHILD) != 0 ? HWND_BOTTOM
            : (dwExStyle & WS_EX_TOPMOST) != 0 ? HWND_TOPMOST : HWND_TOP;
        ZulLinkWindow(parent, record, place);
    }
    // Runs when the handle, procedure and place in the tree are set but no message has been sent,
    // so a procedure that the hook installs sees even the first one.
    ZulCallCreateHook(hwnd);

    if ((dwStyle & WS_THICKFRAME) != 0 || (dwStyle & (WS_POPUP | WS_CHILD)) == 0) {
        MINMAXINFO info = {};
        // The defaults are filled in first, so a handler that ignores the message leaves usable
        // limits.
        ZulDefaultMinMax(record.get(), &info);
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // The minimum is applied first and the maximum last, so the maximum wins if the two
        // conflict. With limits of 120 and 1000, a width of 50 becomes 120 and 2000 becomes 1000.
        cx = std::min<int>(std::max<int>(cx, info.ptMinTrackSize.x), info.ptMaxTrackSize.x);
        cy = std::min<int>(std::max<int>(cy, info.ptMinTrackSize.y), info.ptMaxTrackSize.y);
    }
    // A negative size would turn the rectangles below inside out.
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        record->m_rcWindow = {x, y, x + cx, y + cy};
        record->m_rcNormal = record->m_rcWindow;
        // The client rectangle is kept relative to the window's corner. Until WM_NCCALCSIZE is
        // answered it covers the whole window.
        record->m_rcClient = {0, 0, cx, cy};
    }
    if (parent == ZulDesktopRecord()) {
        ZulSizeBackingImage(record.get());
        if (CBackend* backend = ZulBackend())
            backend->CreateSurface(hwnd, record->ScreenRect());
    }

    // Filled by position, and the structure has cy before cx and y before x. The parent shown to
    // the handler is the owner if there is one, otherwise the real parent, and null where that is
    // a root.
    CREATESTRUCT cs = {lpParam, hInstance, hMenu, owner != nullptr ? owner : (parent->m_root ? nullptr : parent->m_hwnd),
        cy, cx, y, x, static_cast<LONG>(dwStyle), lpWindowName, lpClassName, dwExStyle};
    // A zero answer to WM_NCCREATE ends creation through FreeWindow alone, so the window gets
    // WM_NCDESTROY but no WM_DESTROY. A failed WM_CREATE below takes the full DestroyWindow route
    // instead.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (record->IsAlive())
            FreeWindow(record);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (!record->IsAlive())
        return nullptr;
    RECT rc = {x, y, x + cx, y + cy};
    // With FALSE the message carries one RECT: the window's rectangle goes in and the client area
    // comes back in the same coordinates.
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        // Turns the answer into offsets from the window's corner. For a window at 100, 50 and a
        // client corner at 104, 76 the stored corner is 4, 26. The max calls stop an oversized
        // frame from giving a negative width or height.
        record->m_rcClient = {rc.left - x, rc.top - y, std::max<LONG>(rc.right, rc.left) - x,
            std::max<LONG>(rc.bottom, rc.top) - y};
    }
    // Just -1 refuses the window; 0 and other values let it live.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (record->IsAlive())
            DestroyWindow(hwnd);
        return nullptr;
    }
    if (!record->IsAlive())
        return nullptr;
    if (!IsOverlapped(dwStyle)) {
        RECT client;
        GetClientRect(hwnd, &client);
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        RECT window = record->m_rcWindow;
        RECT clientOffset = record->m_rcClient;
        // WM_MOVE reports the client corner in the parent's coordinates, hence the window position
        // plus the client offset.
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(window.left + clientOffset.left, window.top + clientOffset.top));
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        record->m_needSize = false;
    }
    NotifyParents(record.get(), WM_CREATE);
    if (!IsWindow(hwnd))
        return nullptr;
    // The state bits held back earlier take effect here. WS_MINIMIZE is tested before WS_MAXIMIZE,
    // and the command taken from y reaches ShowWindow only for a visible window that is not a
    // child and has neither bit.
    if ((dwStyle & WS_MINIMIZE) != 0)
        ShowWindow(hwnd, (dwStyle & WS_VISIBLE) != 0 ? SW_SHOWMINIMIZED : SW_MINIMIZE);
    else if ((dwStyle & WS_MAXIMIZE) != 0 && (dwStyle & WS_VISIBLE) != 0)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if ((dwStyle & WS_VISIBLE) != 0)
        ShowWindow(hwnd, (dwStyle & WS_CHILD) != 0 ? SW_SHOW : showCmd);
    return IsWindow(hwnd) ? hwnd : nullptr;
}

// Notifies parents, hides the window, destroys the windows it owns, passes activation on, and then
// runs the WM_DESTROY and WM_NCDESTROY passes. The thread that created the window is the one
// allowed to call it, and a root cannot be destroyed.
BOOL DestroyWindow(HWND hWnd)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || record->m_root)
        return FALSE;
    if (record->m_threadId != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        // A handler that calls DestroyWindow on a window already going down gets TRUE, and the
        // outer call finishes the work.
        if (record->m_destroying)
            return TRUE;
        record->m_destroying = true;
    }
    NotifyParents(record.get(), WM_DESTROY);
    // The style bit is tested as well, because a window inside a hidden parent is not visible yet
    // still carries WS_VISIBLE.
    if (IsWindowVisible(hWnd) || (record->m_style & WS_VISIBLE) != 0)
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
            SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    if (!record->IsChildStyle()) {
        // Handles are copied out under the lock, since destroying an owned window changes the
        // desktop's child list.
        std::vector<HWND> owned;
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            for (auto& top : ZulDesktopRecord()->m_children)
                if (top->m_owner == hWnd && top->m_alive)
                    owned.push_back(top->m_hwnd);
        }
        for (HWND hwndOwned : owned) {
            auto ownedRecord = ZulFindWindowRecord(hwndOwned);
            // Destroying one owned window may already have taken another with it.
            if (ownedRecord == nullptr)
                continue;
            if (ownedRecord->m_threadId == GetCurrentThreadId()) {
                DestroyWindow(hwndOwned);
            } else {
                // A window of another thread cannot be destroyed from here, so it is cut loose
                // from its owner and lives on.
                std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
                ownedRecord->m_owner = nullptr;
            }
        }
        ZulActivateOtherWindow(record.get());
    }
    SendDestroy(record);
    // Read after WM_DESTROY: a window that wants to keep its menu bar takes it
    // off with SetMenu(NULL) there.
    HMENU menu = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        if (!record->IsChildStyle())
            menu = reinterpret_cast<HMENU>(record->m_id);
    }
    FreeWindow(record);
    // Comes after the last message, so handlers can still use the menu. IsMenu filters out a value
    // that no longer names a menu.
    if (menu != nullptr && IsMenu(menu))
        DestroyMenu(menu);
    return TRUE;
}

BOOL IsWindow(HWND hWnd)
{
    return ZulFindWindowRecord(hWnd) != nullptr;
}

// Lets a subclass pass a message on to the procedure it got back from SetWindowLongPtr. A null
// procedure answers 0.
LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return lpPrevWndFunc == nullptr ? 0 : lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return 0;
    // The current process is reported for any valid window. For an invalid one the output is left
    // untouched and the result is 0.
    if (lpdwProcessId != nullptr)
        *lpdwProcessId = GetCurrentProcessId();
    return record->m_threadId;
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString)
{
    if (ZulCheckWindow(hWnd) == nullptr)
        return FALSE;
    // The text is not kept here: setting, reading and measuring it all go through the window
    // procedure, so a control can handle its own text.
    return SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount)
{
    // Emptied before the checks, so a caller that ignores the result still reads a terminated
    // string when the handle is bad.
    if (lpString != nullptr && nMaxCount > 0)
        *lpString = '\0';
    if (ZulCheckWindow(hWnd) == nullptr || lpString == nullptr || nMaxCount <= 0)
        return 0;
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
        reinterpret_cast<LPARAM>(lpString)));
}

int GetWindowTextLength(HWND hWnd)
{
    if (ZulCheckWindow(hWnd) == nullptr)
        return 0;
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

// Negative indexes name fixed fields; zero and above are byte offsets into the extra bytes that
// the class asked for.
LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    switch (nIndex) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(record->WndProc());
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(record->m_hInstance);
    case GWLP_HWNDPARENT:
        if (record->IsChildStyle() && record->m_parent != nullptr && !record->m_parent->m_root)
            return reinterpret_cast<LONG_PTR>(record->m_parent->m_hwnd);
        return reinterpret_cast<LONG_PTR>(record->m_owner);
    case GWLP_ID:
        return record->m_id;
    case GWLP_USERDATA:
        return record->m_userData;
    case GWL_STYLE:
        // The cast to LONG makes a style with the top bit set, such as WS_POPUP, come back
        // negative, as it does in Win32.
        return static_cast<LONG>(record->m_style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(record->m_exStyle);
    default:
        break;
    }
    // The sign is tested before the cast, which would turn a negative index into a huge number.
    // With 8 extra bytes and an 8-byte LONG_PTR, index 0 passes and index 4 fails, since 12 is
    // more than 8. Unknown negative indexes end up here too.
    if (nIndex < 0 || static_cast<size_t>(nIndex) + sizeof(LONG_PTR) > record->m_extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    LONG_PTR value;
    // Copied bytewise, because an offset need not be aligned for a LONG_PTR.
    std::memcpy(&value, record->m_extra.data() + nIndex, sizeof(value));
    return value;
}

namespace {

// Changes either style word with WM_STYLECHANGING before and WM_STYLECHANGED after, both sent
// without the lock. The first handler may edit styleNew, and the edited value is what gets stored.
LONG_PTR SetStyle(const std::shared_ptr<CWindowRecord>& record, int nIndex, LONG_PTR value)
{
    HWND hwnd = record->m_hwnd;
    STYLESTRUCT style;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        style.styleOld = nIndex == GWL_STYLE ? record->m_style : record->m_exStyle;
    }
    style.styleNew = static_cast<DWORD>(value);
    SendMessage(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&style));
    if (!record->IsAlive())
        return 0;
    DWORD old;
    bool visibilityChanged = false;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        if (nIndex == GWL_STYLE) {
            // Read again under the lock, because the handler may have changed the style since
            // styleOld was filled in.
            old = record->m_style;
            record->m_style = style.styleNew;
            visibilityChanged = ((old ^ style.styleNew) & WS_VISIBLE) != 0;
            ZulNotePaintChange();
        } else {
            old = record->m_exStyle;
            record->m_exStyle = style.styleNew;
        }
    }
    style.styleOld = old;
    SendMessage(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&style));
    if (visibilityChanged) {
        // Flipping WS_VISIBLE here bypasses ShowWindow, so the image is brought into line and a
        // full repaint is requested.
        ZulSizeBackingImage(record.get());
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    return static_cast<LONG>(old);
}

} // namespace

LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return 0;
    // Handled before the lock is taken, because a style change sends messages; SetParent below is
    // likewise called without it.
    if (nIndex == GWL_STYLE || nIndex == GWL_EXSTYLE)
        return SetStyle(record, nIndex, dwNewLong);
    if (nIndex == GWLP_HWNDPARENT) {
        if (record->IsChildStyle())
            return reinterpret_cast<LONG_PTR>(SetParent(hWnd, reinterpret_cast<HWND>(dwNewLong)));
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        HWND old = record->m_owner;
        // For a window that is not a child this index sets the owner, not the parent.
        record->m_owner = reinterpret_cast<HWND>(dwNewLong);
        return reinterpret_cast<LONG_PTR>(old);
    }
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    LONG_PTR old;
    switch (nIndex) {
    case GWLP_WNDPROC:
        if (record->m_threadId != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
        // The old procedure is returned so that the caller can chain to it with CallWindowProc.
        old = reinterpret_cast<LONG_PTR>(record->WndProc());
        record->m_wndProc = reinterpret_cast<WNDPROC>(dwNewLong);
        return old;
    case GWLP_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(record->m_hInstance);
        record->m_hInstance = reinterpret_cast<HINSTANCE>(dwNewLong);
        return old;
    case GWLP_ID:
        old = record->m_id;
        record->m_id = dwNewLong;
        return old;
    case GWLP_USERDATA:
        old = record->m_userData;
        record->m_userData = dwNewLong;
        return old;
    default:
        break;
    }
    if (nIndex < 0 || static_cast<size_t>(nIndex) + sizeof(LONG_PTR) > record->m_extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    std::memcpy(&old, record->m_extra.data() + nIndex, sizeof(old));
    std::memcpy(record->m_extra.data() + nIndex, &dwNewLong, sizeof(dwNewLong));
    return old;
}

LONG GetWindowLong(HWND hWnd, int nIndex)
{
    if (nIndex >= 0) {
        auto record = ZulCheckWindow(hWnd);
        if (record == nullptr)
            return 0;
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        // The test uses the size of a LONG, so 4 extra bytes are enough for index 0 here, while
        // GetWindowLongPtr would refuse them on a 64-bit build. That is why this case is not
        // forwarded.
        if (static_cast<size_t>(nIndex) + sizeof(LONG) > record->m_extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        LONG value;
        std::memcpy(&value, record->m_extra.data() + nIndex, sizeof(value));
        return value;
    }
    // The result is narrowed to a LONG. Styles fit, but procedures and other pointer-sized values
    // need GetWindowLongPtr.
    return static_cast<LONG>(GetWindowLongPtr(hWnd, nIndex));
}

LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong)
{
    if (nIndex >= 0) {
        auto record = ZulCheckWindow(hWnd);
        if (record == nullptr)
            return 0;
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        if (static_cast<size_t>(nIndex) + sizeof(LONG) > record->m_extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        LONG old;
        std::memcpy(&old, record->m_extra.data() + nIndex, sizeof(old));
        std::memcpy(record->m_extra.data() + nIndex, &dwNewLong, sizeof(dwNewLong));
        return old;
    }
    return static_cast<LONG>(SetWindowLongPtr(hWnd, nIndex, dwNewLong));
}

namespace {

// A property is named either by an atom or by text, and atom 0 marks the text kind. Atoms compare
// by number, text without regard to case, and the two kinds do not match each other.
bool SameProperty(const CWindowRecord::Property& prop, LPCTSTR name)
{
    if (IS_INTRESOURCE(name))
        return prop.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
    return prop.atom == 0 && strcasecmp(prop.name.c_str(), name) == 0;
}

} // namespace

BOOL SetProp(HWND hWnd, LPCTSTR lpString, HANDLE hData)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpString == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    // Names stay unique: setting "Size" and then "SIZE" changes the one entry and keeps its first
    // spelling.
    for (auto& prop : record->m_props) {
        if (SameProperty(prop, lpString)) {
            prop.data = hData;
            return TRUE;
        }
    }
    if (IS_INTRESOURCE(lpString))
        record->m_props.push_back({std::string(), static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(lpString)), hData});
    else
        record->m_props.push_back({lpString, 0, hData});
    return TRUE;
}

// Null means either that the property is missing or that null was stored under the name.
HANDLE GetProp(HWND hWnd, LPCTSTR lpString)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpString == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    for (auto& prop : record->m_props)
        if (SameProperty(prop, lpString))
            return prop.data;
    return nullptr;
}

HANDLE RemoveProp(HWND hWnd, LPCTSTR lpString)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpString == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    for (auto it = record->m_props.begin(); it != record->m_props.end(); ++it) {
        if (SameProperty(*it, lpString)) {
            // Taken out before erase, which invalidates the iterator. The handle is handed back
            // and not freed, so the caller must release whatever it stands for.
            HANDLE data = it->data;
            record->m_props.erase(it);
            return data;
        }
    }
    return nullptr;
}

int EnumPropsEx(HWND hWnd, PROPENUMPROCEX lpEnumFunc, LPARAM lParam)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpEnumFunc == nullptr)
        return -1;
    std::vector<CWindowRecord::Property> props;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        // The callback works from a copy with the lock released, so it may add or remove
        // properties during the walk. Changes made meanwhile do not show up in it.
        props = record->m_props;
    }
    if (props.empty())
        return -1;
    BOOL result = TRUE;
    for (auto& prop : props) {
        // An atom arrives as a small integer in the pointer, so callbacks must check
        // IS_INTRESOURCE before reading text. A text name points into the copy and dies when this
        // function returns.
        LPTSTR name = prop.atom != 0 ? MAKEINTATOM(prop.atom) : prop.name.data();
        result = lpEnumFunc(hWnd, name, prop.data, static_cast<ULONG_PTR>(lParam));
        if (!result)
            break;
    }
    // The last callback's answer, or -1 above when there was nothing to list.
    return result;
}

int EnumProps(HWND hWnd, PROPENUMPROC lpEnumFunc)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpEnumFunc == nullptr)
        return -1;
    std::vector<CWindowRecord::Property> props;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        props = record->m_props;
    }
    if (props.empty())
        return -1;
    BOOL result = TRUE;
    for (auto& prop : props) {
        // Same walk as EnumPropsEx, but the name is read-only and no caller value is passed along.
        LPCTSTR name = prop.atom != 0 ? MAKEINTATOM(prop.atom) : prop.name.c_str();
        result = lpEnumFunc(hWnd, name, prop.data);
        if (!result)
            break;
    }
    return result;
}
