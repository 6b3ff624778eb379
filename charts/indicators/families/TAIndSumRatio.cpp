/*
 * Fills m_values from windowed sums and labels the result with one string for title and line.
 */
#include "charts/indicators/families/TAIndSumRatio.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44152;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndSumRatio::CTAIndSumRatio(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndSumRatio::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // Parameter 0 is passed twice, so both window arguments have the same length; a period of 10
    // gives 10 and 10.
    return CalcWindowSum(pBars, nBars, &m_values, GetParam(0), GetParam(0), TRUE);
}

int CTAIndSumRatio::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndSumRatio::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndSumRatio::GetPlotStyle()
{
    return PLOT_STYLE;
}
