// What the index bar's settings pages show of the bar's item table: the
// category names, a category's items with their ids as item data, and
// whether a name is one of a category's.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

void FillBarCategoryCombo(CComboBox& combo);
// Empty for a category outside the table.
void FillBarItemList(CListBox& list, int nCategory);
BOOL IsBarItemNameOf(int nCategory, const CString& strName);
