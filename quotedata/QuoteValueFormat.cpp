#include "quotedata/QuoteValueFormat.h"

#include "app/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockAttr.h"
#include "outside/muUtil/StrUtil.h"

#include <cmath>

namespace {

constexpr UINT IDS_UNIT_1E4 = 41167;
constexpr UINT IDS_UNIT_1E8 = 41062;
constexpr UINT IDS_UNIT_1E12 = 41115;
constexpr UINT IDS_UNIT_LOT = 41059;
constexpr UINT IDS_UNIT_CONTRACT = 41061;
constexpr UINT IDS_UNIT_SHARE = 41170;

} // namespace

void FormatAmountKM(double dValue, CString* pText, BOOL bTwoDecimals)
{
    if (pText == NULL)
        return;
    const double dMagnitude = std::fabs(dValue);
    if (dMagnitude >= 1e8) {
        pText->Format("%.0fM", dValue / 1e6);
    } else if (dMagnitude >= 1e6) {
        pText->Format("%.2fM", dValue / 1e6);
    } else if (dMagnitude >= 1e5) {
        pText->Format("%.0fK", dValue / 1e3);
    } else if (dMagnitude >= 1e4) {
        if (std::trunc(dValue / 1000.0) * 1000.0 == dValue)
            pText->Format("%.0fK", dValue / 1e3);
        else
            pText->Format("%.1fK", dValue / 1e3);
    } else {
        pText->Format(bTwoDecimals ? "%.2f" : "%.f", dValue);
    }
}

void FormatLargeAmount(const double* pValue, CString* pText, int nUnitStyle, BOOL bTwoDecimals)
{
    if (pValue == NULL || pText == NULL)
        return;
    const double dMagnitude = std::fabs(*pValue);
    if (dMagnitude < 1e10) {
        FormatAmountKM(*pValue, pText, bTwoDecimals);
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

void GetVolumeUnit(CStockAttr* pAttr, double dValue, CString* pText)
{
    if (pText == NULL)
        return;
    pText->Empty();
    if (pAttr == NULL)
        return;
    const int nSubType = pAttr->GetSubType();
    switch (pAttr->GetSymbolType()) {
    case 1:
        *pText = CStrUtil::LoadResourceString(IDS_UNIT_LOT);
        break;
    case 2:
    case 3:
    case 4:
    case 11:
        *pText = CStrUtil::LoadResourceString(dValue >= 10000.0 ? IDS_UNIT_1E8 : IDS_UNIT_1E4);
        break;
    case 6:
    case 9:
    case 10:
    case 13:
        *pText = CStrUtil::LoadResourceString(IDS_UNIT_CONTRACT);
        break;
    case 12:
        *pText = GetEMGTitleUnit(dynamic_cast<CStockKey*>(pAttr));
        break;
    case 15:
        if (nSubType == 1 || nSubType == 2)
            *pText = CStrUtil::LoadResourceString(dValue > 10000.0 ? IDS_UNIT_1E8 : IDS_UNIT_1E4);
        break;
    case 16:
        if (nSubType == 1)
            *pText = CStrUtil::LoadResourceString(IDS_UNIT_SHARE);
        break;
    default:
        break;
    }
}
