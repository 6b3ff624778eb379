/*
 * Calculates with its own CalcCrossRatioSum instead of a bar-line shape, and hands it the
 * parameters that the constructor has fixed.
 */
#include "charts/indicators/families/TAIndCrossRatioSum.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44188;
constexpr int PLOT_STYLE = 1;
constexpr int FIXED_PARAM = 10;

} // namespace

CTAIndCrossRatioSum::CTAIndCrossRatioSum(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Set before any Calc can run, because Calc reads m_arParam.
    SetFixedParam(m_info, FIXED_PARAM);
}

BOOL CTAIndCrossRatioSum::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // A missing bar series gives FALSE and leaves m_values untouched; nBars is not used.
    return pBars != NULL && CalcCrossRatioSum(pBars, &m_values, m_info.m_arParam);
}

int CTAIndCrossRatioSum::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndCrossRatioSum::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndCrossRatioSum::GetPlotStyle()
{
    return PLOT_STYLE;
}
