// The shared price text: an integer price over 10 to its scale.
#pragma once

#include "platform/core/String.h"

// 10 to the n for 0 <= n <= 9, else 1.
int PowerOfTen(int n);
// nValue / 10^nScale with nDecimals decimals (4 when above 3); a base other
// than 10 writes the decimal point as '*'.
void FormatPriceText(int nValue, int nBase, int nScale, int nDecimals, CString* pText);
