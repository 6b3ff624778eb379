// Small functions the main window uses with its command bars and their
// controls.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

// The bar has a window and floats.
BOOL IsFloatingBar(CXTPCommandBar* pBar);
// Mode 16 is never offered; mode 14 only while the trade type is 1 or 2.
BOOL IsModeHidden(int nMode);
// The names of the modes not hidden, each with its number as item data; the
// combo is widened to the longest now, or, a tool bar's combo on a hidden
// window, as its bar next measures it.
BOOL FillModeCombo(CWnd* pWnd, CXTPControlComboBox* pCombo);
// Widens the drop-down (and, with bResizeControl, the combo) to its longest
// string, at least nMinWidth; otherwise the drop-down follows the combo.
void AdjustDropDownWidth(CXTPControlComboBox* pCombo, CDC* pDC, BOOL bResizeControl, int nMinWidth);
// A label or group button hides itself while its bar docks vertically.
void HideWhileDockedVertically(CXTPControl* pControl, DWORD dwLayoutMode);
// The popup's controls become those of menu resource nMenu (its first
// submenu when it has one); FALSE, the popup unchanged, without the menu.
BOOL LoadMenuIntoBar(CXTPCommandBar* pPopup, UINT nMenu);
