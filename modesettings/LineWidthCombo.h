// The line-width combo of the settings pages: widths 1 to 5, the entry of
// the width chosen, its selection field as tall as the combo's text.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

void LoadLineWidthCombo(CComboBox& combo, int nWidth);
