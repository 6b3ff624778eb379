// Drawing aids of the dialogs.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

// A 2-pixel etched line from the control's left edge, centred on it, to the
// dialog's right edge less nMargin dialog units.
void DrawEtchedLine(CDC* pDC, CDialog* pDialog, UINT nControlID, int nMargin);
// The drop-down as wide as the widest item needs.
BOOL FitComboDropWidth(CComboBox* pCombo);
