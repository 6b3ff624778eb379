// Tests of quote field values against the no-value mark 0x80000000, the
// quote-state mark of a stock, and the number formats of the emerging-stock
// board (symbol type 12).
#pragma once

#include "base/PositiveValue.h"
#include "platform/afx.h"

class CStockKey;
class CStockAttr;

#define QUOTE_NOVALUE (static_cast<LONG>(0x80000000))
#define QUOTE_NOVALUE_DOUBLE (-2147483648.0)

BOOL IsValidDaySeconds(LONG nSeconds);
BOOL IsValueSet(LONG nValue);
// Symbol type 6 with sub type 1 takes any value; others must be above 0.
BOOL IsValidPrice(LONG nValue, int nSymbolType, int nSubType);
BOOL IsNonNegativeValue(double dValue);
// Field 176 for symbol type 12, else field 128; the no-value mark without a key.
LONG GetRefPrice(CStockKey* pKey);
BOOL HasQuoteStateMark(CStockKey* pKey);
int MapFieldCode(char chCode);
// The symbol's base attribute from the quote server, 0 to 35; 0 on failure.
int GetSymbolBaseAttr(CString strSymbol);
CString GetEMGFormat(CStockAttr* pAttr, int nFieldID, double dValue);
CString GetEMGPriceFormat(int* pSymbolType, int* pColumnID, int* pFieldID, double* pValue);
CString GetEMGTitleUnit(CStockKey* pKey);
