#include "platform/user/MenuTracker.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kernel/Error.h"
#include "platform/user/Input.h"
#include "platform/user/MenuBar.h"
#include "platform/user/MenuRecord.h"
#include "platform/user/Monitor.h"
#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

namespace {

// The class user32 gives its popup menus.
const char kPopupClass[] = "#32768";

constexpr int kBorder = 3;
constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 9;
constexpr int kCheckGutter = 28;
constexpr int kArrowGutter = 24;
constexpr int kAccelGap = 24;

thread_local std::vector<CMenuTracker*> t_trackers;

bool IsSeparator(const CMenuItem& item)
{
    return (item.fType & MFT_SEPARATOR) != 0;
}

bool IsEnabled(const CMenuItem& item)
{
    return (item.fState & (MF_GRAYED | MF_DISABLED)) == 0;
}

// The label and the accelerator text after a tab.
void SplitText(const CString& text, CString* label, CString* accel)
{
    int tab = text.Find('\t');
    *label = tab < 0 ? text : text.Left(tab);
    *accel = tab < 0 ? CString() : text.Mid(tab + 1);
}

char MnemonicOf(const CString& text)
{
    const char* s = text.GetString();
    for (const char* p = std::strchr(s, '&'); p != nullptr && p[1] != '\0'; p = std::strchr(p + 2, '&')) {
        if (p[1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(p[1])));
    }
    return 0;
}

std::vector<CMenuItem> ItemsOf(HMENU menu)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> record = ZulFindMenu(menu);
    return record ? record->m_items : std::vector<CMenuItem>();
}

DWORD StyleOf(HMENU menu)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> record = ZulFindMenu(menu);
    return record ? record->m_style : 0;
}

UINT SelectFlags(const CMenuItem& item)
{
    return (item.fState & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT))
        | (item.fType & (MF_OWNERDRAW | MF_BITMAP)) | (item.hSubMenu != nullptr ? MF_POPUP : 0) | MF_HILITE;
}

LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto tracker = reinterpret_cast<CMenuTracker*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    switch (msg) {
    case WM_PAINT:
        if (tracker != nullptr) {
            tracker->Paint(hwnd);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void RegisterPopupClass()
{
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASS wc = {};
        wc.style = CS_SAVEBITS | CS_DBLCLKS;
        wc.lpfnWndProc = PopupProc;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.lpszClassName = kPopupClass;
        RegisterClass(&wc);
    });
}

HFONT MenuFont(bool bold)
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    if (bold)
        metrics.lfMenuFont.lfWeight = FW_BOLD;
    return CreateFontIndirect(&metrics.lfMenuFont);
}

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

CMenuTracker::CMenuTracker(HMENU menu, UINT flags, HWND owner) : m_menu(menu), m_flags(flags), m_owner(owner)
{
    m_font = MenuFont(false);
    m_boldFont = MenuFont(true);
    t_trackers.push_back(this);
}

CMenuTracker::~CMenuTracker()
{
    CloseLevelsAbove(0);
    t_trackers.erase(std::remove(t_trackers.begin(), t_trackers.end(), this), t_trackers.end());
    DeleteObject(m_font);
    DeleteObject(m_boldFont);
}

CMenuTracker* CMenuTracker::Showing(HMENU menu)
{
    for (auto it = t_trackers.rbegin(); it != t_trackers.rend(); ++it) {
        if ((*it)->LevelOf(menu) != nullptr)
            return *it;
    }
    return nullptr;
}

CMenuTracker* CMenuTracker::Innermost()
{
    return t_trackers.empty() ? nullptr : t_trackers.back();
}

const CMenuTracker::CLevel* CMenuTracker::LevelOf(HMENU menu) const
{
    for (const CLevel& level : m_levels) {
        if (level.menu == menu)
            return &level;
    }
    return nullptr;
}

bool CMenuTracker::ItemRect(HMENU menu, UINT item, RECT* screen) const
{
    const CLevel* level = LevelOf(menu);
    if (level == nullptr || item >= level->items.size())
        return false;
    *screen = level->items[item];
    POINT origin = {0, 0};
    ClientToScreen(level->hwnd, &origin);
    OffsetRect(screen, origin.x, origin.y);
    return true;
}

int CMenuTracker::ItemFromPoint(HMENU menu, POINT screen) const
{
    const CLevel* level = LevelOf(menu);
    if (level == nullptr)
        return -1;
    ScreenToClient(level->hwnd, &screen);
    for (size_t i = 0; i < level->items.size(); ++i) {
        if (PtInRect(&level->items[i], screen))
            return static_cast<int>(i);
    }
    return -1;
}

void CMenuTracker::Measure(CLevel& level)
{
    std::vector<CMenuItem> items = ItemsOf(level.menu);
    HDC screen = GetDC(NULL);
    HGDIOBJ old = SelectObject(screen, m_font);
    int labelWidth = 0;
    int accelWidth = 0;
    std::vector<int> heights;
    for (const CMenuItem& item : items) {
        int height = kItemHeight;
        if (IsSeparator(item)) {
            height = kSeparatorHeight;
        } else if ((item.fType & MFT_OWNERDRAW) != 0) {
            MEASUREITEMSTRUCT measure = {ODT_MENU, 0, item.wID, 0, 0, item.dwItemData};
            SendMessage(m_owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
            height = static_cast<int>(measure.itemHeight);
            labelWidth = std::max<int>(labelWidth, static_cast<int>(measure.itemWidth));
        } else if ((item.fType & MFT_BITMAP) != 0) {
            BITMAP bitmap = {};
            if (GetObject(item.hbmpItem, sizeof(bitmap), &bitmap) != 0) {
                height = std::max<int>(height, bitmap.bmHeight);
                labelWidth = std::max<int>(labelWidth, bitmap.bmWidth);
            }
        } else {
            CString label;
            CString accel;
            SplitText(item.text, &label, &accel);
            RECT rect = {0, 0, 0, 0};
            SelectObject(screen, (item.fState & MFS_DEFAULT) != 0 ? m_boldFont : m_font);
            DrawText(screen, label.GetString(), label.GetLength(), &rect, DT_CALCRECT | DT_SINGLELINE);
            labelWidth = std::max<int>(labelWidth, rect.right - rect.left);
            if (!accel.IsEmpty()) {
                SIZE size = {};
                GetTextExtentPoint32(screen, accel.GetString(), accel.GetLength(), &size);
                accelWidth = std::max<int>(accelWidth, size.cx);
            }
        }
        heights.push_back(height);
    }
    SelectObject(screen, old);
    ReleaseDC(NULL, screen);
    int width = kCheckGutter + labelWidth + (accelWidth > 0 ? kAccelGap + accelWidth : 0) + kArrowGutter;
    width = std::max(width, 100);
    level.items.clear();
    int y = kBorder;
    for (int height : heights) {
        level.items.push_back({kBorder, y, kBorder + width, y + height});
        y += height;
    }
    level.size = {width + 2 * kBorder, y + kBorder};
}

bool CMenuTracker::OpenLevel(HMENU menu, int parentIndex, POINT at, const RECT* exclude, bool alignFlags)
{
    if (Notify())
        SendMessage(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(parentIndex, FALSE));
    CLevel level;
    level.menu = menu;
    Measure(level);
    if (level.items.empty() && m_levels.empty())
        return false;
    int cx = level.size.cx;
    int cy = level.size.cy;
    int x = at.x;
    int y = at.y;
    if (alignFlags) {
        if ((m_flags & TPM_RIGHTALIGN) != 0)
            x -= cx;
        else if ((m_flags & TPM_CENTERALIGN) != 0)
            x -= cx / 2;
        if ((m_flags & TPM_BOTTOMALIGN) != 0)
            y -= cy;
        else if ((m_flags & TPM_VCENTERALIGN) != 0)
            y -= cy / 2;
    }
    MONITORINFO monitor = {sizeof(MONITORINFO), {}, {}, 0};
    GetMonitorInfo(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT area = (m_flags & TPM_WORKAREA) != 0 ? monitor.rcWork : monitor.rcMonitor;
    // Off the edge: flip to the other side of the point, then keep on the monitor.
    if (x + cx > area.right)
        x = alignFlags ? at.x - cx : exclude != nullptr ? exclude->left - cx + kBorder : x;
    if (y + cy > area.bottom)
        y = alignFlags ? at.y - cy : area.bottom - cy;
    x = Clamp(x, static_cast<int>(area.left), static_cast<int>(area.right) - cx);
    y = Clamp(y, static_cast<int>(area.top), static_cast<int>(area.bottom) - cy);
    if (alignFlags && exclude != nullptr) {
        RECT popup = {x, y, x + cx, y + cy};
        RECT common;
        if (IntersectRect(&common, &popup, exclude)) {
            if ((m_flags & TPM_VERTICAL) != 0)
                y = exclude->bottom + cy <= area.bottom ? exclude->bottom : exclude->top - cy;
            else
                x = exclude->right + cx <= area.right ? exclude->right : exclude->left - cx;
        }
    }
    RegisterPopupClass();
    level.hwnd = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kPopupClass, "", WS_POPUP, x, y,
        cx, cy, m_owner, NULL, NULL, NULL);
    if (level.hwnd == nullptr)
        return false;
    SetWindowLongPtr(level.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_levels.push_back(level);
    ShowWindow(level.hwnd, SW_SHOWNA);
    UpdateWindow(level.hwnd);
    return true;
}

void CMenuTracker::CloseLevelsAbove(size_t keep)
{
    while (m_levels.size() > keep) {
        CLevel level = m_levels.back();
        m_levels.pop_back();
        if (Notify() && IsWindow(m_owner))
            SendMessage(m_owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(level.menu), 0);
        if (IsWindow(level.hwnd)) {
            SetWindowLongPtr(level.hwnd, GWLP_USERDATA, 0);
            DestroyWindow(level.hwnd);
        }
    }
}

void CMenuTracker::Select(size_t level, int index, bool mouse)
{
    CLevel& target = m_levels[level];
    if (target.selected == index)
        return;
    auto invalidate = [&target](int item) {
        if (item >= 0 && static_cast<size_t>(item) < target.items.size())
            InvalidateRect(target.hwnd, &target.items[static_cast<size_t>(item)], FALSE);
    };
    invalidate(target.selected);
    target.selected = index;
    invalidate(index);
    std::vector<CMenuItem> items = ItemsOf(target.menu);
    if (Notify() && index >= 0 && static_cast<size_t>(index) < items.size()) {
        const CMenuItem& item = items[static_cast<size_t>(index)];
        UINT id = item.hSubMenu != nullptr ? static_cast<UINT>(index) : item.wID;
        UINT flags = SelectFlags(item) | (mouse ? MF_MOUSESELECT : 0);
        SendMessage(m_owner, WM_MENUSELECT, MAKEWPARAM(id, flags), reinterpret_cast<LPARAM>(target.menu));
    }
}

void CMenuTracker::OpenSubmenu(size_t level, bool selectFirst)
{
    CLevel& parent = m_levels[level];
    std::vector<CMenuItem> items = ItemsOf(parent.menu);
    if (parent.selected < 0 || static_cast<size_t>(parent.selected) >= items.size())
        return;
    const CMenuItem& item = items[static_cast<size_t>(parent.selected)];
    if (item.hSubMenu == nullptr || !IsEnabled(item))
        return;
    if (m_levels.size() > level + 1 && m_levels[level + 1].menu == item.hSubMenu) {
        if (selectFirst)
            MoveSelection(1, true);
        return;
    }
    CloseLevelsAbove(level + 1);
    RECT rect;
    ItemRect(parent.menu, static_cast<UINT>(parent.selected), &rect);
    RECT parentRect;
    GetWindowRect(parent.hwnd, &parentRect);
    RECT exclude = {parentRect.left, rect.top, parentRect.right, rect.bottom};
    POINT at = {parentRect.right - kBorder, rect.top - kBorder};
    if (OpenLevel(item.hSubMenu, parent.selected, at, &exclude, false) && selectFirst)
        MoveSelection(1, true);
}

void CMenuTracker::MoveSelection(int step, bool fromEnd)
{
    size_t top = m_levels.size() - 1;
    std::vector<CMenuItem> items = ItemsOf(m_levels[top].menu);
    int count = static_cast<int>(items.size());
    if (count == 0)
        return;
    int start = fromEnd || m_levels[top].selected < 0 ? (step > 0 ? -1 : count) : m_levels[top].selected;
    for (int n = 0, i = start; n < count; ++n) {
        i = ((i + step) % count + count) % count;
        if (!IsSeparator(items[static_cast<size_t>(i)])) {
            Select(top, i, false);
            return;
        }
    }
}

void CMenuTracker::Choose(size_t level, int index)
{
    std::vector<CMenuItem> items = ItemsOf(m_levels[level].menu);
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return;
    const CMenuItem& item = items[static_cast<size_t>(index)];
    if (IsSeparator(item) || !IsEnabled(item))
        return;
    if (item.hSubMenu != nullptr) {
        Select(level, index, false);
        OpenSubmenu(level, true);
        return;
    }
    m_chosenMenu = m_levels[level].menu;
    m_chosenPos = index;
    m_loop->End(item.wID);
}

bool CMenuTracker::HitTest(POINT screen, size_t* level, int* index) const
{
    for (size_t i = m_levels.size(); i-- > 0;) {
        RECT window;
        GetWindowRect(m_levels[i].hwnd, &window);
        if (!PtInRect(&window, screen))
            continue;
        *level = i;
        *index = ItemFromPoint(m_levels[i].menu, screen);
        return true;
    }
    return false;
}

void CMenuTracker::OnMouse(const MSG& msg)
{
    size_t level;
    int index;
    bool inside = HitTest(msg.pt, &level, &index);
    switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        if (!inside || index < 0)
            return;
        if (m_levels.size() > level + 1 && m_levels[level].selected != index)
            CloseLevelsAbove(level + 1);
        Select(level, index, true);
        OpenSubmenu(level, false);
        return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        if (!inside) {
            m_loop->End(0);
            return;
        }
        if (index >= 0) {
            CloseLevelsAbove(level + 1);
            Select(level, index, true);
            OpenSubmenu(level, false);
        }
        return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP: {
        bool right = msg.message == WM_RBUTTONUP || msg.message == WM_NCRBUTTONUP;
        if (inside && index >= 0 && (!right || (m_flags & TPM_RIGHTBUTTON) != 0)) {
            std::vector<CMenuItem> items = ItemsOf(m_levels[level].menu);
            if (static_cast<size_t>(index) < items.size() && items[static_cast<size_t>(index)].hSubMenu == nullptr)
                Choose(level, index);
        }
        return;
    }
    default:
        return;
    }
}

void CMenuTracker::OnKey(UINT vk)
{
    size_t top = m_levels.size() - 1;
    switch (vk) {
    case VK_UP:
        MoveSelection(-1, false);
        return;
    case VK_DOWN:
        MoveSelection(1, false);
        return;
    case VK_HOME:
        MoveSelection(1, true);
        return;
    case VK_END:
        MoveSelection(-1, true);
        return;
    case VK_RIGHT:
        OpenSubmenu(top, true);
        return;
    case VK_LEFT:
        if (top > 0)
            CloseLevelsAbove(top);
        return;
    case VK_ESCAPE:
        if (top > 0)
            CloseLevelsAbove(top);
        else
            m_loop->End(0);
        return;
    case VK_RETURN:
        if (m_levels[top].selected >= 0)
            Choose(top, m_levels[top].selected);
        return;
    default:
        return;
    }
}

void CMenuTracker::OnChar(UINT ch)
{
    size_t top = m_levels.size() - 1;
    std::vector<CMenuItem> items = ItemsOf(m_levels[top].menu);
    char key = ch < 0x80 ? static_cast<char>(std::toupper(static_cast<int>(ch))) : 0;
    std::vector<int> matches;
    for (size_t i = 0; key != 0 && i < items.size(); ++i) {
        if (!IsSeparator(items[i]) && (items[i].fType & (MFT_OWNERDRAW | MFT_BITMAP)) == 0
            && MnemonicOf(items[i].text) == key)
            matches.push_back(static_cast<int>(i));
    }
    if (matches.size() == 1) {
        Select(top, matches.front(), false);
        Choose(top, matches.front());
        return;
    }
    if (matches.size() > 1) {
        auto next = std::upper_bound(matches.begin(), matches.end(), m_levels[top].selected);
        Select(top, next == matches.end() ? matches.front() : *next, false);
        return;
    }
    if (!Notify())
        return;
    LRESULT answer = SendMessage(m_owner, WM_MENUCHAR, MAKEWPARAM(ch, MF_POPUP), reinterpret_cast<LPARAM>(m_levels[top].menu));
    int position = static_cast<short>(LOWORD(answer));
    switch (HIWORD(answer)) {
    case MNC_CLOSE:
        m_loop->End(0);
        return;
    case MNC_EXECUTE:
        Select(top, position, false);
        Choose(top, position);
        return;
    case MNC_SELECT:
        Select(top, position, false);
        return;
    default:
        return;
    }
}

bool CMenuTracker::OnMessage(MSG& msg)
{
    if (!IsWindow(m_owner)) {
        m_loop->End(0);
        return true;
    }
    UINT message = msg.message;
    if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK)) {
        OnMouse(msg);
        return true;
    }
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        // Alt and F10 leave the menu, as they do on Windows.
        if (msg.wParam == VK_MENU || msg.wParam == VK_F10)
            m_loop->End(0);
        else
            OnKey(static_cast<UINT>(msg.wParam));
        return true;
    }
    if (message == WM_CHAR || message == WM_SYSCHAR) {
        OnChar(static_cast<UINT>(msg.wParam));
        return true;
    }
    return message == WM_KEYUP || message == WM_SYSKEYUP || message == WM_DEADCHAR || message == WM_SYSDEADCHAR;
}

BOOL CMenuTracker::Track(int x, int y, const RECT* exclude)
{
    if (Notify()) {
        // WM_ENTERMENULOOP's wParam tells TrackPopupMenu from the bar.
        SendMessage(m_owner, WM_ENTERMENULOOP, m_bar == nullptr, 0);
        SendMessage(m_owner, WM_INITMENU, reinterpret_cast<WPARAM>(m_bar != nullptr ? m_bar : m_menu), 0);
    }
    CModalRequest request;
    request.kind = ZUL_MODAL_MENU;
    request.owner = m_owner;
    request.menu = m_menu;
    request.style = m_flags;
    CModalLoop loop(request, MSGF_MENU, Notify());
    m_loop = &loop;
    INT_PTR command = 0;
    if (OpenLevel(m_menu, m_barIndex, POINT{x, y}, exclude, true)) {
        loop.Request().hwnd = m_levels.front().hwnd;
        SetCapture(m_levels.front().hwnd);
        command = loop.Run([this](MSG& msg) { return OnMessage(msg); }, 0);
        // The responder answers with a command as a person's choice would.
        if (command != 0 && m_chosenMenu == nullptr) {
            std::shared_ptr<CMenuRecord> owner;
            size_t index;
            if (ZulFindMenuItem(m_menu, static_cast<UINT>(command), false, &owner, &index)) {
                m_chosenMenu = owner->m_handle;
                m_chosenPos = static_cast<int>(index);
            }
        }
    }
    if (!m_levels.empty() && GetCapture() == m_levels.front().hwnd)
        ReleaseCapture();
    CloseLevelsAbove(0);
    m_loop = nullptr;
    if (Notify() && IsWindow(m_owner)) {
        SendMessage(m_owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        SendMessage(m_owner, WM_EXITMENULOOP, m_bar == nullptr, 0);
    }
    if ((m_flags & TPM_RETURNCMD) != 0)
        return static_cast<BOOL>(command);
    if (command != 0 && Notify() && IsWindow(m_owner)) {
        if ((StyleOf(m_chosenMenu) & MNS_NOTIFYBYPOS) != 0)
            PostMessage(m_owner, WM_MENUCOMMAND, static_cast<WPARAM>(m_chosenPos), reinterpret_cast<LPARAM>(m_chosenMenu));
        else
            PostMessage(m_owner, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(command), 0), 0);
    }
    return TRUE;
}

void CMenuTracker::Cancel()
{
    if (m_loop != nullptr)
        m_loop->End(0);
}

void CMenuTracker::DrawItem(HDC hdc, const CLevel& level, size_t index)
{
    std::vector<CMenuItem> items = ItemsOf(level.menu);
    if (index >= items.size() || index >= level.items.size())
        return;
    const CMenuItem& item = items[index];
    RECT rect = level.items[index];
    bool selected = level.selected == static_cast<int>(index);
    bool enabled = IsEnabled(item);
    if ((item.fType & MFT_OWNERDRAW) != 0) {
        UINT state = (selected ? ODS_SELECTED : 0) | (enabled ? 0 : ODS_GRAYED | ODS_DISABLED)
            | ((item.fState & MFS_CHECKED) != 0 ? ODS_CHECKED : 0) | ((item.fState & MFS_DEFAULT) != 0 ? ODS_DEFAULT : 0);
        DRAWITEMSTRUCT draw = {ODT_MENU, 0, item.wID, ODA_DRAWENTIRE, state, reinterpret_cast<HWND>(level.menu), hdc,
            rect, item.dwItemData};
        SendMessage(m_owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
        return;
    }
    FillRect(hdc, &rect, GetSysColorBrush(selected && !IsSeparator(item) ? COLOR_HIGHLIGHT : COLOR_MENU));
    if (IsSeparator(item)) {
        int y = (rect.top + rect.bottom) / 2;
        RECT line = {rect.left + kCheckGutter, y, rect.right - 2, y + 1};
        FillRect(hdc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
        OffsetRect(&line, 0, 1);
        FillRect(hdc, &line, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        return;
    }
    COLORREF text = !enabled ? GetSysColor(COLOR_GRAYTEXT) : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_MENUTEXT);
    SetTextColor(hdc, text);
    SetBkMode(hdc, TRANSPARENT);
    if ((item.fState & MFS_CHECKED) != 0) {
        int cx = rect.left + kCheckGutter / 2;
        int cy = (rect.top + rect.bottom) / 2;
        HBRUSH brush = CreateSolidBrush(text);
        HPEN pen = CreatePen(PS_SOLID, 2, text);
        HGDIOBJ oldBrush = SelectObject(hdc, brush);
        HGDIOBJ oldPen = SelectObject(hdc, pen);
        if ((item.fType & MFT_RADIOCHECK) != 0) {
            Ellipse(hdc, cx - 3, cy - 3, cx + 4, cy + 4);
        } else {
            POINT tick[3] = {{cx - 4, cy}, {cx - 1, cy + 3}, {cx + 5, cy - 4}};
            Polyline(hdc, tick, 3);
        }
        SelectObject(hdc, oldPen);
        SelectObject(hdc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
    if ((item.fType & MFT_BITMAP) != 0) {
        BITMAP bitmap = {};
        if (GetObject(item.hbmpItem, sizeof(bitmap), &bitmap) != 0) {
            HDC memory = CreateCompatibleDC(hdc);
            HGDIOBJ old = SelectObject(memory, item.hbmpItem);
            BitBlt(hdc, rect.left + kCheckGutter, rect.top + (rect.bottom - rect.top - bitmap.bmHeight) / 2, bitmap.bmWidth,
                bitmap.bmHeight, memory, 0, 0, SRCCOPY);
            SelectObject(memory, old);
            DeleteDC(memory);
        }
    } else {
        CString label;
        CString accel;
        SplitText(item.text, &label, &accel);
        HGDIOBJ old = SelectObject(hdc, (item.fState & MFS_DEFAULT) != 0 ? m_boldFont : m_font);
        RECT textRect = {rect.left + kCheckGutter, rect.top, rect.right - kArrowGutter, rect.bottom};
        DrawText(hdc, label.GetString(), label.GetLength(), &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        if (!accel.IsEmpty())
            DrawText(hdc, accel.GetString(), accel.GetLength(), &textRect, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        SelectObject(hdc, old);
    }
    if (item.hSubMenu != nullptr) {
        int cx = rect.right - kArrowGutter / 2;
        int cy = (rect.top + rect.bottom) / 2;
        HBRUSH brush = CreateSolidBrush(text);
        HGDIOBJ oldBrush = SelectObject(hdc, brush);
        HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
        POINT arrow[3] = {{cx - 2, cy - 4}, {cx + 3, cy}, {cx - 2, cy + 5}};
        Polygon(hdc, arrow, 3);
        SelectObject(hdc, oldPen);
        SelectObject(hdc, oldBrush);
        DeleteObject(brush);
    }
}

void CMenuTracker::Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc == nullptr)
        return;
    for (const CLevel& level : m_levels) {
        if (level.hwnd != hwnd)
            continue;
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(hdc, &client, GetSysColorBrush(COLOR_MENU));
        FrameRect(hdc, &client, GetSysColorBrush(COLOR_BTNSHADOW));
        for (size_t i = 0; i < level.items.size(); ++i)
            DrawItem(hdc, level, i);
    }
    EndPaint(hwnd, &ps);
}

BOOL TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, LPTPMPARAMS lptpm)
{
    if (!IsMenu(hMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (CMenuTracker::Innermost() != nullptr && (uFlags & TPM_RECURSE) == 0) {
        SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
        return FALSE;
    }
    if (lptpm != nullptr && lptpm->cbSize != sizeof(TPMPARAMS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CMenuTracker tracker(hMenu, uFlags, hwnd);
    return tracker.Track(x, y, lptpm != nullptr ? &lptpm->rcExclude : nullptr);
}

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect)
{
    (void)nReserved;
    (void)prcRect;
    return TrackPopupMenuEx(hMenu, uFlags, x, y, hWnd, nullptr);
}

BOOL EndMenu()
{
    CMenuTracker* tracker = CMenuTracker::Innermost();
    if (tracker == nullptr)
        return FALSE;
    tracker->Cancel();
    return TRUE;
}

BOOL GetMenuItemRect(HWND hWnd, HMENU hMenu, UINT uItem, LPRECT lprcItem)
{
    if (lprcItem != nullptr && hWnd != nullptr && GetMenu(hWnd) == hMenu && ZulMenuBarItemRect(hWnd, uItem, lprcItem))
        return TRUE;
    CMenuTracker* tracker = CMenuTracker::Showing(hMenu);
    if (lprcItem == nullptr || tracker == nullptr || !tracker->ItemRect(hMenu, uItem, lprcItem)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

int MenuItemFromPoint(HWND hWnd, HMENU hMenu, POINT ptScreen)
{
    (void)hWnd;
    CMenuTracker* tracker = CMenuTracker::Showing(hMenu);
    return tracker != nullptr ? tracker->ItemFromPoint(hMenu, ptScreen) : -1;
}
