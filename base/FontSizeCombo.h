// The font-size combo of the settings pages: the size table's entries, each
// with its size as item data.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

void FillFontSizeCombo(CComboBox* pCombo);
// The entry of nSize; entry 0 when the table has no such size.
void SelectFontSizeCombo(CComboBox* pCombo, int nSize);
// The chosen size; the system parameters' default size without a choice.
int GetFontSizeComboSel(CComboBox* pCombo);
