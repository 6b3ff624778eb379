// The MD5 digest of a text, for the certificate items' time-stamped requests.
#pragma once

#include "platform/afx.h"

// The text's bytes up to its NUL; the first min(16, nSize) digest bytes go to
// pOut. FALSE, pOut untouched, for a NULL text or buffer or a size below 1.
BOOL GetMd5Digest(LPCSTR lpszText, BYTE* pOut, int nSize);
