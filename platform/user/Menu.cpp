#include "platform/user/Menu.h"

#include "platform/kernel/Error.h"
#include "platform/user/MenuRecord.h"
#include "platform/user/Paint.h"
#include "platform/user/StandardLabels.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unordered_map>

namespace {

// Handle values come from one counter and are never reused. A popup item's
// identifier is its menu's handle, so handles start above every 16-bit
// command identifier: a search by command never meets a popup instead.
std::atomic<ULONG_PTR> g_nextMenu{0x100000};

std::unordered_map<HMENU, std::shared_ptr<CMenuRecord>>& Menus()
{
    static std::unordered_map<HMENU, std::shared_ptr<CMenuRecord>> menus;
    return menus;
}

HMENU NewMenu(bool popup)
{
    auto handle = reinterpret_cast<HMENU>(g_nextMenu.fetch_add(4));
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    Menus()[handle] = std::make_shared<CMenuRecord>(handle, popup);
    return handle;
}

std::shared_ptr<CMenuRecord> CheckMenu(HMENU hMenu)
{
    std::shared_ptr<CMenuRecord> menu = ZulFindMenu(hMenu);
    if (!menu)
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    return menu;
}

bool FindByCommand(const std::shared_ptr<CMenuRecord>& menu, UINT id, std::shared_ptr<CMenuRecord>* owner,
    size_t* index, int depth)
{
    // A menu that holds itself must not hang the search.
    if (depth > 32)
        return false;
    for (size_t i = 0; i < menu->m_items.size(); ++i) {
        const CMenuItem& item = menu->m_items[i];
        if (item.hSubMenu != nullptr) {
            std::shared_ptr<CMenuRecord> sub = ZulFindMenu(item.hSubMenu);
            if (sub && FindByCommand(sub, id, owner, index, depth + 1))
                return true;
        }
        if (item.wID == id && (item.fType & MFT_SEPARATOR) == 0) {
            *owner = menu;
            *index = i;
            return true;
        }
    }
    return false;
}

// The item an old-style call describes: its type bits and content.
bool ItemFromFlags(UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem, CMenuItem* item)
{
    item->fType = uFlags & (MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_RIGHTJUSTIFY | MFT_RIGHTORDER);
    item->fState = uFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
    item->hSubMenu = NULL;
    item->wID = static_cast<UINT>(uIDNewItem);
    if ((uFlags & MF_POPUP) != 0) {
        item->hSubMenu = reinterpret_cast<HMENU>(uIDNewItem);
        if (!ZulFindMenu(item->hSubMenu)) {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return false;
        }
    }
    if ((uFlags & MF_SEPARATOR) != 0) {
        item->fType |= MFT_SEPARATOR;
        item->text.Empty();
    } else if ((uFlags & MF_BITMAP) != 0) {
        item->fType |= MFT_BITMAP;
        item->hbmpItem = reinterpret_cast<HBITMAP>(const_cast<LPTSTR>(lpNewItem));
    } else if ((uFlags & MF_OWNERDRAW) != 0) {
        item->fType |= MFT_OWNERDRAW;
        item->dwItemData = reinterpret_cast<ULONG_PTR>(lpNewItem);
    } else if (lpNewItem == nullptr) {
        item->fType |= MFT_SEPARATOR;
    } else {
        item->text = lpNewItem;
    }
    return true;
}

void Insert(const std::shared_ptr<CMenuRecord>& menu, size_t index, const CMenuItem& item)
{
    index = std::min(index, menu->m_items.size());
    // One default item per menu.
    if ((item.fState & MFS_DEFAULT) != 0) {
        for (CMenuItem& other : menu->m_items)
            other.fState &= ~static_cast<UINT>(MFS_DEFAULT);
    }
    menu->m_items.insert(menu->m_items.begin() + static_cast<std::ptrdiff_t>(index), item);
}

// An insertion point: by position, or before the item with that command;
// the end for a position past it.
bool InsertionPoint(HMENU hMenu, UINT uPosition, bool byPosition, std::shared_ptr<CMenuRecord>* menu, size_t* index)
{
    *menu = CheckMenu(hMenu);
    if (!*menu)
        return false;
    if (byPosition || uPosition == static_cast<UINT>(-1)) {
        *index = uPosition == static_cast<UINT>(-1) ? (*menu)->m_items.size() : uPosition;
        return true;
    }
    if (!FindByCommand(*menu, uPosition, menu, index, 0)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return false;
    }
    return true;
}

void DestroyTree(HMENU hMenu, int depth)
{
    std::shared_ptr<CMenuRecord> menu;
    {
        auto it = Menus().find(hMenu);
        if (it == Menus().end() || depth > 32)
            return;
        menu = it->second;
        Menus().erase(it);
    }
    for (const CMenuItem& item : menu->m_items) {
        if (item.hSubMenu != nullptr)
            DestroyTree(item.hSubMenu, depth + 1);
    }
}

UINT StateFlags(const CMenuItem& item)
{
    return (item.fState & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT))
        | (item.fType & (MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP | MF_MENUBARBREAK | MF_MENUBREAK | MFT_RADIOCHECK))
        | (item.hSubMenu != nullptr ? MF_POPUP : 0);
}

} // namespace

std::recursive_mutex& ZulMenuMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

std::shared_ptr<CMenuRecord> ZulFindMenu(HMENU hMenu)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    auto it = Menus().find(hMenu);
    return it == Menus().end() ? nullptr : it->second;
}

bool ZulFindMenuItem(HMENU hMenu, UINT item, bool byPosition, std::shared_ptr<CMenuRecord>* owner, size_t* index)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu = ZulFindMenu(hMenu);
    if (!menu)
        return false;
    if (byPosition) {
        if (item >= menu->m_items.size())
            return false;
        *owner = menu;
        *index = item;
        return true;
    }
    return FindByCommand(menu, item, owner, index, 0);
}

HMENU CreateMenu()
{
    return NewMenu(false);
}

HMENU CreatePopupMenu()
{
    return NewMenu(true);
}

BOOL DestroyMenu(HMENU hMenu)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    if (!CheckMenu(hMenu))
        return FALSE;
    DestroyTree(hMenu, 0);
    return TRUE;
}

BOOL IsMenu(HMENU hMenu)
{
    return ZulFindMenu(hMenu) ? TRUE : FALSE;
}

BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    return InsertMenu(hMenu, static_cast<UINT>(-1), uFlags | MF_BYPOSITION, uIDNewItem, lpNewItem);
}

BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!InsertionPoint(hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0, &menu, &index))
        return FALSE;
    CMenuItem item;
    if (!ItemFromFlags(uFlags, uIDNewItem, lpNewItem, &item))
        return FALSE;
    Insert(menu, index, item);
    return TRUE;
}

BOOL ModifyMenu(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!CheckMenu(hMnu))
        return FALSE;
    if (!ZulFindMenuItem(hMnu, uPosition, (uFlags & MF_BYPOSITION) != 0, &menu, &index)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    CMenuItem item = menu->m_items[index];
    if (!ItemFromFlags(uFlags, uIDNewItem, lpNewItem, &item))
        return FALSE;
    // A submenu replaced by a plain item is destroyed, as user32 does.
    HMENU old = menu->m_items[index].hSubMenu;
    if (old != nullptr && old != item.hSubMenu)
        DestroyTree(old, 0);
    menu->m_items[index] = item;
    return TRUE;
}

BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!CheckMenu(hMenu))
        return FALSE;
    if (!ZulFindMenuItem(hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0, &menu, &index)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    menu->m_items.erase(menu->m_items.begin() + static_cast<std::ptrdiff_t>(index));
    return TRUE;
}

BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!CheckMenu(hMenu))
        return FALSE;
    if (!ZulFindMenuItem(hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0, &menu, &index)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    HMENU sub = menu->m_items[index].hSubMenu;
    menu->m_items.erase(menu->m_items.begin() + static_cast<std::ptrdiff_t>(index));
    if (sub != nullptr)
        DestroyTree(sub, 0);
    return TRUE;
}

DWORD CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!ZulFindMenuItem(hMenu, uIDCheckItem, (uCheck & MF_BYPOSITION) != 0, &menu, &index))
        return static_cast<DWORD>(-1);
    CMenuItem& item = menu->m_items[index];
    DWORD previous = item.fState & MF_CHECKED;
    item.fState = (item.fState & ~static_cast<UINT>(MF_CHECKED)) | (uCheck & MF_CHECKED);
    return previous;
}

BOOL CheckMenuRadioItem(HMENU hmenu, UINT first, UINT last, UINT check, UINT flags)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t firstIndex;
    size_t lastIndex;
    size_t checkIndex;
    bool byPosition = (flags & MF_BYPOSITION) != 0;
    if (!ZulFindMenuItem(hmenu, first, byPosition, &menu, &firstIndex)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    std::shared_ptr<CMenuRecord> lastMenu;
    std::shared_ptr<CMenuRecord> checkMenu;
    if (!ZulFindMenuItem(hmenu, last, byPosition, &lastMenu, &lastIndex)
        || !ZulFindMenuItem(hmenu, check, byPosition, &checkMenu, &checkIndex) || lastMenu != menu
        || checkMenu != menu || firstIndex > lastIndex) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    for (size_t i = firstIndex; i <= lastIndex; ++i) {
        CMenuItem& item = menu->m_items[i];
        if (i == checkIndex) {
            item.fState |= MFS_CHECKED;
            item.fType |= MFT_RADIOCHECK;
        } else {
            item.fState &= ~static_cast<UINT>(MFS_CHECKED);
        }
    }
    return TRUE;
}

BOOL EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!ZulFindMenuItem(hMenu, uIDEnableItem, (uEnable & MF_BYPOSITION) != 0, &menu, &index))
        return -1;
    CMenuItem& item = menu->m_items[index];
    UINT previous = item.fState & (MF_GRAYED | MF_DISABLED);
    item.fState = (item.fState & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}

BOOL HiliteMenuItem(HWND hWnd, HMENU hMenu, UINT uIDHiliteItem, UINT uHilite)
{
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
        if (!ZulFindMenuItem(hMenu, uIDHiliteItem, (uHilite & MF_BYPOSITION) != 0, &menu, &index))
            return FALSE;
        CMenuItem& item = menu->m_items[index];
        item.fState = (item.fState & ~static_cast<UINT>(MF_HILITE)) | (uHilite & MF_HILITE);
    }
    if (hWnd != nullptr && GetMenu(hWnd) == hMenu)
        DrawMenuBar(hWnd);
    return TRUE;
}

BOOL SetMenuItemBitmaps(HMENU hMenu, UINT uPosition, UINT uFlags, HBITMAP hBitmapUnchecked, HBITMAP hBitmapChecked)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!ZulFindMenuItem(hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0, &menu, &index)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    menu->m_items[index].hbmpUnchecked = hBitmapUnchecked;
    menu->m_items[index].hbmpChecked = hBitmapChecked;
    return TRUE;
}

LONG GetMenuCheckMarkDimensions()
{
    return MAKELONG(15, 15);
}

int GetMenuItemCount(HMENU hMenu)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu = CheckMenu(hMenu);
    return menu ? static_cast<int>(menu->m_items.size()) : -1;
}

UINT GetMenuItemID(HMENU hMenu, int nPos)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu = ZulFindMenu(hMenu);
    if (!menu || nPos < 0 || static_cast<size_t>(nPos) >= menu->m_items.size()
        || menu->m_items[static_cast<size_t>(nPos)].hSubMenu != nullptr)
        return static_cast<UINT>(-1);
    return menu->m_items[static_cast<size_t>(nPos)].wID;
}

HMENU GetSubMenu(HMENU hMenu, int nPos)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu = ZulFindMenu(hMenu);
    if (!menu || nPos < 0 || static_cast<size_t>(nPos) >= menu->m_items.size())
        return NULL;
    return menu->m_items[static_cast<size_t>(nPos)].hSubMenu;
}

UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!ZulFindMenuItem(hMenu, uId, (uFlags & MF_BYPOSITION) != 0, &menu, &index))
        return static_cast<UINT>(-1);
    const CMenuItem& item = menu->m_items[index];
    UINT state = StateFlags(item);
    if (item.hSubMenu != nullptr) {
        std::shared_ptr<CMenuRecord> sub = ZulFindMenu(item.hSubMenu);
        UINT count = sub ? static_cast<UINT>(std::min<size_t>(sub->m_items.size(), 0xFF)) : 0;
        state = (count << 8) | (state & 0xFF);
    }
    return state;
}

int GetMenuString(HMENU hMenu, UINT uIDItem, LPTSTR lpString, int cchMax, UINT flags)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!ZulFindMenuItem(hMenu, uIDItem, (flags & MF_BYPOSITION) != 0, &menu, &index)) {
        if (lpString != nullptr && cchMax > 0)
            lpString[0] = '\0';
        return 0;
    }
    const CString& text = menu->m_items[index].text;
    if (lpString == nullptr || cchMax <= 0)
        return text.GetLength();
    int length = std::min(text.GetLength(), cchMax - 1);
    while (length > 0 && length < text.GetLength() && (static_cast<BYTE>(text[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(lpString, text.GetString(), static_cast<size_t>(length));
    lpString[length] = '\0';
    return length;
}

BOOL GetMenuItemInfo(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFO lpmii)
{
    if (lpmii == nullptr || lpmii->cbSize < offsetof(MENUITEMINFO, hbmpItem)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!CheckMenu(hmenu))
        return FALSE;
    if (!ZulFindMenuItem(hmenu, item, fByPosition != FALSE, &menu, &index)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    const CMenuItem& found = menu->m_items[index];
    UINT mask = lpmii->fMask;
    if ((mask & (MIIM_FTYPE | MIIM_TYPE)) != 0)
        lpmii->fType = found.fType;
    if ((mask & MIIM_STATE) != 0)
        lpmii->fState = found.fState;
    if ((mask & MIIM_ID) != 0)
        lpmii->wID = found.wID;
    if ((mask & MIIM_SUBMENU) != 0)
        lpmii->hSubMenu = found.hSubMenu;
    if ((mask & MIIM_CHECKMARKS) != 0) {
        lpmii->hbmpChecked = found.hbmpChecked;
        lpmii->hbmpUnchecked = found.hbmpUnchecked;
    }
    if ((mask & MIIM_DATA) != 0)
        lpmii->dwItemData = found.dwItemData;
    if ((mask & MIIM_BITMAP) != 0 && lpmii->cbSize >= sizeof(MENUITEMINFO))
        lpmii->hbmpItem = found.hbmpItem;
    bool textItem = (found.fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) == 0;
    if ((mask & MIIM_TYPE) != 0 && !textItem) {
        // The old mask gives the bitmap or owner-draw data in dwTypeData.
        if ((found.fType & MFT_BITMAP) != 0)
            lpmii->dwTypeData = reinterpret_cast<LPSTR>(found.hbmpItem);
        else if ((found.fType & MFT_OWNERDRAW) != 0)
            lpmii->dwTypeData = reinterpret_cast<LPSTR>(found.dwItemData);
        lpmii->cch = 0;
    } else if ((mask & (MIIM_STRING | MIIM_TYPE)) != 0) {
        UINT length = static_cast<UINT>(found.text.GetLength());
        if (lpmii->dwTypeData != nullptr && lpmii->cch > 0) {
            UINT copied = std::min(length, lpmii->cch - 1);
            while (copied > 0 && copied < length && (static_cast<BYTE>(found.text[static_cast<int>(copied)]) & 0xC0) == 0x80)
                --copied;
            std::memcpy(lpmii->dwTypeData, found.text.GetString(), copied);
            lpmii->dwTypeData[copied] = '\0';
            lpmii->cch = copied;
        } else {
            lpmii->cch = length;
        }
    }
    return TRUE;
}

BOOL SetMenuItemInfo(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFO lpmii)
{
    if (lpmii == nullptr || lpmii->cbSize < offsetof(MENUITEMINFO, hbmpItem)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!CheckMenu(hmenu))
        return FALSE;
    if (!ZulFindMenuItem(hmenu, item, fByPositon != FALSE, &menu, &index)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    UINT mask = lpmii->fMask;
    if ((mask & MIIM_SUBMENU) != 0 && lpmii->hSubMenu != nullptr && !ZulFindMenu(lpmii->hSubMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    CMenuItem& target = menu->m_items[index];
    if ((mask & MIIM_TYPE) != 0) {
        target.fType = lpmii->fType;
        if ((lpmii->fType & MFT_BITMAP) != 0)
            target.hbmpItem = reinterpret_cast<HBITMAP>(lpmii->dwTypeData);
        else if ((lpmii->fType & (MFT_SEPARATOR | MFT_OWNERDRAW)) == 0)
            target.text = lpmii->dwTypeData != nullptr ? CString(lpmii->dwTypeData) : CString();
    } else if ((mask & MIIM_FTYPE) != 0) {
        target.fType = lpmii->fType;
    }
    if ((mask & MIIM_STRING) != 0)
        target.text = lpmii->dwTypeData != nullptr ? CString(lpmii->dwTypeData) : CString();
    if ((mask & MIIM_STATE) != 0) {
        if ((lpmii->fState & MFS_DEFAULT) != 0) {
            for (CMenuItem& other : menu->m_items)
                other.fState &= ~static_cast<UINT>(MFS_DEFAULT);
        }
        target.fState = lpmii->fState;
    }
    if ((mask & MIIM_ID) != 0)
        target.wID = lpmii->wID;
    if ((mask & MIIM_SUBMENU) != 0)
        target.hSubMenu = lpmii->hSubMenu;
    if ((mask & MIIM_CHECKMARKS) != 0) {
        target.hbmpChecked = lpmii->hbmpChecked;
        target.hbmpUnchecked = lpmii->hbmpUnchecked;
    }
    if ((mask & MIIM_DATA) != 0)
        target.dwItemData = lpmii->dwItemData;
    if ((mask & MIIM_BITMAP) != 0 && lpmii->cbSize >= sizeof(MENUITEMINFO))
        target.hbmpItem = lpmii->hbmpItem;
    return TRUE;
}

BOOL InsertMenuItem(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFO lpmi)
{
    if (lpmi == nullptr || lpmi->cbSize < offsetof(MENUITEMINFO, hbmpItem)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu;
    size_t index;
    if (!InsertionPoint(hmenu, item, fByPosition != FALSE, &menu, &index))
        return FALSE;
    if ((lpmi->fMask & MIIM_SUBMENU) != 0 && lpmi->hSubMenu != nullptr && !ZulFindMenu(lpmi->hSubMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    index = std::min(index, menu->m_items.size());
    Insert(menu, index, CMenuItem());
    // The new item takes what the record gives, as SetMenuItemInfo would.
    MENUITEMINFO info = *lpmi;
    return SetMenuItemInfo(menu->m_handle, static_cast<UINT>(index), TRUE, &info);
}

BOOL SetMenuDefaultItem(HMENU hMenu, UINT uItem, UINT fByPos)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu = CheckMenu(hMenu);
    if (!menu)
        return FALSE;
    size_t index = menu->m_items.size();
    if (uItem != static_cast<UINT>(-1)) {
        for (size_t i = 0; i < menu->m_items.size(); ++i) {
            if (fByPos ? i == uItem : menu->m_items[i].wID == uItem) {
                index = i;
                break;
            }
        }
        if (index == menu->m_items.size()) {
            SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
            return FALSE;
        }
    }
    for (size_t i = 0; i < menu->m_items.size(); ++i) {
        if (i == index)
            menu->m_items[i].fState |= MFS_DEFAULT;
        else
            menu->m_items[i].fState &= ~static_cast<UINT>(MFS_DEFAULT);
    }
    return TRUE;
}

UINT GetMenuDefaultItem(HMENU hMenu, UINT fByPos, UINT gmdiFlags)
{
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu = CheckMenu(hMenu);
    for (int depth = 0; menu && depth < 32; ++depth) {
        auto it = std::find_if(menu->m_items.begin(), menu->m_items.end(),
            [](const CMenuItem& item) { return (item.fState & MFS_DEFAULT) != 0; });
        if (it == menu->m_items.end())
            break;
        if ((gmdiFlags & GMDI_USEDISABLED) == 0 && (it->fState & (MF_GRAYED | MF_DISABLED)) != 0)
            break;
        if ((gmdiFlags & GMDI_GOINTOPOPUPS) != 0 && it->hSubMenu != nullptr) {
            std::shared_ptr<CMenuRecord> sub = ZulFindMenu(it->hSubMenu);
            auto inner = sub ? std::find_if(sub->m_items.begin(), sub->m_items.end(),
                                   [](const CMenuItem& item) { return (item.fState & MFS_DEFAULT) != 0; })
                             : menu->m_items.end();
            if (sub && inner != sub->m_items.end()) {
                menu = sub;
                continue;
            }
        }
        return fByPos ? static_cast<UINT>(it - menu->m_items.begin()) : it->wID;
    }
    return static_cast<UINT>(-1);
}

BOOL GetMenuInfo(HMENU hmenu, LPMENUINFO lpcmi)
{
    if (lpcmi == nullptr || lpcmi->cbSize != sizeof(MENUINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu = CheckMenu(hmenu);
    if (!menu)
        return FALSE;
    if ((lpcmi->fMask & MIM_STYLE) != 0)
        lpcmi->dwStyle = menu->m_style;
    if ((lpcmi->fMask & MIM_MAXHEIGHT) != 0)
        lpcmi->cyMax = menu->m_cyMax;
    if ((lpcmi->fMask & MIM_BACKGROUND) != 0)
        lpcmi->hbrBack = menu->m_hbrBack;
    if ((lpcmi->fMask & MIM_HELPID) != 0)
        lpcmi->dwContextHelpID = menu->m_helpId;
    if ((lpcmi->fMask & MIM_MENUDATA) != 0)
        lpcmi->dwMenuData = menu->m_menuData;
    return TRUE;
}

BOOL SetMenuInfo(HMENU hmenu, LPCMENUINFO lpcmi)
{
    if (lpcmi == nullptr || lpcmi->cbSize != sizeof(MENUINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    std::shared_ptr<CMenuRecord> menu = CheckMenu(hmenu);
    if (!menu)
        return FALSE;
    if ((lpcmi->fMask & MIM_STYLE) != 0)
        menu->m_style = lpcmi->dwStyle;
    if ((lpcmi->fMask & MIM_MAXHEIGHT) != 0)
        menu->m_cyMax = lpcmi->cyMax;
    if ((lpcmi->fMask & MIM_BACKGROUND) != 0)
        menu->m_hbrBack = lpcmi->hbrBack;
    if ((lpcmi->fMask & MIM_HELPID) != 0)
        menu->m_helpId = lpcmi->dwContextHelpID;
    if ((lpcmi->fMask & MIM_MENUDATA) != 0)
        menu->m_menuData = lpcmi->dwMenuData;
    if ((lpcmi->fMask & MIM_APPLYTOSUBMENUS) != 0) {
        for (const CMenuItem& item : menu->m_items) {
            if (item.hSubMenu != nullptr && item.hSubMenu != hmenu)
                SetMenuInfo(item.hSubMenu, lpcmi);
        }
    }
    return TRUE;
}

BOOL SetMenuContextHelpId(HMENU hmenu, DWORD dwContextHelpId)
{
    MENUINFO info = {sizeof(MENUINFO), MIM_HELPID, 0, 0, NULL, dwContextHelpId, 0};
    return SetMenuInfo(hmenu, &info);
}

DWORD GetMenuContextHelpId(HMENU hmenu)
{
    MENUINFO info = {sizeof(MENUINFO), MIM_HELPID, 0, 0, NULL, 0, 0};
    return GetMenuInfo(hmenu, &info) ? info.dwContextHelpID : 0;
}

HMENU GetMenu(HWND hWnd)
{
    if (!IsWindow(hWnd) || (GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0)
        return NULL;
    return reinterpret_cast<HMENU>(GetWindowLongPtr(hWnd, GWLP_ID));
}

BOOL SetMenu(HWND hWnd, HMENU hMenu)
{
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if ((GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0 || (hMenu != nullptr && !IsMenu(hMenu))) {
        SetLastError(hMenu != nullptr && !IsMenu(hMenu) ? ERROR_INVALID_MENU_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SetWindowLongPtr(hWnd, GWLP_ID, reinterpret_cast<LONG_PTR>(hMenu));
    // The bar's height comes out of the client area.
    SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL DrawMenuBar(HWND hWnd)
{
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    RECT none = {0, 0, 0, 0};
    return RedrawWindow(hWnd, &none, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

HMENU GetSystemMenu(HWND hWnd, BOOL bRevert)
{
    static std::unordered_map<HWND, HMENU> copies;
    std::lock_guard<std::recursive_mutex> lock(ZulMenuMutex());
    // Copies of destroyed windows go with them.
    for (auto it = copies.begin(); it != copies.end();) {
        if (!IsWindow(it->first)) {
            DestroyTree(it->second, 0);
            it = copies.erase(it);
        } else {
            ++it;
        }
    }
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return NULL;
    }
    auto it = copies.find(hWnd);
    if (bRevert) {
        if (it != copies.end()) {
            DestroyTree(it->second, 0);
            copies.erase(it);
        }
        return NULL;
    }
    if (it != copies.end())
        return it->second;
    HMENU menu = CreatePopupMenu();
    for (UINT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
        AppendMenu(menu, MF_STRING, command, ZulStandardLabel(static_cast<int>(command)));
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | MF_DEFAULT, SC_CLOSE, ZulStandardLabel(SC_CLOSE));
    copies[hWnd] = menu;
    return menu;
}
