#include "platform/user/MenuBar.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Menu.h"
#include "platform/user/MenuRecord.h"
#include "platform/user/MenuTracker.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"

#include <vector>

namespace {

constexpr int kItemPadding = 8;

struct CBarItem {
    CMenuItem item;
    // Window coordinates.
    RECT rect;
};

// The strip between the caption and the client area, in window coordinates.
bool BarRect(HWND hwnd, RECT* bar)
{
    RECT window;
    RECT client;
    if (!GetWindowRect(hwnd, &window) || !GetClientRect(hwnd, &client))
        return false;
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    int left = origin.x - window.left;
    int top = origin.y - window.top;
    *bar = {left, top - GetSystemMetrics(SM_CYMENU), left + client.right, top};
    return true;
}

HFONT BarFont()
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return CreateFontIndirect(&metrics.lfMenuFont);
}

std::vector<CBarItem> Layout(HWND hwnd, HDC hdc, RECT* barOut)
{
    std::vector<CBarItem> items;
    HMENU menu = GetMenu(hwnd);
    RECT bar;
    if (menu == nullptr || !BarRect(hwnd, &bar))
        return items;
    std::vector<CMenuItem> records;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
        std::shared_ptr<CMenuRecord> record = ZulFindMenu(menu);
        if (record)
            records = record->m_items;
    }
    int x = bar.left;
    for (const CMenuItem& item : records) {
        RECT text = {0, 0, 0, 0};
        DrawText(hdc, item.text.GetString(), item.text.GetLength(), &text, DT_CALCRECT | DT_SINGLELINE);
        int width = (item.fType & MFT_SEPARATOR) != 0 ? kItemPadding : text.right + 2 * kItemPadding;
        items.push_back({item, {x, bar.top, x + width, bar.bottom}});
        x += width;
    }
    if (barOut != nullptr)
        *barOut = bar;
    return items;
}

std::vector<CBarItem> LayoutWithFont(HWND hwnd, RECT* bar)
{
    HDC hdc = GetDC(NULL);
    HFONT font = BarFont();
    HGDIOBJ old = SelectObject(hdc, font);
    std::vector<CBarItem> items = Layout(hwnd, hdc, bar);
    SelectObject(hdc, old);
    DeleteObject(font);
    ReleaseDC(NULL, hdc);
    return items;
}

} // namespace

void ZulPaintMenuBar(HWND hwnd, HDC windowDC)
{
    HFONT font = BarFont();
    HGDIOBJ old = SelectObject(windowDC, font);
    RECT bar;
    std::vector<CBarItem> items = Layout(hwnd, windowDC, &bar);
    if (GetMenu(hwnd) != nullptr) {
        FillRect(windowDC, &bar, GetSysColorBrush(COLOR_MENUBAR));
        SetBkMode(windowDC, TRANSPARENT);
        for (const CBarItem& entry : items) {
            if ((entry.item.fType & MFT_SEPARATOR) != 0)
                continue;
            bool hilite = (entry.item.fState & MF_HILITE) != 0;
            if (hilite)
                FillRect(windowDC, &entry.rect, GetSysColorBrush(COLOR_HIGHLIGHT));
            bool enabled = (entry.item.fState & (MF_GRAYED | MF_DISABLED)) == 0;
            SetTextColor(windowDC, GetSysColor(!enabled ? COLOR_GRAYTEXT : hilite ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
            RECT text = entry.rect;
            DrawText(windowDC, entry.item.text.GetString(), entry.item.text.GetLength(), &text,
                DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        }
    }
    SelectObject(windowDC, old);
    DeleteObject(font);
}

bool ZulMenuBarItemRect(HWND hwnd, UINT position, RECT* screen)
{
    std::vector<CBarItem> items = LayoutWithFont(hwnd, nullptr);
    RECT window;
    if (position >= items.size() || !GetWindowRect(hwnd, &window))
        return false;
    *screen = items[position].rect;
    OffsetRect(screen, window.left, window.top);
    return true;
}

void ZulTrackMenuBar(HWND hwnd, POINT screen)
{
    HMENU bar = GetMenu(hwnd);
    std::vector<CBarItem> items = LayoutWithFont(hwnd, nullptr);
    RECT window;
    if (bar == nullptr || !GetWindowRect(hwnd, &window))
        return;
    POINT pt = {screen.x - window.left, screen.y - window.top};
    for (size_t i = 0; i < items.size(); ++i) {
        const CMenuItem& item = items[i].item;
        if (!PtInRect(&items[i].rect, pt) || (item.fType & MFT_SEPARATOR) != 0
            || (item.fState & (MF_GRAYED | MF_DISABLED)) != 0)
            continue;
        if (item.hSubMenu == nullptr) {
            PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(item.wID, 0), 0);
            return;
        }
        if (CMenuTracker::Innermost() != nullptr)
            return;
        RECT exclude = items[i].rect;
        OffsetRect(&exclude, window.left, window.top);
        HiliteMenuItem(hwnd, bar, static_cast<UINT>(i), MF_BYPOSITION | MF_HILITE);
        {
            CMenuTracker tracker(item.hSubMenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_VERTICAL, hwnd);
            tracker.OpenedFromBar(bar, static_cast<int>(i));
            tracker.Track(exclude.left, exclude.bottom, &exclude);
        }
        if (IsMenu(bar))
            HiliteMenuItem(hwnd, bar, static_cast<UINT>(i), MF_BYPOSITION | MF_UNHILITE);
        return;
    }
}
