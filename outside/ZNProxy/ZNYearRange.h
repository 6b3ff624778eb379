// A symbol's range of the last year: its daily bars before today and the
// day's own high and low so far, in the quote's raw units.
#pragma once

#include "outside/ZNProxy/ZNExtendedAttr.h"

// FALSE for a symbol not listed or without a bar and a trade; it takes the
// server's lock itself.
BOOL ZNGetYearRange(LPCSTR pszCode, int* pnHigh, int* pnLow);
// ZNGetExtendAttr's answer for ZN_EXTATTR_YEARHIGH and ZN_EXTATTR_YEARLOW.
BOOL ZNGetYearRangeAttr(LPCSTR pszCodes, int nKind, char** ppRecords, int* pnCount);
