// The record behind an HMENU and the process-wide menu table. Internal to
// platform_ui; every field is guarded by ZulMenuMutex().
#pragma once

#include "platform/core/String.h"
#include "platform/user/Menu.h"

#include <memory>
#include <mutex>
#include <vector>

struct CMenuItem {
    UINT fType = MFT_STRING;
    UINT fState = 0;
    UINT wID = 0;
    HMENU hSubMenu = NULL;
    HBITMAP hbmpChecked = NULL;
    HBITMAP hbmpUnchecked = NULL;
    HBITMAP hbmpItem = NULL;
    ULONG_PTR dwItemData = 0;
    CString text;
};

class CMenuRecord {
public:
    CMenuRecord(HMENU handle, bool popup) : m_handle(handle), m_popup(popup) {}

    const HMENU m_handle;
    const bool m_popup;
    std::vector<CMenuItem> m_items;
    DWORD m_style = 0;
    UINT m_cyMax = 0;
    HBRUSH m_hbrBack = NULL;
    DWORD m_helpId = 0;
    ULONG_PTR m_menuData = 0;
};

std::recursive_mutex& ZulMenuMutex();
// NULL for a destroyed or unknown handle.
std::shared_ptr<CMenuRecord> ZulFindMenu(HMENU hMenu);
// Finds the item by command (searching submenus, as user32 does) or by
// position. The menu that holds it and its index; false when there is none.
bool ZulFindMenuItem(HMENU hMenu, UINT item, bool byPosition, std::shared_ptr<CMenuRecord>* owner, size_t* index);
