#include "quotedata/QuoteFieldFormat.h"

#include "outside/muStock/StockKey.h"

#include <cmath>

namespace {

constexpr UINT IDS_UNIT_1E4 = 41461;
constexpr UINT IDS_UNIT_1E8 = 41463;
const double kNoValue = -2147483648.0;

} // namespace

void FormatQuoteFieldValue(CString, int, int, CString* pText, double dValue, int, int, int nMultiplier, double*,
                           BOOL bFlag)
{
    if (pText == NULL || dValue == kNoValue)
        return;
    const double dScaled = dValue * (nMultiplier == 0 || nMultiplier == MU_NOVALUE ? 1 : nMultiplier);
    const double dMagnitude = std::fabs(dScaled);
    if (std::trunc(dScaled) == dScaled || (bFlag && dMagnitude >= 10))
        pText->Format("%.0f", dScaled);
    else if (bFlag && dMagnitude < 0.1)
        pText->Format("%.4f", dScaled);
    else
        pText->Format("%.2f", dScaled);
}

void FormatKeyFieldValue(CStockKey* pKey, CString* pText, double dValue, int nField, double* pOut, BOOL bFlag)
{
    if (pKey == NULL)
        return;
    CString strID;
    pKey->GetID(strID, 0);
    FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), pText, dValue, nField,
                          pKey->GetField(MU_FIELD_SCALE), pKey->GetField(MU_FIELD_MULTIPLIER), pOut, bFlag);
}

void FormatWithUnit(double dValue, CString& strText, BOOL bDecimals)
{
    const double dMagnitude = std::fabs(dValue);
    if (dMagnitude < 1e4) {
        strText.Format(bDecimals ? "%.2f" : "%.0f", dValue);
        return;
    }
    const double dUnit = dMagnitude >= 1e8 ? 1e8 : 1e4;
    const double dShown = dValue / dUnit;
    const double dShownMagnitude = std::fabs(dShown);
    strText.Format(dShownMagnitude >= 100 ? "%.0f" : dShownMagnitude >= 10 ? "%.1f" : "%.2f", dShown);
    CString strUnit;
    strUnit.LoadString(dUnit == 1e8 ? IDS_UNIT_1E8 : IDS_UNIT_1E4);
    strText += strUnit;
}
