// Splitting settings texts into lists, and escaping menu texts.
#pragma once

#include "platform/afx.h"

#include <initializer_list>

// Empty parts dropped.
void SplitString(const CString& strText, CStringArray& arr, char chSeparator);
// Empty parts between separators kept; an empty last part dropped.
void SplitStringKeepEmpty(const CString& strText, CStringArray& arr, char chSeparator);
// The decimal value of every non-empty part.
void SplitToUIntArray(const CString& strText, CUIntArray& arr, char chSeparator);
void SplitToStringList(const CString& strText, CStringList& list, char chSeparator, BOOL bSkipEmpty);
// No multibyte character, punctuation or white space.
BOOL IsPlainSingleByteWord(const CString& strText);
CString EscapeMenuAmpersands(const CString& strText);
// The pattern with its "%s" placeholders filled by the arguments in order, a
// placeholder without an argument by nothing; every other character, "%"
// included, stays. For configured or served text, which is never a format.
CString FillPattern(const CString& strPattern, std::initializer_list<CString> args);

// A string of the resource library by id.
CString LoadResString(UINT nID);
