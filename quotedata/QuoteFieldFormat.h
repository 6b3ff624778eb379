// Display texts of quote field values by symbol type and sub type, with the
// number each text stands for back in raw units. A value whose truncation is
// the no-value mark 0x80000000 leaves the text as it is.
#pragma once

#include "platform/core/String.h"

class CStockKey;

// dValue times nMul by the rules of the symbol type; nRef is the key's field
// 13. pOut (may be NULL) receives the read-back value over nMul.
void FormatQuoteFieldValue(CString strSymbol, int nSymbolType, int nSubType, CString* pText, double dValue,
                           int nFieldID, int nRef, int nMul, double* pOut, BOOL bAdaptive);
// The same with K and M amounts for symbol type 16.
void FormatQuoteFieldValueKM(CString strSymbol, int nSymbolType, int nSubType, CString* pText, double dValue,
                             int nFieldID, int nRef, int nMul, double* pOut, BOOL bAdaptive);
// One decimal more, no read-back value.
void FormatQuoteFieldValueFine(CString strSymbol, int nSymbolType, int nSubType, CString* pText, double dValue,
                               int nFieldID, int nRef, int nMul);
void FormatQuoteFieldValueFineKM(CString strSymbol, int nSymbolType, int nSubType, CString* pText, double dValue,
                                 int nFieldID, int nRef, int nMul);
// With the key's ID, types, field 13 and multiplier (field 128); nothing without a key.
void FormatKeyFieldValue(CStockKey* pKey, CString* pText, double dValue, int nFieldID, double* pOut,
                         BOOL bAdaptive);
// Large values with the unit words of ten thousand (string 41461) and a
// hundred million (41463); *pScaled (may be NULL) receives the divided value
// whenever a unit is used. Below 1e4 "%.0f", or with bTrimDecimals "%.2f"
// without its trailing zeros.
void FormatWithUnitEx(double dValue, CString& strText, BOOL bTrimDecimals, double* pScaled);
void FormatWithUnit(double dValue, CString& strText, BOOL bTrimDecimals);
