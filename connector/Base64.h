// Base64 with the standard alphabet, "=" padding and no line breaks.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

// FALSE when the input is missing.
BOOL Base64Encode(const BYTE* pData, int nLength, CString& strOut);
// Characters outside the alphabet are skipped. *pnLength holds the capacity
// on the way in and the decoded length on the way out; FALSE when the
// capacity is below the text's length or an argument is missing.
BOOL Base64Decode(LPCTSTR lpszText, BYTE* pBuffer, int* pnLength);
