// The text and digit face combos of the settings pages: both list the
// installed faces; an empty face shows the font manager's default text face
// or the digit face of string 36022.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

// Either combo may be NULL, for a page with one face.
void FillFaceCombos(CComboBox* pText, CComboBox* pDigit);
// Each face's own entry (any case), else the first entry it begins; the
// fallback's entry when none does.
void SelectFaceCombos(CComboBox* pText, CComboBox* pDigit, const CString& strText, const CString& strDigit);
// The same, with an empty face or one the combo lacks replaced by its
// fallback.
void ChooseFaceCombos(CComboBox* pText, CComboBox* pDigit, CString& strText, CString& strDigit);
// The chosen face; strStored when the combo has no choice.
CString GetFaceComboSel(CComboBox* pCombo, const CString& strStored);
