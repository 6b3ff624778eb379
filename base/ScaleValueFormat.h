// Texts of scale labels and chart values: the digits follow the range and the
// price step, large ranges switch to K or M, and symbol types whose raw values
// are scaled by 10000 or 1e8 are divided first.
#pragma once

#include "platform/core/String.h"

class CStockAttr;

// pDecimals, pA and pB may be NULL; a missing range end counts as 2147483648.
void FormatScaleValue(double dValue, double dStep, CString* pText, int* pDecimals, double* pA, double* pB,
                      BOOL bExtraDecimal, BOOL bNoUnit);
// The value over dDivisor with the decimals of the tick over dDivisor; pAttr
// and pUnused are not read, pTick and pRef may be NULL.
void FormatScaleValueByTick(CStockAttr* pAttr, double dValue, double dDivisor, double* pTick, double* pRef,
                            void* pUnused, CString* pText, BOOL bExtraDecimal, BOOL bNoUnit);
// By symbol type; nothing without attributes. pA, pB and pStep may be NULL.
void FormatSymbolScaleValue(CStockAttr* pAttr, double dValue, double* pA, double* pB, double* pStep,
                            CString* pText, BOOL bExtraDecimal, BOOL bNoUnit);
// The value and the range times nMul, by symbol type, with K, M, B and T
// amounts for the types that are not scaled; the KM form stops at M.
void FormatSymbolValue(CStockAttr* pAttr, double dValue, double dRange, int nMul, CString* pText);
void FormatSymbolValueKM(CStockAttr* pAttr, double dValue, double dRange, int nMul, CString* pText);

void TrimTrailingZeros(CString* pText);
// A price text with more than two characters after its '.' loses a trailing
// "00", or else a single trailing '0'.
void TrimPriceZeros(CString& str);
int CountDecimals(CString strText);
void CutDecimals(CString* pText, int nDecimals);
