// What the list box, the combo box and the list view share to have their
// owner measure and draw their items.
#pragma once

#include "platform/user/OwnerDraw.h"
#include "platform/user/Window.h"

DWORD ZulControlStyle(HWND hwnd);
// Asks OWNER (if any) with WM_MEASUREITEM; the height it left in MIS.
UINT ZulMeasureOwnerItem(HWND owner, MEASUREITEMSTRUCT mis);
// Has OWNER (if any) draw the item with WM_DRAWITEM.
void ZulDrawOwnerItem(HWND owner, DRAWITEMSTRUCT dis);
