/*
 * Turns raw field values into display texts, choosing scale, decimals and unit by symbol type,
 * then by sub type and field. The plain and K/M functions share FormatField, which lets
 * FormatByType fill a local string and hands it out only when a text was made, with the number
 * that text reads back as. The fine functions share FormatFine, which writes straight to the
 * caller's string. FormatKeyFieldValue collects the parameters from a key, and the unit functions
 * stand apart, scaling by magnitude alone.
 */
#include "quotedata/QuoteFieldFormat.h"

#include "outside/muStock/StaticKey.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "base/NumberText.h"
#include "base/QuoteValueFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace {

constexpr UINT IDS_UNIT_1E4 = 41461;
constexpr UINT IDS_UNIT_1E8 = 41463;
// The mark as a double, to compare with a product that has not been cut to an int.
constexpr double kNoValue = -2147483648.0;

using AmountFormatter = void (*)(double, CString*, BOOL);

// Cut toward zero and kept to 32 bits, as the raw fields are.
int Truncate32(double x)
{
    // The negated test sends NaN here too. 9.2e18 lies just under the 64-bit limit, beyond which
    // the cast below is undefined.
    if (!(std::fabs(x) < 9.2e18))
        return 0;
    // Larger values wrap: 4294967301 becomes 5, and 2147483648 becomes the no-value mark.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(x)));
}

BOOL IsOneOf(int n, std::initializer_list<int> values)
{
    for (int v : values)
        if (n == v)
            return TRUE;
    return FALSE;
}

double TextNumber(const CString& str)
{
    return ReadNumber(str);
}

BOOL IsFractionSubType(int nSubType)
{
    return IsOneOf(nSubType, {1, 2, 101, 201});
}

void FormatInt(double x, CString& strText, double& r)
{
    // Text and r both come from the truncated number, so 12.9 counts as 12 in each.
    const int n = Truncate32(x);
    FormatInteger(&strText, n);
    r = n;
}

void FormatAmountRead(double x, CString& strText, double& r, AmountFormatter pAmount)
{
    // r is parsed from the finished text, so it carries the text's rounding rather than the exact
    // x.
    pAmount(x, &strText, FALSE);
    ParseAmountText(strText, &r);
}

BOOL IsMissingMultiplier(int nMul)
{
    return nMul == 0 || nMul == MU_NOVALUE;
}

// FALSE when the key library knows no format: nothing is written then.
BOOL FormatEmerging(const CString& strSymbol, double dValue, int nFieldID, int nMul, CString& strText)
{
    // The multiplier is a divisor here, so a missing one gives a dash before the division is
    // reached.
    if (IsMissingMultiplier(nMul)) {
        strText = "--";
        return TRUE;
    }
    const double y = dValue / nMul;
    CStaticKey key;
    CString strName;
    if (key.GetFieldString(strSymbol, 1, strName, 0) == MU_NOVALUE)
        return FALSE;
    const CString strFormat = key.GetEMGStockFormat(nFieldID, y);
    if (strFormat.IsEmpty())
        return FALSE;
    // Zero bypasses the library's format and shows as a plain 0.
    if (y == 0.0)
        strText.Format("%.0f", y);
    else
        strText.Format(strFormat.GetString(), y);
    return TRUE;
}

// FALSE when nothing is to be written.
BOOL FormatByType(const CString& strSymbol, int nSymbolType, int nSubType, CString& strText, double dValue,
                  int nFieldID, int nRef, int nMul, double& r, BOOL bAdaptive, AmountFormatter pAmount16)
{
    double x = dValue * nMul;
    // FormatField has already turned away a raw mark. This catches a product that equals it, such
    // as a value of 1 times a multiplier that is itself the mark.
    const BOOL bMark = x == kNoValue;
    switch (nSymbolType) {
    case 2:
    case 3:
    case 4: {
        if (x == 0.0) {
            strText = "0";
            r = 0.0;
            return TRUE;
        }
        // Raw values count ten-thousandths. The 1e-8 lifts results that binary fractions leave
        // just under a rounding half.
        const double y = x / 10000.0 + 1e-8;
        int nDecimals = 2;
        // The listed fields keep two decimals. Outside type 2, field 51 gets four up to a
        // reference of 120000. Adaptive type 2 goes by size: 125000 is 12.5 and gets none, 12345
        // is 1.2345 and gets two, 500 is 0.05 and gets four.
        if (!IsOneOf(nFieldID, {40, 41, 42, 43, 72, 74, 97, 98, 163})) {
            if (nSymbolType != 2 && nFieldID == 51)
                nDecimals = nRef > 120000 ? 2 : 4;
            else if (nSymbolType == 2 && bAdaptive)
                nDecimals = std::fabs(y) >= 10 ? 0 : std::fabs(y) < 0.1 ? 4 : 2;
        }
        FormatFixed(&strText, y, nDecimals);
        // Back in the units of the product: a text of 12.35 gives 123500.
        r = TextNumber(strText) * 10000.0;
        return TRUE;
    }
    case 12:
        // FALSE keeps the text the caller already has; BuildGeneral depends on this to show the
        // key's own text.
        if (IsOneOf(nFieldID, {13, 51, 52}))
            return FALSE;
        // These texts are not read back, so r stays 0 and pOut receives 0.
        if (IsOneOf(nFieldID, {22, 23, 24, 25, 26, 32, 33, 34, 35, 36, 72, 74, 101, 102, 106, 107, 163}))
            return FormatEmerging(strSymbol, dValue, nFieldID, nMul, strText);
        FormatInt(x, strText, r);
        return TRUE;
    case 15:
        if (bMark) {
            strText = "--";
            r = kNoValue;
        } else if (IsFractionSubType(nSubType)) {
            // One unit is 1e8 raw. The decimals follow the reference times the multiplier, not the
            // value: two from 1e9, which is 10 at this scale, and four below.
            const double y = x / 1e8;
            if (y == 0.0)
                strText = "0";
            else
                FormatFixed(&strText, y, static_cast<double>(nRef) * nMul >= 1e9 ? 2 : 4);
            r = TextNumber(strText) * 1e8;
        } else {
            // FormatAmount is fixed here, so the K/M functions change type 16 only.
            FormatAmountRead(x, strText, r, FormatAmount);
        }
        return TRUE;
    case 16:
        if (bMark) {
            strText = "--";
            r = kNoValue;
        } else if (nSubType == 1) {
            FormatInt(x, strText, r);
        } else if (IsOneOf(nSubType, {5, 501, 502, 503, 504, 505}) &&
                   IsOneOf(nFieldID, {22, 32, 72, 74, 101, 102, 106, 107, 163})) {
            // Dividing the product by the multiplier gives the raw value again, so these fields
            // show it unscaled: 250 with a multiplier of 10 is formatted as 250.
            if (IsMissingMultiplier(nMul))
                strText = "--";
            else
                FormatAmountRead(x / nMul, strText, r, pAmount16);
        } else {
            FormatAmountRead(x, strText, r, pAmount16);
        }
        return TRUE;
    case 17:
        if (bMark) {
            strText = "--";
            r = kNoValue;
        } else if (x == 0.0) {
            strText = "0";
            r = 0.0;
        } else {
            FormatInt(x, strText, r);
        }
        return TRUE;
    case 31:
    case 32:
        if (bMark) {
            strText = "--";
            r = kNoValue;
        } else if (x < 0.0) {
            // A negative value shows the same dash as the mark but reads back as 0.
            strText = "--";
            r = 0.0;
        } else {
            FormatFixed(&strText, x / 1e6, 0);
            r = TextNumber(strText) * 1e6;
        }
        return TRUE;
    default:
        FormatInt(x, strText, r);
        return TRUE;
    }
}

void FormatField(const CString& strSymbol, int nSymbolType, int nSubType, CString* pText, double dValue,
                 int nFieldID, int nRef, int nMul, double* pOut, BOOL bAdaptive, AmountFormatter pAmount16)
{
    // Returning here leaves both the text and *pOut untouched.
    if (pText == NULL || Truncate32(dValue) == MU_NOVALUE)
        return;
    double r = 0.0;
    // A local string keeps the caller's text whole when FormatByType declines.
    CString strText;
    if (!FormatByType(strSymbol, nSymbolType, nSubType, strText, dValue, nFieldID, nRef, nMul, r, bAdaptive,
                      pAmount16))
        return;
    *pText = std::move(strText);
    if (pOut == NULL)
        return;
    // Takes the multiplier out again. The mark must pass undivided to stay recognisable, and a 0,
    // which is what a zero multiplier yields, must not reach the division.
    if (r != kNoValue && r != 0.0)
        r /= nMul;
    *pOut = r;
}

// Each path past the null check writes a text: type 12 has no case of its own and falls to the
// default. pAmount serves types 15 and 16 alike here, unlike in FormatByType.
void FormatFine(int nSymbolType, int nSubType, CString* pText, double dValue, int nFieldID, int nRef, int nMul,
                AmountFormatter pAmount)
{
    if (pText == NULL)
        return;
    const double x = dValue * nMul;
    const BOOL bMark = x == kNoValue;
    switch (nSymbolType) {
    case 2:
    case 3:
    case 4: {
        if (x == 0.0) {
            *pText = "0";
            return;
        }
        // 12345 becomes 1.23450001 and prints as 1.235; without the small addend the binary form
        // of 1.2345 could fall under the half.
        const double y = x / 10000.0 + 1e-8;
        const char* pszFormat = "%.3f";
        // Field 163 is not in this list, so it prints three decimals where FormatByType gives two.
        if (IsOneOf(nFieldID, {40, 41, 42, 43, 72, 74, 97, 98}))
            pszFormat = "%.2f";
        else if (nSymbolType != 2 && nFieldID == 51)
            pszFormat = nRef > 30000 ? "%.3f" : "%.5f";
        pText->Format(pszFormat, y);
        return;
    }
    case 15:
        if (bMark) {
            *pText = "--";
        } else if (IsFractionSubType(nSubType)) {
            const double y = x / 1e8 + 1e-8;
            if (y == 0.0)
                *pText = "0.0";
            else
                pText->Format(static_cast<double>(nRef) * nMul >= 1e9 ? "%.3f" : "%.4f", y);
        } else {
            pAmount(x, pText, FALSE);
        }
        return;
    case 16:
        if (bMark)
            *pText = "--";
        else if (nSubType == 1)
            pText->Format("%.1f", x);
        else
            pAmount(x, pText, FALSE);
        return;
    case 17:
        if (bMark)
            *pText = "--";
        else if (x == 0.0)
            *pText = "0";
        else
            pText->Format("%.1f", x);
        return;
    case 31:
    case 32:
        if (bMark || x < 0.0)
            *pText = "--";
        else
            pText->Format("%.0f", x / 1e6);
        return;
    default:
        pText->Format("%.1f", x);
        return;
    }
}

} // namespace

void FormatQuoteFieldValue(CString strSymbol, int nSymbolType, int nSubType, CString* pText, double dValue,
                           int nFieldID, int nRef, int nMul, double* pOut, BOOL bAdaptive)
{
    FormatField(strSymbol, nSymbolType, nSubType, pText, dValue, nFieldID, nRef, nMul, pOut, bAdaptive,
                FormatAmount);
}

void FormatQuoteFieldValueKM(CString strSymbol, int nSymbolType, int nSubType, CString* pText, double dValue,
                             int nFieldID, int nRef, int nMul, double* pOut, BOOL bAdaptive)
{
    FormatField(strSymbol, nSymbolType, nSubType, pText, dValue, nFieldID, nRef, nMul, pOut, bAdaptive,
                FormatAmountKM);
}

// The symbol is unnamed because FormatFine has no branch that asks the key library for a format.
void FormatQuoteFieldValueFine(CString, int nSymbolType, int nSubType, CString* pText, double dValue,
                               int nFieldID, int nRef, int nMul)
{
    FormatFine(nSymbolType, nSubType, pText, dValue, nFieldID, nRef, nMul, FormatAmount);
}

void FormatQuoteFieldValueFineKM(CString, int nSymbolType, int nSubType, CString* pText, double dValue,
                                 int nFieldID, int nRef, int nMul)
{
    FormatFine(nSymbolType, nSubType, pText, dValue, nFieldID, nRef, nMul, FormatAmountKM);
}

void FormatKeyFieldValue(CStockKey* pKey, CString* pText, double dValue, int nFieldID, double* pOut,
                         BOOL bAdaptive)
{
    if (pKey == NULL)
        return;
    CString strID;
    pKey->GetID(strID, 0);
    FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), pText, dValue, nFieldID,
                          pKey->GetField(MU_FIELD_UNIT), pKey->GetField(MU_FIELD_MULTIPLIER), pOut, bAdaptive);
}

void FormatWithUnitEx(double dValue, CString& strText, BOOL bTrimDecimals, double* pScaled)
{
    struct Row {
        double dFrom;
        double dDivisor;
        const char* pszFormat;
        UINT nUnit;
    };
    // The first row that fits wins, so the bounds must run downward. Decimals shrink as the scaled
    // number grows: 12345 gives 1.23, 123456 gives 12.3 and 1234567 gives 123, each in ten
    // thousands.
    static const Row rows[] = {{1e10, 1e8, "%.0f%s", IDS_UNIT_1E8}, {1e9, 1e8, "%.1f%s", IDS_UNIT_1E8},
                               {1e8, 1e8, "%.2f%s", IDS_UNIT_1E8},  {1e6, 1e4, "%.0f%s", IDS_UNIT_1E4},
                               {1e5, 1e4, "%.1f%s", IDS_UNIT_1E4},  {1e4, 1e4, "%.2f%s", IDS_UNIT_1E4}};
    // Rows are picked by magnitude, so -12345 takes the same row as 12345 and keeps its sign
    // through the division.
    const double dMagnitude = std::fabs(dValue);
    for (const Row& row : rows) {
        if (dMagnitude >= row.dFrom) {
            const double dScaled = dValue / row.dDivisor;
            strText.Format(row.pszFormat, dScaled, CStrUtil::LoadResourceString(row.nUnit).GetString());
            if (pScaled != NULL)
                *pScaled = dScaled;
            return;
        }
    }
    if (!bTrimDecimals) {
        strText.Format("%.0f", dValue);
        return;
    }
    strText.Format("%.2f", dValue);
    // Zeros go first and the point after, in two calls: 12.50 ends as 12.5 and 100.00 as 100.
    // Trimming both characters in one call would cut 100.00 down to 1.
    strText.TrimRight('0');
    strText.TrimRight('.');
}

void FormatWithUnit(double dValue, CString& strText, BOOL bTrimDecimals)
{
    FormatWithUnitEx(dValue, strText, bTrimDecimals, NULL);
}
