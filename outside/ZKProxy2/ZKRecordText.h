// Fields of the trading proxy's fixed records: texts are UTF-8, cut at whole
// characters and zero-padded; integers are native 32-bit.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

void ZKPPutText(char* pField, int nSize, LPCTSTR lpszText);
void ZKPPutText(BYTE* pRecord, int nOffset, int nSize, LPCTSTR lpszText);
// The text up to its NUL, never past nSize bytes.
CString ZKPGetText(const char* pField, int nSize);
CString ZKPGetText(const BYTE* pRecord, int nOffset, int nSize);
void ZKPPutInt(BYTE* pRecord, int nOffset, int nValue);
int ZKPGetInt(const BYTE* pRecord, int nOffset);
void ZKPPutDouble(BYTE* pRecord, int nOffset, double dValue);
double ZKPGetDouble(const BYTE* pRecord, int nOffset);
