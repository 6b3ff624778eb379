// Drawing aids of the dialogs and the tiled copy that printing uses.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

// A 2-pixel etched line from the control's left edge, centred on it, to the
// dialog's right edge less nMargin dialog units.
void DrawEtchedLine(CDC* pDC, CDialog* pDialog, UINT nControlID, int nMargin);
// The drop-down as wide as the widest item needs.
BOOL FitComboDropWidth(CComboBox* pCombo);
// Directly, or in tiles of 50 x 50 pixels through a memory bitmap.
void PrintBitmapTiled(CDC* pSrcDC, CDC* pDstDC, const CRect& rect, BOOL bDirect);
