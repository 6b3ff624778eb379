// A symbol's range of the last year: its daily bars before today and the
// day's own high and low so far, in the quote's raw units.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"

// Extended attribute kinds of a Hong Kong stock: the year's high and low as
// price texts, and its industry and the sub-industry within it ("V1=...").
const int ZN_EXTATTR_YEARHIGH = 188;
const int ZN_EXTATTR_YEARLOW = 189;
const int ZN_EXTATTR_SUBINDUSTRY = 190;
const int ZN_EXTATTR_INDUSTRY = 191;

// FALSE for a symbol not listed or without a bar and a trade; it takes the
// server's lock itself.
BOOL ZNGetYearRange(LPCSTR pszCode, int* pnHigh, int* pnLow);
// ZNGetExtendAttr's answer for ZN_EXTATTR_YEARHIGH and ZN_EXTATTR_YEARLOW.
BOOL ZNGetYearRangeAttr(LPCSTR pszCodes, int nKind, char** ppRecords, int* pnCount);
