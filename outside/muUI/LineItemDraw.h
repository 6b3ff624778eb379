// The shared part of the combo boxes whose entries are drawn as lines: the
// entry's background by its selection state, its text and the line colour.
#pragma once

#include "platform/mfc/ComboBox.h"

struct CLineItem {
    CDC* pDC;
    CRect rect;
    CString strText;
    COLORREF crLine;
};

// FALSE, after the background, when the entry is none of the list's.
BOOL BeginLineItem(CComboBox& combo, LPDRAWITEMSTRUCT lpDrawItemStruct, CLineItem* pItem);
