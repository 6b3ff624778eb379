/*
 * Decides where windows are, how large they are and whether and how they show, and converts points
 * between them. SetWindowPos, MoveWindow and ShowWindow all end in PlaceWindow, which lets the
 * window adjust the request, stores the new rectangles, updates surface and repaint areas, handles
 * activation and then reports the outcome. Two conventions hold throughout: m_rcWindow is in the
 * parent's client coordinates, and m_rcClient is relative to the window's own top-left corner.
 * Messages are sent with this code's own locks released, as a handler may call back in or destroy
 * the window; hence the repeated IsAlive checks.
 */
#include "platform/user/Window.h"

#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"
#include "platform/user/BackingImage.h"
#include "platform/user/Backend.h"
#include "platform/user/CarryPixels.h"
#include "platform/user/Messages.h"
#include "platform/user/Monitor.h"
#include "platform/user/Paint.h"
#include "platform/user/UpdateRegion.h"
#include "platform/user/WindowClassTable.h"
#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

#include <QImage>
#include <QRegion>
#include <vector>

namespace {

// Windows' metrics at 96 DPI.
const int kThickFrame = 8;
const int kFixedFrame = 3;
const int kBorder = 1;
const int kClientEdge = 2;
const int kStaticEdge = 1;
const int kCaption = 23;
const int kMenuBar = 20;
const int kScrollBar = 17;
const int kMinTrackX = 136;
const int kMinTrackY = 39;
const int kMaxTrackExtra = 4;
// Screen size assumed while there is no backend or it reports no monitors.
const int kDefaultScreenX = 1920;
const int kDefaultScreenY = 1080;
// A minimized window is parked far off the screen as a 160 by 28 rectangle instead of being
// hidden, so WS_VISIBLE stays set.
const RECT kMinimizedRect = {-32000, -32000, -32000 + 160, -32000 + 28};

// Width of the border on one side. The thick, dialog and plain frames exclude each other in that
// order, while the edges add to whichever was chosen: WS_THICKFRAME with WS_EX_CLIENTEDGE gives 8
// + 2 = 10.
int FrameWidth(DWORD style, DWORD exStyle)
{
    int width = 0;
    if ((style & WS_THICKFRAME) != 0)
        width = kThickFrame;
    else if ((style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0)
        width = kFixedFrame;
    else if ((style & WS_BORDER) != 0)
        width = kBorder;
    if ((exStyle & WS_EX_CLIENTEDGE) != 0)
        width += kClientEdge;
    if ((exStyle & WS_EX_STATICEDGE) != 0)
        width += kStaticEdge;
    return width;
}

// The stored client rectangle starts from the window's corner, so adding the window's position
// gives parent coordinates: a window at (100, 100) with its client at (8, 31) yields (108, 131).
// Call it with the window lock held.
RECT ClientInParent(const CWindowRecord* record)
{
    RECT rc = record->m_rcClient;
    OffsetRect(&rc, record->m_rcWindow.left, record->m_rcWindow.top);
    return rc;
}

// Screen position of the client area's (0, 0), the offset that the point conversions add or
// subtract.
POINT ClientOrigin(const CWindowRecord* record)
{
    RECT screen = record->ScreenRect();
    return {screen.left + record->m_rcClient.left, screen.top + record->m_rcClient.top};
}

bool IsActivatable(const CWindowRecord* record)
{
    return !record->IsChildStyle() && !record->m_messageOnly && (record->m_exStyle & WS_EX_NOACTIVATE) == 0;
}

// A top-level window without a caption maximizes over the whole monitor, the
// task bar's room too: the full screen of Windows.
bool CoversWholeMonitor(DWORD style)
{
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so both must be set to count as a
    // caption; a window with just a border still covers the monitor.
    return (style & WS_CAPTION) != WS_CAPTION && (style & WS_CHILD) == 0;
}

// The values describe the primary monitor; as on Windows, a top-level window
// on another monitor maximises there, its margins over the work area kept.
void MoveMaximizedToOwnMonitor(HWND hwnd, MINMAXINFO& info)
{
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if ((style & WS_CHILD) != 0)
        return;
    MONITORINFO own = {};
    MONITORINFO primary = {};
    own.cbSize = primary.cbSize = sizeof(MONITORINFO);
    // Nothing to move when the window is on the primary monitor already or either monitor can't be
    // queried; the values then stay as the window left them.
    if (!GetMonitorInfo(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &own)
        || (own.dwFlags & MONITORINFOF_PRIMARY) != 0
        || !GetMonitorInfo(MonitorFromPoint(POINT {0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary))
        return;
    const bool wholeMonitor = CoversWholeMonitor(style);
    const RECT& ownArea = wholeMonitor ? own.rcMonitor : own.rcWork;
    const RECT& primaryArea = wholeMonitor ? primary.rcMonitor : primary.rcWork;
    // How far the requested size exceeds the primary area, normally the frame on both sides. With
    // a primary area of 1920 by 1040 and a request of 1936 by 1056, both extras are 16.
    LONG extraX = info.ptMaxSize.x - (primaryArea.right - primaryArea.left);
    LONG extraY = info.ptMaxSize.y - (primaryArea.bottom - primaryArea.top);
    // A window that asked for less than the full area has chosen its own size, so its answer is
    // left alone.
    if (extraX < 0 || extraY < 0)
        return;
    // Continuing that example, an own area of 2560 by 1400 starting at x = 1920 turns position -8
    // into 1912 and the size into 2576 by 1416.
    info.ptMaxPosition.x += ownArea.left - primaryArea.left;
    info.ptMaxPosition.y += ownArea.top - primaryArea.top;
    info.ptMaxSize = {ownArea.right - ownArea.left + extraX, ownArea.bottom - ownArea.top + extraY};
}

void MaximizedRect(HWND hwnd, RECT& rect)
{
    // The defaults go in first, so a handler that ignores WM_GETMINMAXINFO still leaves usable
    // numbers, and the monitor shift comes last because it works on the window's final answer.
    MINMAXINFO info = {};
    if (auto record = ZulFindWindowRecord(hwnd))
        ZulDefaultMinMax(record.get(), &info);
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    MoveMaximizedToOwnMonitor(hwnd, info);
    rect = {info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
        info.ptMaxPosition.y + info.ptMaxSize.y};
}

// Every window under the point that could take it, in the order Windows asks
// them: deepest first, then the siblings beneath, then the parent. A disabled
// child is asked itself but not looked into.
void WindowsAt(CWindowRecord* record, POINT screenPt, std::vector<HWND>* out)
{
    // Walks the children from the top of the z-order down. The caller holds the window lock;
    // handles are collected rather than asked here, since asking means sending messages.
    for (auto& child : record->m_children) {
        if (!child->m_alive || (child->m_style & WS_VISIBLE) == 0)
            continue;
        RECT rc = child->ScreenRect();
        if (!PtInRect(&rc, screenPt))
            continue;
        if ((child->m_style & WS_DISABLED) != 0)
            out->push_back(child->m_hwnd);
        else
            WindowsAt(child.get(), screenPt, out);
    }
    // Added after its children, so the parent is asked when they have all declined.
    out->push_back(record->m_hwnd);
}

// Owned popups follow their owner's minimizing and restoring, through WM_SHOWWINDOW.
void TellOwnedWindows(HWND owner, bool opening)
{
    std::vector<HWND> owned;
    {
        // The list is built under the lock and the messages go out after it, because a handler may
        // change the desktop's children during the walk.
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        for (auto& top : ZulDesktopRecord()->m_children) {
            if (!top->m_alive || top->m_owner != owner)
                continue;
            // When closing, only popups that are visible now are marked; when opening, only marked
            // ones are told. A popup the program had hidden itself before its owner was minimized
            // therefore stays hidden on restore.
            if (opening ? top->m_hiddenByOwner : (top->m_style & WS_VISIBLE) != 0) {
                top->m_hiddenByOwner = !opening;
                owned.push_back(top->m_hwnd);
            }
        }
    }
    for (HWND hwnd : owned)
        SendMessage(hwnd, WM_SHOWWINDOW, opening, opening ? SW_PARENTOPENING : SW_PARENTCLOSING);
}

} // namespace

// Takes the frame off all sides, then caption and menu bar off the top and scroll bars off the
// right and bottom. The result is in the coordinates of the given rectangle, not relative to it.
RECT ZulDefaultClientRect(DWORD style, DWORD exStyle, bool hasMenu, const RECT& window)
{
    RECT rc = window;
    int frame = FrameWidth(style, exStyle);
    InflateRect(&rc, -frame, -frame);
    if ((style & WS_CAPTION) == WS_CAPTION)
        rc.top += kCaption;
    if (hasMenu)
        rc.top += kMenuBar;
    if ((style & WS_VSCROLL) != 0)
        rc.right -= kScrollBar;
    if ((style & WS_HSCROLL) != 0)
        rc.bottom -= kScrollBar;
    // A window smaller than its frame gets an empty client area, not a negative one: a width of 10
    // with a frame of 8 gives left 8 and right 2, and right is raised to 8.
    rc.right = std::max(rc.right, rc.left);
    rc.bottom = std::max(rc.bottom, rc.top);
    return rc;
}

void ZulDefaultMinMax(CWindowRecord* record, MINMAXINFO* info)
{
    DWORD style;
    DWORD exStyle;
    {
        // Only the styles need the lock; the backend is queried after it is released.
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        style = record->m_style;
        exStyle = record->m_exStyle;
    }
    const bool wholeMonitor = CoversWholeMonitor(style);
    RECT work = {0, 0, kDefaultScreenX, kDefaultScreenY};
    RECT all = work;
    bool frameInside = false;
    if (CBackend* backend = ZulBackend()) {
        frameInside = backend->MaximizesToWorkArea();
        auto monitors = backend->Monitors();
        if (!monitors.empty()) {
            // The first monitor serves until the loop finds one marked primary.
            work = wholeMonitor ? monitors.front().rcMonitor : monitors.front().rcWork;
            // Emptied so that the assumed screen doesn't enter the union of the real monitors.
            SetRectEmpty(&all);
        }
        for (const auto& monitor : monitors) {
            if (monitor.primary)
                work = wholeMonitor ? monitor.rcMonitor : monitor.rcWork;
            UnionRect(&all, &all, &monitor.rcMonitor);
        }
    }
    const int frame = FrameWidth(style, exStyle);
    // A maximized window normally hangs its frame over the edges of the area; a backend that
    // maximizes to the work area keeps the frame inside, so nothing is added.
    const int outside = frameInside ? 0 : frame;
    // With a 1920 by 1080 area and a thick frame outside it, the size is 1936 by 1096 at (-8, -8).
    info->ptMaxSize = {work.right - work.left + 2 * outside, work.bottom - work.top + 2 * outside};
    info->ptMaxPosition = {work.left - outside, work.top - outside};
    info->ptMinTrackSize = {kMinTrackX, kMinTrackY};
    // The largest size by dragging spans all monitors together, plus the frame, whether or not the
    // frame lies outside when maximized.
    info->ptMaxTrackSize = {all.right - all.left + 2 * frame + kMaxTrackExtra, all.bottom - all.top + 2 * frame + kMaxTrackExtra};
}

bool ZulHasMenuBar(const CWindowRecord* record)
{
    // On a window without the child style a non-zero m_id stands for a menu; on a child it is the
    // control's id and says nothing about one.
    return !record->IsChildStyle() && record->m_id != 0;
}

// A hidden window's drawing is clipped away and it is painted whole when
// shown, so it holds no image while hidden.
void ZulSizeBackingImage(CWindowRecord* record)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    // Only windows directly under the desktop root hold an image, and message-only ones never do.
    // Anything else gives up an image it may still have.
    if (record->m_parent == nullptr || !record->m_parent->m_root || record->m_messageOnly
        || (record->m_style & WS_VISIBLE) == 0) {
        ZulDropBackingImage(record);
        return;
    }
    // At least one pixel each way, since a QImage without width or height is a null image.
    int cx = std::max<int>(record->m_rcWindow.right - record->m_rcWindow.left, 1);
    int cy = std::max<int>(record->m_rcWindow.bottom - record->m_rcWindow.top, 1);
    const bool sized = record->m_image != nullptr && record->m_image->width() == cx && record->m_image->height() == cy;
    // An image of the right size that already belongs to the surface needs no work; one of the
    // record's own goes on, to try for a lent one.
    if (sized && record->m_lentImage)
        return;
    // An image made before the surface could lend one gives way to the surface's at the next chance.
    CBackend* backend = ZulBackend();
    std::unique_ptr<QImage> image =
        backend != nullptr ? backend->LendSurfaceImage(record->m_hwnd, cx, cy, record->m_image.get()) : nullptr;
    const bool lent = image != nullptr;
    if (!lent) {
        // Nothing was lent, but the record's own image still fits, so it and its pixels stay.
        if (sized)
            return;
        image = ZulNewBackingImage(cx, cy);
        // The old image is read here, so it must not be released until the assignment below.
        ZulCarryPixels(*image, record->m_image.get());
    }
    // Noted before the flag is overwritten. The surface gets its image back only after the record
    // has let go of it.
    const bool returned = record->m_lentImage && !lent;
    record->m_image = std::move(image);
    record->m_lentImage = lent;
    if (returned)
        backend->ReturnSurfaceImage(record->m_hwnd);
}

void ZulDropBackingImage(CWindowRecord* record)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    // Remembered before the reset, so that the surface is told about its image after the record
    // has stopped using it.
    const bool lent = record->m_lentImage;
    record->m_image.reset();
    record->m_lentImage = false;
    if (lent) {
        if (CBackend* backend = ZulBackend())
            backend->ReturnSurfaceImage(record->m_hwnd);
    }
}

BOOL AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle)
{
    if (lpRect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Measures the margins on a sample rectangle large enough that no clamping occurs, then
    // applies them outwards. A captioned thick-framed window leaves a client of {8, 31, 992, 992},
    // so a wanted client of 300 by 200 grows to 316 by 239.
    RECT probe = {0, 0, 1000, 1000};
    // Scroll bars are masked out, so as in Win32 the caller has to add room for them.
    RECT client = ZulDefaultClientRect(dwStyle & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL), dwExStyle,
        bMenu != FALSE, probe);
    lpRect->left -= client.left;
    lpRect->top -= client.top;
    lpRect->right += probe.right - client.right;
    lpRect->bottom += probe.bottom - client.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu)
{
    return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}

namespace {

// Only ShowWindow may say the show state changed: that alone makes a same-sized maximise send WM_SIZE.
BOOL PlaceWindow(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || record->m_root)
        return FALSE;
    // From here on the request lives in pos, because WM_WINDOWPOSCHANGING hands the window a
    // pointer to it and the window may rewrite it.
    WINDOWPOS pos = {hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags};
    RECT oldWindow;
    bool wasVisible;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        oldWindow = record->m_rcWindow;
        wasVisible = (record->m_style & WS_VISIBLE) != 0;
        // Parts the caller told us to ignore are filled with the current values, so the handler
        // and the arithmetic below see a complete rectangle.
        if ((pos.flags & SWP_NOMOVE) != 0) {
            pos.x = oldWindow.left;
            pos.y = oldWindow.top;
        }
        if ((pos.flags & SWP_NOSIZE) != 0) {
            pos.cx = oldWindow.right - oldWindow.left;
            pos.cy = oldWindow.bottom - oldWindow.top;
        }
        // Topmost is a matter for top-level windows; a child just goes to the front of its
        // siblings.
        if (record->IsChildStyle() && (hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST))
            pos.hwndInsertAfter = HWND_TOP;
        // A window can't be placed behind itself, so its order is left alone.
        if (hWndInsertAfter == hWnd)
            pos.flags |= SWP_NOZORDER;
    }
    // Showing a visible window or hiding a hidden one is no change, and dropping the flag spares
    // the repaint and activation work that hangs on it.
    if ((pos.flags & SWP_SHOWWINDOW) != 0 && wasVisible)
        pos.flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
    if ((pos.flags & SWP_HIDEWINDOW) != 0 && !wasVisible)
        pos.flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
    if ((pos.flags & SWP_NOSENDCHANGING) == 0)
        SendMessage(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!record->IsAlive())
        return FALSE;
    // Applied after the handler has had its say, so its sizes are held to zero or more as well.
    pos.cx = std::max(pos.cx, 0);
    pos.cy = std::max(pos.cy, 0);
    RECT newWindow = {pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    // The flags are tightened to what really changes, so a move to the same place isn't treated or
    // reported as one.
    if (newWindow.left == oldWindow.left && newWindow.top == oldWindow.top)
        pos.flags |= SWP_NOMOVE;
    if (newWindow.right - newWindow.left == oldWindow.right - oldWindow.left
        && newWindow.bottom - newWindow.top == oldWindow.bottom - oldWindow.top)
        pos.flags |= SWP_NOSIZE;

    RECT oldClientInParent;
    RECT newClient;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        oldClientInParent = ClientInParent(record.get());
        // Without a size or frame change the client area keeps its place inside the window and
        // simply travels with it.
        newClient = record->m_rcClient;
        OffsetRect(&newClient, newWindow.left, newWindow.top);
    }
    if ((pos.flags & SWP_NOSIZE) == 0 || (pos.flags & SWP_FRAMECHANGED) != 0) {
        // In the message the first rectangle is the new window, followed by the old window and the
        // old client, all in parent coordinates. The handler replaces the first with the new
        // client area, which is read back below.
        NCCALCSIZE_PARAMS params = {{newWindow, oldWindow, oldClientInParent}, &pos};
        SendMessage(hWnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        if (!record->IsAlive())
            return FALSE;
        newClient = params.rgrc[0];
    }
    // Compares the client's offset within the window, before and after, so this flag also needs
    // the window itself to have stayed put.
    if (newClient.left - newWindow.left == oldClientInParent.left - oldWindow.left
        && newClient.top - newWindow.top == oldClientInParent.top - oldWindow.top && (pos.flags & SWP_NOMOVE) != 0)
        pos.flags |= SWP_NOCLIENTMOVE;
    if (newClient.right - newClient.left == oldClientInParent.right - oldClientInParent.left
        && newClient.bottom - newClient.top == oldClientInParent.bottom - oldClientInParent.top)
        pos.flags |= SWP_NOCLIENTSIZE;

    CWindowRecord* parent;
    bool topLevel;
    UINT classStyle;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        parent = record->m_parent;
        topLevel = parent == ZulDesktopRecord();
        classStyle = record->m_class->m_style;
        // Stored together under one lock, so a reader never sees a new window with an old client
        // area. A window of {100, 100, 500, 400} with a client of {108, 131, 492, 392} is stored
        // with m_rcClient {8, 31, 392, 292}.
        record->m_rcWindow = newWindow;
        record->m_rcClient = {newClient.left - newWindow.left, newClient.top - newWindow.top,
            newClient.right - newWindow.left, newClient.bottom - newWindow.top};
        if ((pos.flags & SWP_NOZORDER) == 0 && parent != nullptr) {
            // Taken from pos, not the parameter, because the child rule above or the handler may
            // have replaced it. The record is unlinked first so that it never stands in the list
            // twice.
            HWND after = pos.hwndInsertAfter;
            auto keep = ZulUnlinkWindow(record.get());
            ZulLinkWindow(parent, keep, after);
        }
        if ((pos.flags & SWP_SHOWWINDOW) != 0) {
            record->m_style |= WS_VISIBLE;
            ZulNotePaintChange();
        }
        if ((pos.flags & SWP_HIDEWINDOW) != 0)
            record->m_style &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    bool sizeChanged = (pos.flags & SWP_NOSIZE) == 0;
    bool moved = (pos.flags & SWP_NOMOVE) == 0;
    // Follows the update of the record, from which the surface takes its state; stacking comes
    // after, once this window's surface is in step.
    if (topLevel)
        ZulSyncSurface(record.get());
    if (topLevel && (pos.flags & SWP_NOZORDER) == 0)
        ZulStackSurfaces();

    if ((pos.flags & SWP_NOREDRAW) == 0) {
        // In client coordinates the window's corner is negative. The last two values hold width
        // and height, not right and bottom: a 400 by 300 window with its client at (8, 31) gives
        // {-8, -31, 400, 300}, which becomes {-8, -31, 392, 269} in full below.
        RECT whole = {-record->m_rcClient.left, -record->m_rcClient.top, newWindow.right - newWindow.left,
            newWindow.bottom - newWindow.top};
        if ((pos.flags & SWP_HIDEWINDOW) != 0) {
            // A hidden child leaves its old place to the parent, which has to paint there again.
            if (!topLevel && parent != nullptr)
                ZulInvalidateUncovered(parent, oldWindow);
        } else if ((pos.flags & SWP_SHOWWINDOW) != 0 || (pos.flags & SWP_FRAMECHANGED) != 0
            || (!topLevel && (moved || sizeChanged)) || (pos.flags & SWP_NOCOPYBITS) != 0) {
            // Same for a child that moved or shrank: the parent repaints what the old rectangle no
            // longer covers.
            if (!topLevel && parent != nullptr && (moved || sizeChanged))
                ZulInvalidateUncovered(parent, oldWindow);
            RECT full = {whole.left, whole.top, whole.left + whole.right, whole.top + whole.bottom};
            ZulInvalidateArea(record.get(), QRegion(full.left, full.top, full.right - full.left, full.bottom - full.top),
                true, true);
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            record->m_ncPaint = true;
            ZulNotePaintChange();
        } else if (sizeChanged) {
            int oldCx = oldClientInParent.right - oldClientInParent.left;
            int oldCy = oldClientInParent.bottom - oldClientInParent.top;
            int newCx = newClient.right - newClient.left;
            int newCy = newClient.bottom - newClient.top;
            // Only newly gained client area needs painting: growing from 200 by 100 to 250 by 100
            // leaves a strip 50 wide, and shrinking leaves nothing. A class with CS_HREDRAW or
            // CS_VREDRAW repaints everything when that dimension changes.
            QRegion exposed(0, 0, newCx, newCy);
            bool redrawAll = ((classStyle & CS_HREDRAW) != 0 && newCx != oldCx)
                || ((classStyle & CS_VREDRAW) != 0 && newCy != oldCy);
            if (!redrawAll)
                exposed -= QRegion(0, 0, oldCx, oldCy);
            ZulInvalidateArea(record.get(), exposed, true, true);
            // The frame is drawn for a width and height: a new size draws it again.
            if (!EqualRect(&newClient, &newWindow)) {
                RECT none = {0, 0, 0, 0};
                RedrawWindow(hWnd, &none, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
            }
        }
    }
    // The visible style is already cleared here. The window lets go of its input state, and a
    // non-child window passes activation on.
    if ((pos.flags & SWP_HIDEWINDOW) != 0) {
        ZulReleaseInputState(record.get());
        if (!record->IsChildStyle())
            ZulActivateOtherWindow(record.get());
    }
    // Activation is limited to windows of the calling thread that are visible after the change and
    // can take it.
    if ((pos.flags & SWP_NOACTIVATE) == 0 && IsActivatable(record.get()) && (record->m_style & WS_VISIBLE) != 0
        && (pos.flags & SWP_HIDEWINDOW) == 0 && record->m_threadId == GetCurrentThreadId())
        SetActiveWindow(hWnd);
    // Activation can run handlers as well, so the window may be gone before the final message.
    if (!record->IsAlive())
        return FALSE;
    SendMessage(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

} // namespace

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags)
{
    // Clears the bits from 15 up, so outside callers can't pass the state-change flag that
    // ShowWindow hands straight to PlaceWindow.
    return PlaceWindow(hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags & 0x7FFF);
}

BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint)
{
    return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
        SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

// Returns whether the window was visible before, not whether the call worked. The command is first
// reduced to a target state and flags, then the record is updated, and PlaceWindow does the rest.
BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || record->m_root)
        return FALSE;
    bool wasVisible;
    bool minimized;
    bool maximized;
    bool restoreMaximized;
    bool child;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        wasVisible = (record->m_style & WS_VISIBLE) != 0;
        minimized = record->m_minimized;
        maximized = record->m_maximized;
        restoreMaximized = record->m_restoreMaximized;
        child = record->IsChildStyle();
    }
    // Starts as a pure show or hide with position and size untouched; a state change lifts both
    // limits further down.
    UINT flags = SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
    bool show = true;
    RECT target = {};
    enum { Keep, Minimize, Maximize, Restore } state = Keep;
    switch (nCmdShow) {
    case SW_HIDE:
        if (!wasVisible)
            return FALSE;
        show = false;
        flags |= SWP_HIDEWINDOW | SWP_NOACTIVATE;
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        flags |= SWP_NOACTIVATE;
        [[fallthrough]];
    case SW_SHOWMINIMIZED:
        if (!minimized)
            state = Minimize;
        break;
    case SW_SHOWMAXIMIZED:
        if (!maximized)
            state = Maximize;
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        flags |= SWP_NOACTIVATE;
        [[fallthrough]];
    case SW_SHOW:
        break;
    case SW_RESTORE:
        // A window minimized while maximized goes back to maximized. SW_SHOWNORMAL skips this step
        // and leads to the normal rectangle.
        if (minimized && restoreMaximized) {
            state = Maximize;
            break;
        }
        [[fallthrough]];
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        if (minimized || maximized)
            state = Restore;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (child)
        flags |= SWP_NOACTIVATE;
    // Already visible in the wanted state, so there are no messages and no activation.
    if (show && wasVisible && state == Keep)
        return TRUE;
    if (state != Keep) {
        flags &= ~static_cast<UINT>(SWP_NOMOVE | SWP_NOSIZE);
        flags |= SWP_FRAMECHANGED | SWP_STATECHANGED;
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        // The normal rectangle is saved only when leaving the normal state. Going from maximized
        // to minimized keeps the earlier one; otherwise a later restore would land on the
        // maximized size.
        if (!record->m_minimized && !record->m_maximized)
            record->m_rcNormal = record->m_rcWindow;
        record->m_style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
        // Must be worked out before the two flags below are overwritten, as it depends on the old
        // m_maximized.
        record->m_restoreMaximized = state == Minimize && (record->m_maximized || record->m_restoreMaximized);
        record->m_minimized = state == Minimize;
        record->m_maximized = state == Maximize;
        if (state == Minimize) {
            record->m_style |= WS_MINIMIZE;
            target = kMinimizedRect;
        } else if (state == Restore) {
            target = record->m_rcNormal;
        } else {
            record->m_style |= WS_MAXIMIZE;
        }
    }
    // Left until the lock is released because it sends WM_GETMINMAXINFO to the window.
    if (state == Maximize)
        MaximizedRect(hWnd, target);
    if (show && !wasVisible) {
        flags |= SWP_SHOWWINDOW;
        SendMessage(hWnd, WM_SHOWWINDOW, TRUE, 0);
    } else if (!show) {
        SendMessage(hWnd, WM_SHOWWINDOW, FALSE, 0);
    }
    if (!record->IsAlive())
        return wasVisible;
    // Owned windows are told before their owner is minimized, and on the way back only after it
    // has been placed again.
    if (state == Minimize && !child)
        TellOwnedWindows(hWnd, false);
    // With the state kept, target is empty, but SWP_NOMOVE and SWP_NOSIZE are still set, so
    // PlaceWindow puts in the current rectangle.
    PlaceWindow(hWnd, HWND_TOP, target.left, target.top, target.right - target.left, target.bottom - target.top,
        flags);
    if (minimized && state != Keep && state != Minimize && !child)
        TellOwnedWindows(hWnd, true);
    bool needSize;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        // The size report is owed once. It is claimed and cleared under the lock before sending,
        // so a ShowWindow from within the handler doesn't send it again.
        needSize = record->m_needSize && record->m_alive && show;
        if (needSize)
            record->m_needSize = false;
    }
    if (needSize) {
        RECT client;
        GetClientRect(hWnd, &client);
        WPARAM kind = IsIconic(hWnd) ? SIZE_MINIMIZED : IsZoomed(hWnd) ? SIZE_MAXIMIZED : SIZE_RESTORED;
        SendMessage(hWnd, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
        RECT window;
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            // WM_MOVE carries the client area's position in the parent, not that of the window's
            // outer corner.
            window = ClientInParent(record.get());
        }
        SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(window.left, window.top));
    }
    return wasVisible;
}

BOOL BringWindowToTop(HWND hWnd)
{
    return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL IsWindowVisible(HWND hWnd)
{
    auto record = ZulFindWindowRecord(hWnd);
    if (record == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return ZulIsShown(record.get());
}

BOOL IsIconic(HWND hWnd)
{
    auto record = ZulFindWindowRecord(hWnd);
    return record != nullptr && (record->m_style & WS_MINIMIZE) != 0;
}

BOOL IsZoomed(HWND hWnd)
{
    auto record = ZulFindWindowRecord(hWnd);
    return record != nullptr && (record->m_style & WS_MAXIMIZE) != 0;
}

BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpwndpl == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    lpwndpl->flags = 0;
    // Visibility is tested first, so a hidden window reports SW_HIDE even when it is minimized or
    // maximized.
    lpwndpl->showCmd = (record->m_style & WS_VISIBLE) == 0 ? SW_HIDE
        : record->m_minimized                               ? SW_SHOWMINIMIZED
        : record->m_maximized                               ? SW_SHOWMAXIMIZED
                                                            : SW_SHOWNORMAL;
    lpwndpl->ptMinPosition = {-1, -1};
    lpwndpl->ptMaxPosition = {-1, -1};
    // While minimized or maximized the window's own rectangle is the temporary one, so the saved
    // one is reported.
    lpwndpl->rcNormalPosition = record->m_minimized || record->m_maximized ? record->m_rcNormal : record->m_rcWindow;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpwndpl == nullptr)
        return FALSE;
    bool restored;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        record->m_rcNormal = lpwndpl->rcNormalPosition;
        // A minimized or maximized window isn't moved now: it takes the new rectangle when
        // restored.
        restored = !record->m_minimized && !record->m_maximized;
    }
    const RECT& rc = lpwndpl->rcNormalPosition;
    // Done before ShowWindow, which saves the current rectangle as the normal one when it leaves
    // the normal state and would otherwise record the old position.
    if (restored)
        SetWindowPos(hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hWnd, static_cast<int>(lpwndpl->showCmd));
    return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpRect == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    *lpRect = record->ScreenRect();
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpRect == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    *lpRect = {0, 0, record->m_rcClient.right - record->m_rcClient.left,
        record->m_rcClient.bottom - record->m_rcClient.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpPoint == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    POINT origin = ClientOrigin(record.get());
    lpPoint->x += origin.x;
    lpPoint->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpPoint == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    POINT origin = ClientOrigin(record.get());
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints)
{
    POINT from = {0, 0};
    POINT to = {0, 0};
    // Null and the desktop both mean screen coordinates, so their origin stays at (0, 0).
    if (hWndFrom != nullptr && hWndFrom != GetDesktopWindow() && !ClientToScreen(hWndFrom, &from))
        return 0;
    if (hWndTo != nullptr && hWndTo != GetDesktopWindow() && !ClientToScreen(hWndTo, &to))
        return 0;
    // A result of 0 can be a genuine zero offset, so the last error is cleared for callers that
    // need to tell it from a failure.
    SetLastError(ERROR_SUCCESS);
    // One offset serves every point. From an origin of (100, 50) to one of (30, 20) it is (70,
    // 30), so (5, 5) becomes (75, 35), and the same offset is returned packed in two 16-bit
    // halves.
    LONG dx = from.x - to.x;
    LONG dy = from.y - to.y;
    for (UINT i = 0; lpPoints != nullptr && i < cPoints; ++i) {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    return MAKELONG(static_cast<WORD>(static_cast<SHORT>(dx)), static_cast<WORD>(static_cast<SHORT>(dy)));
}

HWND WindowFromPoint(POINT Point)
{
    std::vector<HWND> candidates;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        for (auto& top : ZulDesktopRecord()->m_children) {
            if (!top->m_alive || (top->m_style & WS_VISIBLE) == 0)
                continue;
            RECT rc = top->ScreenRect();
            if (PtInRect(&rc, Point)) {
                WindowsAt(top.get(), Point, &candidates);
                // The topmost visible window containing the point settles the matter; windows
                // behind it aren't considered.
                break;
            }
        }
    }
    // A transparent window (a group box, a tab control's display area, a
    // disabled child) lets the window beneath it take the point.
    for (HWND hit : candidates) {
        auto record = ZulFindWindowRecord(hit);
        // The lock is no longer held, and an earlier candidate's handler may have destroyed this
        // one.
        if (record == nullptr)
            continue;
        // The top-level window comes last in the list and is taken without a hit test, so a point
        // inside one whose record still exists yields a window.
        if (!record->IsChildStyle())
            return hit;
        // The hit test is sent only to windows of the calling thread, so the search doesn't wait
        // on another one. Children of other threads are judged by WS_DISABLED alone.
        if (record->m_threadId == GetCurrentThreadId()
            && SendMessage(hit, WM_NCHITTEST, 0, MAKELPARAM(Point.x, Point.y)) != HTTRANSPARENT)
            return hit;
        if (record->m_threadId != GetCurrentThreadId() && (record->m_style & WS_DISABLED) == 0)
            return hit;
    }
    return nullptr;
}

HWND ChildWindowFromPointEx(HWND hwnd, POINT pt, UINT flags)
{
    auto record = ZulCheckWindow(hwnd);
    if (record == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    RECT client = {0, 0, record->m_rcClient.right - record->m_rcClient.left,
        record->m_rcClient.bottom - record->m_rcClient.top};
    // Outside the client area the answer is null; inside it, with no child matching, it is the
    // parent itself.
    if (!PtInRect(&client, pt))
        return nullptr;
    for (auto& child : record->m_children) {
        if (!child->m_alive)
            continue;
        if ((flags & CWP_SKIPINVISIBLE) != 0 && (child->m_style & WS_VISIBLE) == 0)
            continue;
        if ((flags & CWP_SKIPDISABLED) != 0 && (child->m_style & WS_DISABLED) != 0)
            continue;
        if ((flags & CWP_SKIPTRANSPARENT) != 0 && (child->m_exStyle & WS_EX_TRANSPARENT) != 0)
            continue;
        // No conversion is needed, as a child's rectangle and the point are both in the parent's
        // client coordinates. The first match is the topmost, and its own children aren't
        // searched.
        if (PtInRect(&child->m_rcWindow, pt))
            return child->m_hwnd;
    }
    return hwnd;
}

HWND ChildWindowFromPoint(HWND hWndParent, POINT Point)
{
    return ChildWindowFromPointEx(hWndParent, Point, CWP_ALL);
}
