// A symbol's extended attributes all at once, beside ZNGetExtendAttr's one
// kind for many symbols.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"

// An option series: "V1=<yyyymm>;V2=<month code>;V3=<strike>;V4=C|P" (the
// month code a letter A to L and the year's last digit), its side alone as
// "V4=C|P" and its month alone as "V1=<yyyymm>".
const int ZN_EXTATTR_SERIES = 3;
const int ZN_EXTATTR_SERIES_SIDE = 101;
const int ZN_EXTATTR_SERIES_MONTH = 102;
// A futures exchange contract's two matching simulation periods before the
// open: "V1=HHMMhhmm;V2=HHMMhhmm".
const int ZN_EXTATTR_SIMPERIODS = 23;
// A stock's year's high and low as price texts, and its industry and the
// sub-industry within it: "V1=<text>".
const int ZN_EXTATTR_YEARHIGH = 188;
const int ZN_EXTATTR_YEARLOW = 189;
const int ZN_EXTATTR_SUBINDUSTRY = 190;
const int ZN_EXTATTR_INDUSTRY = 191;

// Every extended attribute of one symbol that has a value but the year's
// range, which asks for its history (ZNGetExtendAttr gives it), ZNExtendAttr
// records (130 bytes) in ascending kind order, freed with ZNFreeBuffer; FALSE
// for a symbol not listed.
BOOL ZNGetExtendedAttr(LPCSTR pszSymbol, char** ppEntries, int* pnCount);
