// The text and digit face combos of the settings pages: both list the
// installed faces; an empty face shows the font manager's default text face
// or the digit face of string 36022.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

void FillFaceCombos(CComboBox* pText, CComboBox* pDigit);
// The first entry each face begins (any case); the fallback's entry when
// none does.
void SelectFaceCombos(CComboBox* pText, CComboBox* pDigit, const CString& strText, const CString& strDigit);
// The chosen face; strStored when the combo has no choice.
CString GetFaceComboSel(CComboBox* pCombo, const CString& strStored);
