// Small colour and text helpers of the quote windows: the user's colour of a
// field, the preset list and mark colours, and texts for menus and settings.
#pragma once

#include "platform/afx.h"
#include "platform/core/StringArray.h"

class CColorSet;

// The user's colour of a field for the colour set's style, or a rule code
// (-1, -2, -3); 0 without a setting. A list made for another number of title
// fields is first brought to the title list's length, its entries kept.
COLORREF GetUserFieldColor(int nFieldID, CColorSet* pColors);
BOOL IsPresetListColor(COLORREF cr, CColorSet* pColors);
BOOL IsPresetMarkColor(COLORREF cr, CColorSet* pColors);
// The count of replacements.
int ReplaceAll(CString* pText, CString strOld, CString strNew);
// Every "&" doubled, so that a menu or a static control shows it as it is.
CString DoubleAmpersands(CString strText);
// The atoi value of every field; an empty field is 0, an empty rest after the
// last separator adds nothing.
void SplitFieldsToUIntArray(const CString& strText, CUIntArray& arr, char chSep);
// Every piece between separators of one character, empty ones and the last included.
void SplitTextKeepEmpty(CString strText, CString strSep, CStringArray* pArr);
