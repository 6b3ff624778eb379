/*
 * Passes measuring and drawing of items to the owner window by synchronous message; without an
 * owner, the height the caller put in comes back.
 */
#include "platform/controls/OwnerDrawItems.h"

#include "platform/user/Messages.h"

DWORD ZulControlStyle(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

UINT ZulMeasureOwnerItem(HWND owner, MEASUREITEMSTRUCT mis)
{
    if (owner != nullptr)
        SendMessage(owner, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight;
}

void ZulDrawOwnerItem(HWND owner, DRAWITEMSTRUCT dis)
{
    if (owner != nullptr)
        SendMessage(owner, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}
