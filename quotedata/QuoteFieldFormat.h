// Display texts of quote field values by symbol type: the quote boards'
// formatter. Raw values come from the stock key; the no-value mark
// 0x80000000 leaves the text as it is.
#pragma once

#include "platform/core/String.h"

class CStockKey;

// dValue times nMultiplier (0 or no value counts as 1). Whole values take
// "%.0f"; others "%.2f", or with bFlag "%.0f" from 10 and "%.4f" below 0.1.
// nScale (the key's field 13) and pOut are not read.
void FormatQuoteFieldValue(CString strSymbol, int nSymbolType, int nSubType, CString* pText, double dValue,
                           int nField, int nScale, int nMultiplier, double* pOut, BOOL bFlag);
// The same with the key's ID, types and multiplier (field 128); nothing without a key.
void FormatKeyFieldValue(CStockKey* pKey, CString* pText, double dValue, int nField, double* pOut, BOOL bFlag);
// Large values in the units of the language pack: strings 41463 from 1e8 and
// 41461 from 1e4, with up to two decimals; below 1e4 "%.0f" ("%.2f" with bDecimals).
void FormatWithUnit(double dValue, CString& strText, BOOL bDecimals);
