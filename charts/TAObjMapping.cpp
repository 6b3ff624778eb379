// Bars to x and values to y and back: the one mapping that candles, overlays,
// marks, tools and cursors share.
#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAMapping.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TADataSeries.h"

#include <cmath>

namespace {

// Logarithms at or below 0 count as 0, so every value up to 1 sits at the bottom.
double LogOrZero(double d)
{
    const double l = d > 0.0 ? std::log(d) : 0.0;
    return l > 0.0 ? l : 0.0;
}

double PowerOfTen(int n)
{
    return std::pow(10.0, n);
}

} // namespace

int CTAObj::IndexToX(CRect rcPlot, int nIndex, int nFirst, int nLast)
{
    return CTAMapping::BarToX(rcPlot, nIndex, nFirst, nLast);
}

// On a log scale the value and both limits are converted together, and the mapping itself stays
// linear. With limits 1 and 100, the value 10 becomes 2.30 between 0 and 4.61 and lands halfway.
int CTAObj::ValueToY(double dValue, CRect rc, double dHigh, double dLow, BOOL bLog)
{
    if (bLog) {
        dValue = LogOrZero(dValue);
        dHigh = LogOrZero(dHigh);
        dLow = LogOrZero(dLow);
    }
    return CTAMapping::ValueToYLinear(dValue, rc, dHigh, dLow);
}

// Undoes ValueToY, so the exponential comes after the linear step. Values below 1 do not come back
// on a log scale, because they were all drawn at 1.
double CTAObj::YToValue(CRect rc, int y, double dHigh, double dLow, BOOL bLog)
{
    if (bLog) {
        dHigh = LogOrZero(dHigh);
        dLow = LogOrZero(dLow);
    }
    const double v = CTAMapping::YToValueLinear(rc, y, dHigh, dLow);
    return bLog ? std::exp(v) : v;
}

int CTAObj::XToBarOffset(CRect rcPlot, int x, int nCount)
{
    if (nCount < 1)
        return 0;
    // The pitch is in whole pixels: 500 pixels for 120 bars give 4, so an x 50 pixels in is bar
    // 12. The rounded pitch lets x near the right edge give more than nCount - 1 (499 gives 124),
    // which callers must allow for.
    const int nPitch = rcPlot.Width() / nCount;
    if (nPitch <= 0)
        return 0;
    return static_cast<int>((static_cast<double>(x) - rcPlot.left) / nPitch);
}

BOOL CTAObj::GetBarsXRange(CRect rcChart, int nGap, CRect* pOut) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pOut == NULL)
        return FALSE;
    const CRect rcPlot = CalcPlotRect(rcChart, static_cast<UINT>(nGap));
    const int nSlots = pMain->GetStart();
    *pOut = rcChart;
    // Only left and right change; top and bottom stay those of rcChart.
    pOut->left = IndexToX(rcPlot, 0, 0, nSlots - 1);
    pOut->right = IndexToX(rcPlot, pMain->GetExtra() - 1, 0, nSlots - 1);
    return TRUE;
}

// Cuts digits off instead of rounding: 12349 with 2 decimals prints as 123.490000, and one decimal
// leaves 123.4. Without pAttr the value is not scaled.
void CTAObj::FormatValueCut(CStockAttr* pAttr, CString& str, int nValue, int nDecimals)
{
    const int nPoint = pAttr != NULL ? pAttr->GetDecimalPt() : 0;
    str.Format("%f", nValue / PowerOfTen(nPoint));
    const int nDot = str.Find('.');
    if (nDot < 0)
        return;
    if (nDecimals <= 0)
        str = str.Left(nDot);
    else
        str = str.Left(nDot + 1 + nDecimals);
}

// Rounds to the label's decimals, unlike FormatValueCut. The main chart needs a key for its scale.
// On FALSE, str is left as it was.
BOOL CTAObj::FormatChartValue(CStockKey* pKey, int nChart, double dValue, CString& str) const
{
    if (nChart == 0) {
        if (pKey == NULL)
            return FALSE;
        str.Format("%.*f", m_arLabelDecimals[0], dValue / PowerOfTen(pKey->GetDecimalPt()));
        return TRUE;
    }
    if (nChart < 0 || m_arSubIndicator.empty() || static_cast<int>(m_arSubIndicator.size()) < nChart)
        return FALSE;
    CTAIndicator* pIndicator = m_arSubIndicator[static_cast<size_t>(nChart - 1)].get();
    if (pIndicator == NULL)
        return FALSE;
    pIndicator->FormatValue(pKey, GetFrequency(pKey), &str, dValue, 0, pKey != NULL ? pKey->GetDecimalPt() : 0,
                            FALSE);
    return TRUE;
}
