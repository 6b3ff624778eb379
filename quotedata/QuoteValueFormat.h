// Amount texts with K and M, large amounts in units of 1e10 and 1e12, and the
// volume unit of a symbol.
#pragma once

#include "platform/core/String.h"

class CStockAttr;

void FormatAmountKM(double dValue, CString* pText, BOOL bTwoDecimals);
// nUnitStyle 1: the unit strings of the language pack; 2: "HM" and "MM"; else none.
void FormatLargeAmount(const double* pValue, CString* pText, int nUnitStyle, BOOL bTwoDecimals);
void GetVolumeUnit(CStockAttr* pAttr, double dValue, CString* pText);
