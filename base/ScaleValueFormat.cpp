/*
 * Turns numbers into label texts. FormatSymbolScaleValue picks the path by symbol type:
 * FormatScaleValue chooses a K or M unit from range and step, while FormatScaleValueByTick divides
 * the value and takes its decimals from the tick. FormatSymbolValue and FormatSymbolValueKM share
 * one helper and differ only in the amount formatter they hand it.
 */
#include "base/ScaleValueFormat.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockAttr.h"
#include "base/QuoteValueFormat.h"

#include <cmath>

namespace {

// Ten digits long, so with a missing range end the step alone decides between K, M and no unit.
constexpr double MISSING_RANGE = 2147483648.0;

CString FormatF(double dValue)
{
    CString str;
    str.Format("%f", dValue);
    return str;
}

// The dot of a number text, when it comes after the first character.
int DotAfterFirst(const CString& str)
{
    const int nDot = str.Find('.');
    return nDot > 0 ? nDot : -1;
}

BOOL IsDecimalSubType(int nSubType)
{
    return nSubType == 1 || nSubType == 2 || nSubType == 101 || nSubType == 201;
}

} // namespace

// Expects a text with a dot: "12.500000" becomes "12.5" and "3.000000" becomes "3". The dot is not
// checked for, so "100" would shrink to "1". At least one character stays.
void TrimTrailingZeros(CString* pText)
{
    if (pText == NULL || pText->IsEmpty())
        return;
    int nLength = pText->GetLength();
    while (nLength > 1 && (*pText)[nLength - 1] == '0')
        --nLength;
    if (nLength > 0 && (*pText)[nLength - 1] == '.')
        --nLength;
    *pText = pText->Left(nLength);
}

void TrimPriceZeros(CString& str)
{
    const int nDot = str.Find('.');
    if (nDot < 0 || str.GetLength() - nDot - 1 <= 2)
        return;
    // One cut at most: "12.3400" becomes "12.34" and "12.300" becomes "12.3", while "12.50" never
    // gets here.
    if (str.Right(2) == "00")
        str = str.Left(str.GetLength() - 2);
    else if (str.Right(1) == "0")
        str = str.Left(str.GetLength() - 1);
}

// Works on its own copy, so the caller's text stays whole. "0.0250" is trimmed to "0.025" and
// counts 3.
int CountDecimals(CString strText)
{
    TrimTrailingZeros(&strText);
    const int nDot = strText.Find('.');
    return nDot > 0 ? strText.GetLength() - nDot - 1 : 0;
}

// Cuts without rounding: "1.259" with 2 decimals gives "1.25". Short texts are padded first, so
// "1.5" with 3 gives "1.500"; the padding supplies up to four digits.
void CutDecimals(CString* pText, int nDecimals)
{
    if (pText == NULL)
        return;
    const int nUnit = pText->FindOneOf("KM");
    // Zeros appended after a unit letter would spoil the text, so it stays as it is.
    if (nUnit > 0)
        return;
    const int nDot = DotAfterFirst(*pText);
    if (nDot < 0)
        return;
    if (nDecimals < 1) {
        *pText = pText->Left(nDot);
        return;
    }
    *pText += "0000";
    *pText = pText->Left(nDot + nDecimals + 1);
}

void FormatScaleValue(double dValue, double dStep, CString* pText, int* pDecimals, double* pA, double* pB,
                      BOOL bExtraDecimal, BOOL bNoUnit)
{
    if (pText == NULL)
        return;
    int n = pDecimals != NULL ? *pDecimals : 0;
    const double a = pA != NULL ? std::fabs(*pA) : MISSING_RANGE;
    const double b = pB != NULL ? std::fabs(*pB) : MISSING_RANGE;
    CString strDigits;
    // The digit count of the larger end, signs dropped, measures the range: 5000000 gives 7.
    strDigits.Format("%.f", a > b ? a : b);
    const int d = strDigits.GetLength();
    // Zero is written plainly, without unit or extra decimal.
    if (dValue == 0.0) {
        pText->Format("%.0f", dValue);
        return;
    }
    const char* pszUnit = "";
    // A unit needs a wide range and a step of at least one whole unit, or neighbouring labels
    // could read the same. With a range of 5000000, the value 3000000 gives "3M" at step 1000000
    // but "3000K" at step 500000.
    if (!bNoUnit && d >= 7 && std::trunc(dStep / 1e6) > 0) {
        dValue /= 1e6;
        pszUnit = "M";
    } else if (!bNoUnit && d >= 5 && std::trunc(dStep / 1e3) > 0) {
        dValue /= 1e3;
        pszUnit = "K";
    }
    if (bExtraDecimal)
        ++n;
    pText->Format("%.*f%s", n, dValue, pszUnit);
}

void FormatScaleValueByTick(CStockAttr* pAttr, double dValue, double dDivisor, double* pTick, double* pRef,
                            void* pUnused, CString* pText, BOOL bExtraDecimal, BOOL bNoUnit)
{
    if (pText == NULL)
        return;
    double dRef = pRef != NULL ? *pRef : 0.0;
    // The divisor must not be zero.
    const double v = dValue / dDivisor;
    if (pTick != NULL) {
        const double t = *pTick / dDivisor;
        // Without real scaling the plain formatter takes over with no decimals of its own; a NULL
        // pRef counts as 0 here, which rules out a unit.
        if (dDivisor <= 1.0) {
            double dZero = 0.0;
            FormatScaleValue(v, t, pText, NULL, &dRef, &dZero, bExtraDecimal, bNoUnit);
            return;
        }
        // A tick of 5 over 10000 is "0.000500", trimmed to "0.0005": four decimals, so the value
        // 12345 becomes "1.2345".
        CString strTick = FormatF(t);
        TrimTrailingZeros(&strTick);
        const int n = CountDecimals(strTick) + (bExtraDecimal ? 1 : 0);
        if (n > 0) {
            *pText = FormatF(v);
            CutDecimals(pText, n);
        } else {
            pText->Format("%.0f", v);
        }
        return;
    }
    *pText = FormatF(v);
    TrimTrailingZeros(pText);
    // Whole values stay whole. The small addend lifts values stored just under a half: 1.005 gives
    // "1.01", not "1.00".
    if (DotAfterFirst(*pText) >= 0)
        pText->Format("%.2f", v + 1e-8);
}

void FormatSymbolScaleValue(CStockAttr* pAttr, double dValue, double* pA, double* pB, double* pStep,
                            CString* pText, BOOL bExtraDecimal, BOOL bNoUnit)
{
    if (pAttr == NULL || pText == NULL)
        return;
    // Unlike in FormatScaleValue, a NULL end counts as 0 here, since the local copies are always
    // passed on.
    double a = pA != NULL ? *pA : 0.0;
    double b = pB != NULL ? *pB : 0.0;
    const double dStep = pStep != NULL ? *pStep : 0.0;
    const int nSubType = pAttr->GetSubType();
    switch (pAttr->GetSymbolType()) {
    case 16:
        FormatScaleValue(dValue, dStep, pText, NULL, &a, &b, bExtraDecimal, FALSE);
        return;
    case 15:
        if (IsDecimalSubType(nSubType))
            FormatScaleValueByTick(pAttr, dValue, a > 1e8 ? 1e8 : 1e4, pStep, NULL, NULL, pText, bExtraDecimal,
                                   bNoUnit);
        else
            FormatScaleValue(dValue, dStep, pText, NULL, &a, &b, bExtraDecimal, FALSE);
        return;
    case 2:
    case 3:
    case 4:
    case 11:
        // Only a range end of 10000 or more is divided: with a step of 100, the value 123400 gives
        // "12.34".
        if (a < 10000.0)
            FormatScaleValue(dValue, dStep, pText, NULL, &a, &b, bExtraDecimal, bNoUnit);
        else
            FormatScaleValueByTick(pAttr, dValue, 10000.0, pStep, &a, &b, pText, bExtraDecimal, bNoUnit);
        return;
    case 17:
        // With a divisor of 1 a given step leads back to FormatScaleValue, and a NULL step to the
        // two-decimal form.
        if (a >= 1.0)
            FormatScaleValueByTick(pAttr, dValue, 1.0, pStep, &a, &b, pText, bExtraDecimal, bNoUnit);
        else if (nSubType == 1)
            FormatScaleValueByTick(pAttr, dValue, 10000.0, pStep, NULL, NULL, pText, bExtraDecimal, bNoUnit);
        else
            FormatScaleValue(dValue, dStep, pText, NULL, &a, &b, bExtraDecimal, bNoUnit);
        return;
    case 12:
        if (dValue == 0.0)
            *pText = "0";
        else
            pText->Format(GetEMGFormat(pAttr, 51, dValue).GetString(), dValue);
        return;
    default:
        FormatScaleValue(dValue, dStep, pText, NULL, &a, &b, bExtraDecimal, bNoUnit);
        return;
    }
}

namespace {

// No step is passed on, so the scaled types get the two-decimal form: type 2 with value 123456 and
// range 200000 gives "12.35". The range is multiplied along with the value to keep the thresholds
// comparable.
void FormatSymbolValueWith(CStockAttr* pAttr, double dValue, double dRange, int nMul, CString* pText,
                           void (*pAmount)(double, CString*, BOOL))
{
    if (pAttr == NULL || pText == NULL)
        return;
    const double v = dValue * nMul;
    double r = dRange * nMul;
    const int nType = pAttr->GetSymbolType();
    const int nSubType = pAttr->GetSubType();
    const BOOL bAmount = (nType == 15 && !IsDecimalSubType(nSubType)) || (nType == 16 && nSubType != 1);
    if (bAmount)
        pAmount(v, pText, FALSE);
    else
        FormatSymbolScaleValue(pAttr, v, &r, NULL, NULL, pText, FALSE, FALSE);
}

} // namespace

void FormatSymbolValue(CStockAttr* pAttr, double dValue, double dRange, int nMul, CString* pText)
{
    FormatSymbolValueWith(pAttr, dValue, dRange, nMul, pText, FormatAmount);
}

void FormatSymbolValueKM(CStockAttr* pAttr, double dValue, double dRange, int nMul, CString* pText)
{
    FormatSymbolValueWith(pAttr, dValue, dRange, nMul, pText, FormatAmountKM);
}
