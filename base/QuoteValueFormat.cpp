#include "base/QuoteValueFormat.h"

#include "outside/muStock/StockAttr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "base/NumberText.h"
#include "base/SymbolTypeText.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr UINT IDS_UNIT_1E8 = 41062;
constexpr UINT IDS_UNIT_1E12 = 41115;

// The whole-thousands rule shared by both amount forms from 1e4 to 1e5.
void FormatThousands(double dValue, CString* pText)
{
    FormatFixed(pText, dValue / 1e3, std::trunc(dValue / 1000.0) * 1000.0 == dValue ? 0 : 1, "K");
}

void SetScaled(double* pScaled, double dValue)
{
    if (pScaled != NULL)
        *pScaled = dValue;
}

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
        int nDecimals;
        const char* pszUnit;
    };
    static const Row rows[] = {{1e14, 1e12, 0, "T"}, {1e12, 1e12, 2, "T"}, {1e11, 1e9, 0, "B"},
                               {1e9, 1e9, 2, "B"},   {1e8, 1e6, 0, "M"},   {1e6, 1e6, 2, "M"},
                               {1e5, 1e3, 0, "K"}};
    const double dMagnitude = std::fabs(dValue);
    for (const Row& row : rows) {
        if (dMagnitude >= row.dFrom) {
            FormatFixed(pText, dValue / row.dDivisor, row.nDecimals, row.pszUnit);
            SetScaled(pScaled, dValue / row.dDivisor);
            return;
        }
    }
    if (dMagnitude >= 1e4) {
        FormatThousands(dValue, pText);
        SetScaled(pScaled, dValue / 1e3);
        return;
    }
    FormatFixed(pText, dValue, bTwoDecimals ? 2 : 0);
}

void FormatAmount(double dValue, CString* pText, BOOL bTwoDecimals)
{
    FormatAmountEx(dValue, pText, bTwoDecimals, NULL);
}

void FormatAmountKM(double dValue, CString* pText, BOOL bTwoDecimals)
{
    if (pText == NULL)
        return;
    const double dMagnitude = std::fabs(dValue);
    if (dMagnitude >= 1e8)
        FormatFixed(pText, dValue / 1e6, 0, "M");
    else if (dMagnitude >= 1e6)
        FormatFixed(pText, dValue / 1e6, 2, "M");
    else if (dMagnitude >= 1e5)
        FormatFixed(pText, dValue / 1e3, 0, "K");
    else if (dMagnitude >= 1e4)
        FormatThousands(dValue, pText);
    else
        FormatFixed(pText, dValue, bTwoDecimals ? 2 : 0);
}

void ParseAmountText(CString strText, double* pValue)
{
    if (pValue == NULL)
        return;
    *pValue = ReadNumber(strText);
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
