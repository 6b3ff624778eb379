/*
 * Runs a multiple document interface: a client window that keeps a list of child windows, and the
 * default procedures that the frame and the children hand their messages to. Each client's state
 * sits in one map under its handle, from WM_NCCREATE to WM_NCDESTROY, and all three procedures
 * find it there. Requests reach the client as WM_MDI messages, while the maximized child is
 * recorded from the child's own WM_SIZE. Sending a message can run program code that comes back in
 * here, so state is set before such calls and handles are tested again after them.
 */
#include "platform/user/MdiClient.h"

#include "platform/gdi/SysColors.h"
#include "platform/kernel/Error.h"
#include "platform/user/Input.h"
#include "platform/user/Menu.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const char kClassName[] = "MDIClient";
// The window menu lists this many children; the rest stay reachable by keys.
const UINT kMenuChildren = 9;

struct CMdiClientState {
    HWND self = nullptr;
    // The client's parent when it was created; its title, menu bar and active state are the ones
    // used here.
    HWND frame = nullptr;
    HMENU windowMenu = nullptr;
    // With 100 here and three children, commands 100 to 102 pick a child in DefFrameProc.
    UINT idFirstChild = 0;
    // In creation order; each child's id is idFirstChild + its place here.
    std::vector<HWND> children;
    HWND active = nullptr;
    // Set by the child's WM_SIZE in DefMDIChildProc, not where ShowWindow is called; ForgetChild
    // clears it for a child that goes.
    HWND maximized = nullptr;
    // The frame's own title, before a maximized child's is added to it.
    std::string frameTitle;
    // What the window menu got from us: the children's items and a separator before them.
    std::vector<UINT> menuIds;
    // The separator is added with id 0, so it is found again by position and needs a flag of its
    // own.
    bool menuSeparator = false;
    // Set at the client's WM_DESTROY. From then on ForgetChild just shortens the list: no
    // successor, no new ids, no menu or title work.
    bool destroying = false;
};

// Every client's state, by its handle, so that a client someone subclassed is still known.
struct CMdiClients {
    // Guards the map, not the states in it; those are used after the lock is released.
    std::mutex mutex;
    std::unordered_map<HWND, std::unique_ptr<CMdiClientState>> byHandle;
};

CMdiClients& Clients()
{
    static CMdiClients clients;
    return clients;
}

// The pointer is borrowed and ends with the client's WM_NCDESTROY. Code that sends messages in
// between keeps the client's handle and looks it up again before using the state.
CMdiClientState* StateOf(HWND client)
{
    if (client == nullptr)
        return nullptr;
    CMdiClients& clients = Clients();
    std::lock_guard<std::mutex> lock(clients.mutex);
    auto it = clients.byHandle.find(client);
    return it == clients.byHandle.end() ? nullptr : it->second.get();
}

// A child has its client's state from its first messages on, but it joins the list after
// CreateWindowEx returns. Handlers that change state therefore also ask IsOurs.
CMdiClientState* StateOfChild(HWND child)
{
    return StateOf(GetParent(child));
}

bool IsOurs(const CMdiClientState* s, HWND hwnd)
{
    return hwnd != nullptr && std::find(s->children.begin(), s->children.end(), hwnd) != s->children.end();
}

std::string TextOf(HWND hwnd)
{
    int length = GetWindowTextLength(hwnd);
    // One place more than the length, for the terminator: "Doc" needs 4, and the text is then cut
    // to the 3 characters copied. A failed call gives an empty string.
    std::string text(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
    int got = GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(std::max(got, 0)));
    return text;
}

// "Frame - [Child]" while a child is maximized, as Windows shows it.
void UpdateFrameText(CMdiClientState* s)
{
    std::string text = s->frameTitle;
    if (s->maximized != nullptr && IsWindow(s->maximized)) {
        std::string child = TextOf(s->maximized);
        if (!child.empty())
            text += " - [" + child + "]";
    }
    // Goes straight to DefWindowProc. A WM_SETTEXT sent to the frame would come back through
    // DefFrameProc, which would take "Main - [Doc]" for the frame's own title and add the child to
    // it again.
    DefWindowProc(s->frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool Listed(HWND hwnd)
{
    // Reads the window's own style bit. IsWindowVisible also depends on the parents, and would
    // empty the list while the frame is hidden.
    return (GetWindowLong(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Takes off what the last call added, then appends the list anew, so the program's own items stay
// as they are. It has to run after a change of the children, their titles or the active one.
void RefreshWindowMenu(CMdiClientState* s)
{
    HMENU menu = s->windowMenu;
    // With the popup gone, the record of what was put there goes too, or its ids would later be
    // deleted from another menu.
    if (menu == nullptr || !IsMenu(menu)) {
        s->menuIds.clear();
        s->menuSeparator = false;
        return;
    }
    // Uses the ids recorded when the items were added, because the children may have moved up in
    // the list since. The items go first, which leaves the separator last.
    for (UINT id : s->menuIds)
        DeleteMenu(menu, id, MF_BYCOMMAND);
    s->menuIds.clear();
    if (s->menuSeparator) {
        int last = GetMenuItemCount(menu) - 1;
        // The last item is deleted if it is a separator; any other item there belongs to the
        // program.
        if (last >= 0 && (GetMenuState(menu, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR) != 0)
            DeleteMenu(menu, static_cast<UINT>(last), MF_BYPOSITION);
        s->menuSeparator = false;
    }
    UINT shown = 0;
    for (size_t i = 0; i < s->children.size() && shown < kMenuChildren; ++i) {
        HWND child = s->children[i];
        if (!Listed(child))
            continue;
        // Added with the first listed child, so a client with none to show leaves no stray line in
        // the menu.
        if (!s->menuSeparator) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
            s->menuSeparator = true;
        }
        // The digit counts the listed children, the id follows the place in the list. With ids
        // from 100 and the second of three children hidden, the third reads "&2" and has id 102.
        std::string item = "&" + std::to_string(shown + 1) + " " + TextOf(child);
        UINT flags = MF_STRING | (child == s->active ? MF_CHECKED : MF_UNCHECKED);
        UINT id = s->idFirstChild + static_cast<UINT>(i);
        AppendMenu(menu, flags, id, item.c_str());
        s->menuIds.push_back(id);
        ++shown;
    }
}

// Keeps each id equal to idFirstChild plus the place in the list. When the middle one of 100, 101
// and 102 goes, the last child becomes 101.
void Renumber(CMdiClientState* s)
{
    for (size_t i = 0; i < s->children.size(); ++i)
        SetWindowLongPtr(s->children[i], GWLP_ID, static_cast<LONG_PTR>(s->idFirstChild + i));
}

// The children in z-order, top first, that keys and arranging may reach.
std::vector<HWND> Reachable(const CMdiClientState* s, bool skipDisabled)
{
    std::vector<HWND> out;
    for (HWND hwnd = GetWindow(s->self, GW_CHILD); hwnd != nullptr; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        // The client may hold windows that are not on the list, and those are passed over.
        // IsWindowVisible counts the parents too, so a hidden client has no reachable child.
        if (!IsOurs(s, hwnd) || !IsWindowVisible(hwnd))
            continue;
        if (skipDisabled && !IsWindowEnabled(hwnd))
            continue;
        out.push_back(hwnd);
    }
    return out;
}

// The child below FROM in z-order (wrapping to the top), or above it
// (wrapping to the bottom) when going backwards.
HWND Neighbour(const CMdiClientState* s, HWND from, bool forward)
{
    // Two lists are needed: this one holds the possible targets, while the one below keeps FROM's
    // place even if FROM is disabled. With A, B (disabled) and C from the top, going forward from
    // A passes B and gives C; from C it wraps to A.
    std::vector<HWND> order = Reachable(s, true);
    order.erase(std::remove(order.begin(), order.end(), from), order.end());
    if (order.empty())
        return nullptr;
    std::vector<HWND> all = Reachable(s, false);
    auto at = std::find(all.begin(), all.end(), from);
    // FROM is hidden or null and has no place in the order, so the search starts at the top or the
    // bottom.
    if (at == all.end())
        return forward ? order.front() : order.back();
    if (forward) {
        for (auto it = at + 1; it != all.end(); ++it)
            if (std::find(order.begin(), order.end(), *it) != order.end())
                return *it;
        return order.front();
    }
    // Steps back before it looks. For the top child the loop does not run at all, and the bottom
    // target is taken.
    for (auto it = at; it != all.begin();) {
        --it;
        if (std::find(order.begin(), order.end(), *it) != order.end())
            return *it;
    }
    return order.back();
}

// Activation as Windows does it: the old child hears it is deactivated,
// a maximized state passes to the new child, which comes to the top, takes
// the focus when the frame is active, and hears it is activated.
void ActivateChild(CMdiClientState* s, HWND child, bool maximize)
{
    HWND prev = s->active;
    // Ends re-entry as well: the focus and size messages sent below lead back to this function,
    // which finds the child already active.
    if (prev == child)
        return;
    HWND self = s->self;
    // Read before messages go out, since their handlers may change the active window.
    bool frameActive = GetActiveWindow() == s->frame;
    // The old child already hears WM_MDIGETACTIVE answer with the new one.
    s->active = child;
    if (prev != nullptr && IsWindow(prev)) {
        SendMessage(prev, WM_NCACTIVATE, FALSE, 0);
        SendMessage(prev, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(prev), reinterpret_cast<LPARAM>(child));
        // The old child's handler may have destroyed the client or activated another child. The
        // lookup by the saved handle comes first, so that S is not read once it is gone.
        if (StateOf(self) != s || s->active != child)
            return;
    }
    if (child == nullptr) {
        RefreshWindowMenu(s);
        // The focus leaves the last child for the client.
        HWND focus = GetFocus();
        if (frameActive && prev != nullptr && (focus == prev || IsChild(prev, focus)))
            SetFocus(self);
        return;
    }
    // The child's WM_SIZE then records it as maximized and restores the one that was.
    if (maximize && !IsZoomed(child))
        ShowWindow(child, SW_SHOWMAXIMIZED);
    RefreshWindowMenu(s);
    // SWP_NOACTIVATE matters: DefMDIChildProc answers a position change without it by activating
    // the child.
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (frameActive && IsWindow(child)) {
        SendMessage(child, WM_NCACTIVATE, TRUE, 0);
        // Focus already on the client would not move by SetFocus.
        if (GetFocus() == self)
            SendMessage(self, WM_SETFOCUS, reinterpret_cast<WPARAM>(self), 0);
        else
            SetFocus(self);
    }
    // Sent whether or not the frame is active. The child's own handlers may have destroyed it by
    // now, hence the test.
    if (IsWindow(child))
        SendMessage(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(prev), reinterpret_cast<LPARAM>(child));
}

// Carries the maximized mode along: if another child is maximized, the new one will be too. A
// target that is itself the maximized child needs no change.
void Activate(CMdiClientState* s, HWND child)
{
    ActivateChild(s, child, s->maximized != nullptr && s->maximized != child);
}

// Takes a going child off the list, handing activation and a maximized
// state to the next one.
void ForgetChild(CMdiClientState* s, HWND child)
{
    // A child closed through DestroyChild comes here twice, the second time from its own
    // WM_DESTROY, and is then no longer found.
    auto it = std::find(s->children.begin(), s->children.end(), child);
    if (it == s->children.end())
        return;
    bool wasMaximized = s->maximized == child;
    // Must come before the erase. Reachable skips unlisted windows, so afterwards the child's
    // place would be lost and the top child taken instead of the one below.
    HWND next = s->destroying ? nullptr : Neighbour(s, child, true);
    s->children.erase(it);
    // Cleared before the next child is maximized, or that child's WM_SIZE would restore the one
    // that is going. The mode is handed on through wasMaximized instead.
    if (wasMaximized)
        s->maximized = nullptr;
    if (s->active == child) {
        if (s->destroying)
            s->active = nullptr;
        else
            ActivateChild(s, next, wasMaximized);
    }
    if (s->destroying)
        return;
    Renumber(s);
    RefreshWindowMenu(s);
    // Drops the bracketed title if no child took over the maximized state.
    if (wasMaximized)
        UpdateFrameText(s);
}

// The steps use up to a third of the client's height, and the size is what they leave. With an 800
// by 600 client and a spacing of 24, stagger is 600 / 72 = 8, so every child is 608 by 408. Child
// 8 starts at 192 and ends exactly at the corner; child 9 starts at 0 again.
void DefaultChildRect(const CMdiClientState* s, size_t n, RECT& rc)
{
    RECT client;
    GetClientRect(s->self, &client);
    int spacing = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    int height = client.bottom - client.top;
    int stagger = std::max(height / (3 * spacing), 0);
    int offset = spacing * static_cast<int>(n % static_cast<size_t>(stagger + 1));
    // At least 1 each way, so a client with no area still gives a valid size.
    rc = {offset, offset, offset + std::max<int>(client.right - stagger * spacing, 1),
        offset + std::max<int>(height - stagger * spacing, 1)};
}

HWND CreateChild(CMdiClientState* s, const MDICREATESTRUCT* mcs)
{
    if (mcs == nullptr || mcs->szClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        std::fprintf(stderr, "WM_MDICREATE: no create structure or class\n");
        return nullptr;
    }
    DWORD style = mcs->style;
    // Without MDIS_ALLCHILDSTYLES the caller's frame and caption bits are dropped for the full
    // overlapped set; the listed bits and the low 16 pass through.
    if ((GetWindowLong(s->self, GWL_STYLE) & MDIS_ALLCHILDSTYLES) == 0)
        style = (style & (WS_MINIMIZE | WS_MAXIMIZE | WS_HSCROLL | WS_VSCROLL | WS_DISABLED | WS_VISIBLE | 0xFFFF))
            | WS_OVERLAPPEDWINDOW;
    // Forced in either case, since a child cannot be a popup as well.
    style = (style | WS_CHILD | WS_CLIPSIBLINGS) & ~static_cast<DWORD>(WS_POPUP);
    bool visible = (style & WS_VISIBLE) != 0;
    // A new child joins a maximized one maximized.
    bool maximize = visible && ((style & WS_MAXIMIZE) != 0 || s->maximized != nullptr);
    RECT rc;
    DefaultChildRect(s, s->children.size(), rc);
    // x decides for both coordinates and cx for both sizes: with x at CW_USEDEFAULT, a y of 50 is
    // ignored.
    int x = mcs->x == CW_USEDEFAULT ? rc.left : mcs->x;
    int y = mcs->x == CW_USEDEFAULT ? rc.top : mcs->y;
    int cx = mcs->cx == CW_USEDEFAULT ? rc.right - rc.left : mcs->cx;
    int cy = mcs->cx == CW_USEDEFAULT ? rc.bottom - rc.top : mcs->cy;
    UINT id = s->idFirstChild + static_cast<UINT>(s->children.size());
    HWND self = s->self;
    // Created hidden and in its normal state. A WM_SIZE for a maximized window would come before
    // the child is listed and would not be recorded. The create structure goes along as the
    // creation parameter, so the child's WM_CREATE can read it.
    HWND child = CreateWindowEx(WS_EX_MDICHILD, mcs->szClass, mcs->szTitle,
        style & ~static_cast<DWORD>(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE), x, y, cx, cy, self,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), static_cast<HINSTANCE>(mcs->hOwner),
        const_cast<MDICREATESTRUCT*>(mcs));
    if (child == nullptr) {
        std::fprintf(stderr, "WM_MDICREATE: the child of class %s was not created\n",
            IS_INTRESOURCE(mcs->szClass) ? "(atom)" : mcs->szClass);
        return nullptr;
    }
    // The child's creation handlers may have destroyed the client or the child.
    if (StateOf(self) != s || !IsWindow(child))
        return nullptr;
    s->children.push_back(child);
    if (visible) {
        ShowWindow(child, (style & WS_MINIMIZE) != 0 ? SW_SHOWMINNOACTIVE : SW_SHOW);
        if (IsWindow(child))
            ActivateChild(s, child, maximize);
    }
    if (IsWindow(child))
        RefreshWindowMenu(s);
    // A child may close itself while it is being shown; the caller then gets null, not a dead
    // handle.
    return IsWindow(child) ? child : nullptr;
}

void DestroyChild(CMdiClientState* s, HWND child)
{
    if (!IsOurs(s, child))
        return;
    // Off the list first, so that the next child is active before this window goes.
    ForgetChild(s, child);
    DestroyWindow(child);
}

void Next(CMdiClientState* s, HWND from, bool forward)
{
    if (from == nullptr)
        from = s->active;
    // With A, B, C from the top and A active, going forward raises B and drops A: B, C, A, then C,
    // A, B. Going back needs no drop: C is raised to give C, A, B, and the next step takes B.
    HWND target = Neighbour(s, from, forward);
    if (target == nullptr || target == from)
        return;
    Activate(s, target);
    // Going forward, the child left behind goes to the back, so that
    // repeating the key visits every child once.
    if (forward && from != nullptr && IsWindow(from))
        SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void RestoreMaximized(CMdiClientState* s)
{
    // The child's WM_SIZE clears s->maximized and puts the frame's title back.
    if (s->maximized != nullptr)
        ShowWindow(s->maximized, SW_RESTORE);
}

// Fills rows from the bottom left in creation order, going up when the next one would not fit. In
// a client 500 wide, icons of 160 stand at 0, 160 and 320; a fourth would end at 640 and starts
// the row above.
void ArrangeIcons(CMdiClientState* s)
{
    RECT client;
    GetClientRect(s->self, &client);
    int cx = GetSystemMetrics(SM_CXMINIMIZED);
    int cy = GetSystemMetrics(SM_CYMINIMIZED);
    int x = 0;
    int y = client.bottom - cy;
    for (HWND child : s->children) {
        if (!IsIconic(child))
            continue;
        SetWindowPos(child, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        x += cx;
        if (x + cx > client.right && x > 0) {
            x = 0;
            y -= cy;
        }
    }
}

std::vector<HWND> Arrangeable(CMdiClientState* s, WPARAM flags)
{
    std::vector<HWND> out = Reachable(s, (flags & MDITILE_SKIPDISABLED) != 0);
    // Minimized children are left out here; ArrangeIcons places them.
    out.erase(std::remove_if(out.begin(), out.end(), [](HWND hwnd) { return IsIconic(hwnd) != FALSE; }), out.end());
    return out;
}

bool HasIcons(const CMdiClientState* s)
{
    return std::any_of(s->children.begin(), s->children.end(), [](HWND hwnd) { return IsIconic(hwnd) != FALSE; });
}

// Every child at the default size, each one step further in, the top one last.
void Cascade(CMdiClientState* s, WPARAM flags)
{
    // Restored first, so that the sizes below are given to a normal window.
    RestoreMaximized(s);
    std::vector<HWND> order = Arrangeable(s, flags);
    size_t n = 0;
    // From the bottom child up, with the z-order kept: each higher child lies one step further in
    // and leaves the captions beneath it in sight.
    for (auto it = order.rbegin(); it != order.rend(); ++it, ++n) {
        RECT rc;
        DefaultChildRect(s, n, rc);
        SetWindowPos(*it, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
            SWP_NOZORDER | SWP_NOACTIVATE | SWP_DRAWFRAME);
    }
    if (HasIcons(s))
        ArrangeIcons(s);
}

// Rows and columns nearly square; MDITILE_VERTICAL puts the windows side by
// side, MDITILE_HORIZONTAL one above the other. The last column takes the
// windows left over. Minimized children keep a strip at the bottom.
void Tile(CMdiClientState* s, WPARAM flags)
{
    RestoreMaximized(s);
    std::vector<HWND> order = Arrangeable(s, flags);
    if (order.empty())
        return;
    RECT rc;
    GetClientRect(s->self, &rc);
    if (HasIcons(s)) {
        ArrangeIcons(s);
        int strip = GetSystemMetrics(SM_CYMINIMIZED);
        // In a client no higher than the strip, the windows take the whole height.
        if (rc.bottom - strip > rc.top)
            rc.bottom -= strip;
    }
    int total = static_cast<int>(order.size());
    int rows = 1;
    // Rows are the whole square root. Seven windows give 2 rows and 3 columns, filled 2, 2, 3;
    // MDITILE_HORIZONTAL swaps them to 3 rows and 2 columns, filled 3, 4. Two windows give one row
    // of two, or one column when swapped.
    while ((rows + 1) * (rows + 1) <= total)
        ++rows;
    int columns = total / rows;
    if ((flags & MDITILE_HORIZONTAL) != 0)
        std::swap(rows, columns);
    // A client rectangle starts at 0, so its right edge is the width. Whole division may leave a
    // few pixels over: 800 / 3 is 266 and leaves 2.
    int width = rc.right / columns;
    int i = 0;
    for (int c = 0, x = 0; c < columns; ++c, x += width) {
        // Rows times columns is at most the total, so the last column has at least one window and
        // the division below is by no zero.
        int inColumn = c == columns - 1 ? total - i : rows;
        int height = rc.bottom / inColumn;
        for (int r = 0, y = 0; r < inColumn; ++r, ++i, y += height)
            SetWindowPos(order[static_cast<size_t>(i)], nullptr, x, y, width, height,
                SWP_NOZORDER | SWP_NOACTIVATE | SWP_DRAWFRAME);
    }
}

// WM_MDISETMENU: the frame's menu bar and the popup that lists the children.
HMENU SetMenus(CMdiClientState* s, HMENU frameMenu, HMENU windowMenu)
{
    // Read before SetMenu replaces it, because the old bar is the message's result.
    HMENU old = GetMenu(s->frame);
    if (windowMenu != nullptr && windowMenu != s->windowMenu) {
        // The list leaves the old popup for the new one.
        std::vector<HWND> keep;
        // With the children swapped out, the refresh removes our items from the old popup and adds
        // none. This must happen while s->windowMenu still names that popup.
        keep.swap(s->children);
        RefreshWindowMenu(s);
        keep.swap(s->children);
        s->windowMenu = windowMenu;
    }
    if (frameMenu != nullptr && frameMenu != old)
        SetMenu(s->frame, frameMenu);
    RefreshWindowMenu(s);
    return old;
}

LRESULT CALLBACK MdiClientWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Null until WM_NCCREATE has made the state. So the first switch makes and ends the entry, and
    // the second handles what needs one.
    CMdiClientState* s = StateOf(hwnd);
    switch (msg) {
    case WM_NCCREATE: {
        auto state = std::make_unique<CMdiClientState>();
        state->self = hwnd;
        state->frame = GetParent(hwnd);
        auto cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // Without a CLIENTCREATESTRUCT the client has no window menu and its ids start at 0.
        if (cs != nullptr && cs->lpCreateParams != nullptr) {
            auto ccs = static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams);
            state->windowMenu = static_cast<HMENU>(ccs->hWindowMenu);
            state->idFirstChild = ccs->idFirstChild;
        }
        // The title the frame has already; later changes arrive through WM_SETTEXT in
        // DefFrameProc.
        state->frameTitle = TextOf(state->frame);
        {
            CMdiClients& clients = Clients();
            std::lock_guard<std::mutex> lock(clients.mutex);
            clients.byHandle[hwnd] = std::move(state);
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    case WM_NCDESTROY: {
        CMdiClients& clients = Clients();
        std::lock_guard<std::mutex> lock(clients.mutex);
        // Frees the state that S points to, so this case returns without touching it again.
        clients.byHandle.erase(hwnd);
        return 0;
    }
    default:
        break;
    }
    if (s == nullptr)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY:
        s->destroying = true;
        return 0;
    case WM_MDICREATE:
        return reinterpret_cast<LRESULT>(CreateChild(s, reinterpret_cast<const MDICREATESTRUCT*>(lParam)));
    case WM_MDIDESTROY:
        DestroyChild(s, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_MDIACTIVATE: {
        auto child = reinterpret_cast<HWND>(wParam);
        if (IsOurs(s, child))
            Activate(s, child);
        return 0;
    }
    case WM_MDIGETACTIVE:
        // True if the active child itself is the maximized one.
        if (lParam != 0)
            *reinterpret_cast<BOOL*>(lParam) = s->maximized != nullptr && s->maximized == s->active;
        return reinterpret_cast<LRESULT>(s->active);
    case WM_MDINEXT: {
        auto from = reinterpret_cast<HWND>(wParam);
        // A null handle means the active child, which Next fills in; a window not on the list is
        // ignored. An lParam of 0 goes forward.
        if (from == nullptr || IsOurs(s, from))
            Next(s, from, lParam == 0);
        return 0;
    }
    case WM_MDIMAXIMIZE: {
        auto child = reinterpret_cast<HWND>(wParam);
        if (IsOurs(s, child))
            ShowWindow(child, SW_SHOWMAXIMIZED);
        return 0;
    }
    case WM_MDIRESTORE: {
        auto child = reinterpret_cast<HWND>(wParam);
        if (IsOurs(s, child))
            ShowWindow(child, SW_RESTORE);
        return 0;
    }
    case WM_MDICASCADE:
        Cascade(s, wParam);
        return TRUE;
    case WM_MDITILE:
        Tile(s, wParam);
        return TRUE;
    case WM_MDIICONARRANGE:
        ArrangeIcons(s);
        return 0;
    case WM_MDISETMENU:
        return reinterpret_cast<LRESULT>(
            SetMenus(s, reinterpret_cast<HMENU>(wParam), reinterpret_cast<HMENU>(lParam)));
    case WM_MDIREFRESHMENU:
        RefreshWindowMenu(s);
        return reinterpret_cast<LRESULT>(GetMenu(s->frame));
    case WM_SIZE:
        // A maximized child follows the client's size. Its window is made larger than the client
        // by its own frame, so that its inside fills it: for 800 by 600, borders of 4 and a
        // caption of 20 give -4, -24 to 804, 604.
        if (s->maximized != nullptr) {
            RECT rc = {0, 0, LOWORD(lParam), HIWORD(lParam)};
            AdjustWindowRectEx(&rc, static_cast<DWORD>(GetWindowLong(s->maximized, GWL_STYLE)), FALSE,
                static_cast<DWORD>(GetWindowLong(s->maximized, GWL_EXSTYLE)));
            MoveWindow(s->maximized, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_SETFOCUS:
        // The focus goes on to the active child; while that is minimized, it stays with the
        // client.
        if (s->active != nullptr && IsWindow(s->active) && !IsIconic(s->active))
            SetFocus(s->active);
        return 0;
    case WM_NCACTIVATE:
        // Comes from the frame by way of DefFrameProc, so that the active child's caption changes
        // together with the frame's.
        if (s->active != nullptr)
            SendMessage(s->active, WM_NCACTIVATE, wParam, lParam);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_PARENTNOTIFY:
        // A press inside an inactive child activates it.
        if (LOWORD(wParam) == WM_LBUTTONDOWN || LOWORD(wParam) == WM_RBUTTONDOWN
            || LOWORD(wParam) == WM_MBUTTONDOWN) {
            POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Looks at direct children alone, so a press on a control deep inside a child still
            // finds that child. On bare client area the result is the client itself.
            HWND child = ChildWindowFromPointEx(hwnd, pt, CWP_SKIPINVISIBLE);
            if (child != hwnd && IsOurs(s, child) && child != s->active)
                Activate(s, child);
        }
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

// The commands a maximized child's menu on the frame's bar sends the frame.
bool IsChildSysCommand(UINT id)
{
    switch (id) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_RESTORE:
        return true;
    default:
        return false;
    }
}

} // namespace

BOOL ZulRegisterMdiClientClass()
{
    // Registration runs once, and later calls return its result, a failure included.
    static std::once_flag once;
    static BOOL registered = FALSE;
    std::call_once(once, [] {
        WNDCLASSEX wc = {};
        wc.cbSize = sizeof(wc);
        wc.style = CS_GLOBALCLASS;
        wc.lpfnWndProc = MdiClientWndProc;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // A system colour given as a class brush is its index plus one, because 0 would mean no
        // brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_APPWORKSPACE + 1));
        wc.lpszClassName = kClassName;
        // A class of this name that exists already counts as success.
        registered = RegisterClassEx(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
        if (!registered)
            std::fprintf(stderr, "ZulRegisterMdiClientClass: the class was not registered\n");
    });
    return registered;
}

LRESULT DefFrameProc(HWND hWnd, HWND hWndMDIClient, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // A frame that passes its first messages here has the class registered before its WM_CREATE
    // makes the client.
    ZulRegisterMdiClientClass();
    CMdiClientState* s = StateOf(hWndMDIClient);
    if (s == nullptr)
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_COMMAND: {
        UINT id = LOWORD(wParam);
        // An lParam of 0 leaves out messages from controls. The lower bound comes first, as the
        // unsigned subtraction would wrap. With ids from 100 and three children, 102 is the third
        // and 103 is not ours.
        if (lParam == 0 && id >= s->idFirstChild && id - s->idFirstChild < s->children.size()) {
            HWND child = s->children[id - s->idFirstChild];
            if (IsIconic(child))
                ShowWindow(child, SW_RESTORE);
            Activate(s, child);
            return 0;
        }
        // The command is passed on as a WM_SYSCOMMAND to the maximized child, whose menu it came
        // from; other ids get the default.
        if (lParam == 0 && s->maximized != nullptr && IsChildSysCommand(id))
            return SendMessage(s->maximized, WM_SYSCOMMAND, wParam, 0);
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    }
    case WM_SETTEXT:
        // Keeps the frame's own part apart from the child's. A null or integer value counts as an
        // empty title.
        s->frameTitle = lParam != 0 && !IS_INTRESOURCE(lParam) ? reinterpret_cast<LPCTSTR>(lParam) : "";
        UpdateFrameText(s);
        return TRUE;
    case WM_NCACTIVATE:
        SendMessage(hWndMDIClient, WM_NCACTIVATE, wParam, lParam);
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    case WM_SETFOCUS:
        // First step of a chain: the client's WM_SETFOCUS hands the focus on to the active child.
        SetFocus(hWndMDIClient);
        return 0;
    case WM_SIZE:
        // The client fills the whole frame. A frame that keeps room for a toolbar has to place the
        // client itself and not pass WM_SIZE here.
        MoveWindow(hWndMDIClient, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    default:
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    }
}

LRESULT DefMDIChildProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CMdiClientState* s = StateOfChild(hWnd);
    if (s == nullptr)
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_SETTEXT: {
        // The default stores the new text first; the title and the menu read it back from the
        // window.
        LRESULT result = DefWindowProc(hWnd, uMsg, wParam, lParam);
        if (s->maximized == hWnd)
            UpdateFrameText(s);
        RefreshWindowMenu(s);
        return result;
    }
    case WM_CLOSE:
        // Goes by way of the client, so that another child takes over before this one is
        // destroyed.
        SendMessage(s->self, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hWnd), 0);
        return 0;
    case WM_DESTROY:
        // Covers a child destroyed directly with DestroyWindow, without WM_MDIDESTROY.
        ForgetChild(s, hWnd);
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    case WM_SETFOCUS:
        if (s->active != hWnd && IsOurs(s, hWnd))
            Activate(s, hWnd);
        return 0;
    case WM_CHILDACTIVATE:
        if (IsOurs(s, hWnd) && IsWindowVisible(hWnd) && IsWindowEnabled(hWnd))
            Activate(s, hWnd);
        return 0;
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
        if (s->active != hWnd && IsOurs(s, hWnd))
            Activate(s, hWnd);
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    case WM_WINDOWPOSCHANGING: {
        // A minimized child lies along the bottom of the client, not off screen.
        auto pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // The slot is the number of other minimized children. In a 500 by 300 client with icons of
        // 160 by 30, three fit in a row; with four others the slot is 4, which gives x = 160 and y
        // = 300 - 2 * 30 = 240.
        if (pos != nullptr && IsIconic(hWnd) && pos->x == -32000 && (pos->flags & SWP_NOMOVE) == 0) {
            RECT client;
            GetClientRect(s->self, &client);
            int cx = GetSystemMetrics(SM_CXMINIMIZED);
            int slot = 0;
            for (HWND child : s->children)
                if (child != hWnd && IsIconic(child))
                    ++slot;
            int perRow = std::max<int>(client.right / cx, 1);
            pos->x = (slot % perRow) * cx;
            pos->y = client.bottom - (slot / perRow + 1) * GetSystemMetrics(SM_CYMINIMIZED);
        }
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    }
    case WM_WINDOWPOSCHANGED: {
        // Placing a child without SWP_NOACTIVATE activates it, as in Win32.
        auto pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        LRESULT result = DefWindowProc(hWnd, uMsg, wParam, lParam);
        // Hiding a child does not activate it, and neither do the moves in this code that carry
        // SWP_NOACTIVATE.
        if (pos != nullptr && (pos->flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) == 0 && s->active != hWnd)
            SendMessage(hWnd, WM_CHILDACTIVATE, 0, 0);
        return result;
    }
    case WM_GETMINMAXINFO: {
        // Maximized, the child's frame lies just outside the client.
        LRESULT result = DefWindowProc(hWnd, uMsg, wParam, lParam);
        auto info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (info != nullptr) {
            RECT rc;
            GetClientRect(s->self, &rc);
            AdjustWindowRectEx(&rc, static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE)), FALSE,
                static_cast<DWORD>(GetWindowLong(hWnd, GWL_EXSTYLE)));
            info->ptMaxPosition = {rc.left, rc.top};
            info->ptMaxSize = {rc.right - rc.left, rc.bottom - rc.top};
            // The tracking limit is raised to match, so that it does not hold the maximized size
            // back.
            info->ptMaxTrackSize.x = std::max(info->ptMaxTrackSize.x, info->ptMaxSize.x);
            info->ptMaxTrackSize.y = std::max(info->ptMaxTrackSize.y, info->ptMaxSize.y);
        }
        return result;
    }
    case WM_SIZE: {
        LRESULT result = DefWindowProc(hWnd, uMsg, wParam, lParam);
        // Minimizing ends the maximized state just as restoring does.
        if (s->maximized == hWnd && wParam != SIZE_MAXIMIZED) {
            s->maximized = nullptr;
            UpdateFrameText(s);
        } else if (wParam == SIZE_MAXIMIZED && s->maximized != hWnd && IsOurs(s, hWnd)) {
            HWND old = s->maximized;
            // Set before the old child is restored: its WM_SIZE then finds another handle here and
            // leaves the new record alone.
            s->maximized = hWnd;
            // One child is maximized at a time.
            if (old != nullptr && IsWindow(old))
                ShowWindow(old, SW_RESTORE);
            UpdateFrameText(s);
        }
        return result;
    }
    case WM_SYSCOMMAND:
        // The low four bits of a system command are for the system's own use and are masked off.
        switch (wParam & 0xFFF0) {
        case SC_NEXTWINDOW:
            SendMessage(s->self, WM_MDINEXT, 0, 0);
            return 0;
        case SC_PREVWINDOW:
            SendMessage(s->self, WM_MDINEXT, 0, 1);
            return 0;
        case SC_MOVE:
        case SC_SIZE:
            // A maximized child stays fitted to the client, so moving and sizing it do nothing.
            if (s->maximized == hWnd)
                return 0;
            break;
        default:
            break;
        }
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    default:
        return DefWindowProc(hWnd, uMsg, wParam, lParam);
    }
}

BOOL TranslateMDISysAccel(HWND hWndClient, LPMSG lpMsg)
{
    if (lpMsg == nullptr || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    CMdiClientState* s = StateOf(hWndClient);
    if (s == nullptr || s->active == nullptr || !IsWindowEnabled(s->active))
        return FALSE;
    // Ctrl must be down and Alt up, which leaves Alt+F4 to the frame.
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0 || (GetKeyState(VK_MENU) & 0x8000) != 0)
        return FALSE;
    WPARAM command;
    switch (lpMsg->wParam) {
    case VK_F6:
    case VK_TAB:
        command = (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? SC_PREVWINDOW : SC_NEXTWINDOW;
        break;
    case VK_F4:
        command = SC_CLOSE;
        break;
    default:
        return FALSE;
    }
    // The child's DefMDIChildProc turns the two window commands into WM_MDINEXT. TRUE tells the
    // message loop that the key is used up.
    SendMessage(s->active, WM_SYSCOMMAND, command, static_cast<LPARAM>(lpMsg->wParam));
    return TRUE;
}

HWND CreateMDIWindow(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int X, int Y, int nWidth,
    int nHeight, HWND hWndParent, HINSTANCE hInstance, LPARAM lParam)
{
    // Can live on the stack, as SendMessage returns after the child has been created.
    MDICREATESTRUCT mcs = {lpClassName, lpWindowName, hInstance, X, Y, nWidth, nHeight, dwStyle, lParam};
    if (StateOf(hWndParent) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        std::fprintf(stderr, "CreateMDIWindow: the parent is no MDI client\n");
        return nullptr;
    }
    return reinterpret_cast<HWND>(SendMessage(hWndParent, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
}
