/*
 * Turns amounts into short texts with the letters K, M, B and T, turns such texts back into
 * numbers, and answers a few questions that depend on a symbol's type number. Both large-amount
 * functions go through FormatLarge, which writes values from 1e10 up itself and hands smaller ones
 * to the formatter passed in. Size is judged on the absolute value while the signed value is
 * printed, so a negative amount keeps its sign. The public functions write nothing when their
 * output pointer is NULL.
 */
#include "quotedata/QuoteValueFormat.h"

#include "outside/muStock/StockAttr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/SymbolTypeText.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr UINT IDS_UNIT_1E8 = 41062;
constexpr UINT IDS_UNIT_1E12 = 41115;

// The whole-thousands rule shared by both amount forms from 1e4 to 1e5.
void FormatThousands(double dValue, CString* pText)
{
    // Whole thousands lose the decimal: 12000 gives "12K", while 12500 gives "12.5K".
    if (std::trunc(dValue / 1000.0) * 1000.0 == dValue)
        pText->Format("%.0fK", dValue / 1e3);
    else
        pText->Format("%.1fK", dValue / 1e3);
}

void SetScaled(double* pScaled, double dValue)
{
    if (pScaled != NULL)
        *pScaled = dValue;
}

// pSmall decides how values below 1e10 look, which is the one difference between the two public
// forms. Above that, 3.2e10 with style 2 and two decimals gives "3.20HM", and 5e12 gives "5.00MM".
void FormatLarge(const double* pValue, CString* pText, int nUnitStyle, BOOL bTwoDecimals,
                 void (*pSmall)(double, CString*, BOOL))
{
    if (pValue == NULL || pText == NULL)
        return;
    const double dMagnitude = std::fabs(*pValue);
    if (dMagnitude < 1e10) {
        pSmall(*pValue, pText, bTwoDecimals);
        return;
    }
    const BOOL bTenBillions = dMagnitude < 1e12;
    const double v = *pValue / (bTenBillions ? 1e10 : 1e12);
    CString strUnit;
    if (nUnitStyle == 1)
        strUnit = CStrUtil::LoadResourceString(bTenBillions ? IDS_UNIT_1E8 : IDS_UNIT_1E12);
    else if (nUnitStyle == 2)
        strUnit = bTenBillions ? "HM" : "MM";
    pText->Format(bTwoDecimals ? "%.2f%s" : "%.0f%s", v, strUnit.GetString());
}

} // namespace

void FormatAmountEx(double dValue, CString* pText, BOOL bTwoDecimals, double* pScaled)
{
    if (pText == NULL)
        return;
    struct Row {
        double dFrom;
        double dDivisor;
        const char* pszFormat;
    };
    // Rows run from the largest threshold down and the first match wins, so their order must stay.
    // 123456789 takes the 1e8 row and becomes "123M"; 1234567 takes the 1e6 row and becomes
    // "1.23M".
    static const Row rows[] = {{1e14, 1e12, "%.0fT"}, {1e12, 1e12, "%.2fT"}, {1e11, 1e9, "%.0fB"},
                               {1e9, 1e9, "%.2fB"},   {1e8, 1e6, "%.0fM"},   {1e6, 1e6, "%.2fM"},
                               {1e5, 1e3, "%.0fK"}};
    const double dMagnitude = std::fabs(dValue);
    for (const Row& row : rows) {
        if (dMagnitude >= row.dFrom) {
            pText->Format(row.pszFormat, dValue / row.dDivisor);
            SetScaled(pScaled, dValue / row.dDivisor);
            return;
        }
    }
    if (dMagnitude >= 1e4) {
        FormatThousands(dValue, pText);
        SetScaled(pScaled, dValue / 1e3);
        return;
    }
    // Below 1e4 no unit applies, and *pScaled keeps what the caller put there.
    pText->Format(bTwoDecimals ? "%.2f" : "%.f", dValue);
}

void FormatAmount(double dValue, CString* pText, BOOL bTwoDecimals)
{
    FormatAmountEx(dValue, pText, bTwoDecimals, NULL);
}

// Stops at M where FormatAmountEx goes on to B and T: 2.5e9 gives "2500M" here and "2.50B" there.
void FormatAmountKM(double dValue, CString* pText, BOOL bTwoDecimals)
{
    if (pText == NULL)
        return;
    const double dMagnitude = std::fabs(dValue);
    if (dMagnitude >= 1e8)
        pText->Format("%.0fM", dValue / 1e6);
    else if (dMagnitude >= 1e6)
        pText->Format("%.2fM", dValue / 1e6);
    else if (dMagnitude >= 1e5)
        pText->Format("%.0fK", dValue / 1e3);
    else if (dMagnitude >= 1e4)
        FormatThousands(dValue, pText);
    else
        pText->Format(bTwoDecimals ? "%.2f" : "%.f", dValue);
}

void ParseAmountText(CString strText, double* pValue)
{
    if (pValue == NULL)
        return;
    *pValue = std::atof(strText.GetString());
    // atof stops at the letter, so "12.5K" is read as 12.5 and becomes 12500. A text without one
    // of these upper-case letters keeps its plain value.
    if (strText.Find('K') >= 0)
        *pValue *= 1e3;
    else if (strText.Find('M') >= 0)
        *pValue *= 1e6;
    else if (strText.Find('B') >= 0)
        *pValue *= 1e9;
    else if (strText.Find('T') >= 0)
        *pValue *= 1e12;
}

void FormatLargeAmount(const double* pValue, CString* pText, int nUnitStyle, BOOL bTwoDecimals)
{
    FormatLarge(pValue, pText, nUnitStyle, bTwoDecimals, FormatAmountKM);
}

void FormatLargeAmountFull(const double* pValue, CString* pText, int nUnitStyle, BOOL bTwoDecimals)
{
    FormatLarge(pValue, pText, nUnitStyle, bTwoDecimals, FormatAmount);
}

void GetVolumeUnit(CStockAttr* pAttr, double dValue, CString* pText)
{
    if (pText != NULL)
        GetSymbolTypeTextForValue(pAttr, dValue, *pText);
}

int GetPriceScale(CStockKey* pKey)
{
    if (pKey == NULL)
        return 0;
    switch (pKey->GetSymbolType()) {
    case 2:
    case 3:
    case 4:
    case 11:
        return 10000;
    default:
        return pKey->GetField(MU_FIELD_MULTIPLIER);
    }
}

// TickKindOf in SideVolumeBar.cpp sorts the same type numbers into the same two groups, so a new
// type has to be added in both places.
int GetTickKind(CStockAttr* pAttr)
{
    if (pAttr == NULL)
        return 0;
    switch (pAttr->GetSymbolType()) {
    case 1:
    case 6:
    case 9:
    case 12:
    case 13:
    case 16:
        return 1;
    case 2:
    case 3:
    case 4:
    case 11:
    case 15:
        return 5;
    default:
        return 0;
    }
}

BOOL IsTickSymbolType(CStockAttr* pAttr)
{
    return GetTickKind(pAttr) != 0;
}
