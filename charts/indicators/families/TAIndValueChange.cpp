/*
 * Fills m_values with CalcValueAndChange on a whole calculation and answers the chart's questions
 * about title, line names and plot style.
 */
#include "charts/indicators/families/TAIndValueChange.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44159;
constexpr int PLOT_STYLE = 14;
// Picked by line index; entry 0 repeats IDS_TITLE, so a new title id has to be entered in both
// places.
constexpr UINT LINE_NAMES[] = {44159, 41166};

} // namespace

CTAIndValueChange::CTAIndValueChange(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndValueChange::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcValueAndChange(pBars, nBars, &m_values);
}

int CTAIndValueChange::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndValueChange::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndValueChange::GetPlotStyle()
{
    return PLOT_STYLE;
}
