// Amount texts with a magnitude unit (K, M, B, T, or the words of ten
// thousand and a hundred million), the read-back of such texts, large amounts
// in units of 1e10 and 1e12, and the per-type scale and tick kind of a symbol.
#pragma once

#include "platform/core/String.h"

class CStockAttr;
class CStockKey;

// *pScaled (may be NULL) receives the divided value whenever a unit is used.
void FormatAmountEx(double dValue, CString* pText, BOOL bTwoDecimals, double* pScaled);
void FormatAmount(double dValue, CString* pText, BOOL bTwoDecimals);
// K and M only: two thousand million is "2000M".
void FormatAmountKM(double dValue, CString* pText, BOOL bTwoDecimals);
// The number an amount text stands for: its leading number times its unit.
void ParseAmountText(CString strText, double* pValue);
// nUnitStyle 1: the unit strings of the language pack; 2: "HM" and "MM"; else none.
// Below 1e10 the K and M amount.
void FormatLargeAmount(const double* pValue, CString* pText, int nUnitStyle, BOOL bTwoDecimals);
// The same with the K, M, B and T amount below 1e10.
void FormatLargeAmountFull(const double* pValue, CString* pText, int nUnitStyle, BOOL bTwoDecimals);
// The volume unit chosen by the size of a value.
void GetVolumeUnit(CStockAttr* pAttr, double dValue, CString* pText);

// The divisor of the key's raw prices: 10000 for types 2, 3, 4 and 11, else field 128.
int GetPriceScale(CStockKey* pKey);
// The tick array kind of the symbol type: 1, 5, or 0 for types without ticks.
int GetTickKind(CStockAttr* pAttr);
BOOL IsTickSymbolType(CStockAttr* pAttr);
