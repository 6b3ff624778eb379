/*
 * Passes the series to CalcBarLines with a shape built on RatioLines, which writes the result into
 * m_values.
 */
#include "charts/indicators/families/TAIndDataRatio.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44139;
constexpr int PLOT_STYLE = 9;
// The shape is spelled out field by field here, not made by a helper, so a change to the struct's
// field order affects this line.
const TABarLinesShape SHAPE = TABarLinesShape{RatioLines, {0.0, 0.0, 0.0, 0.0}, FALSE, FALSE};

} // namespace

CTAIndDataRatio::CTAIndDataRatio(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataRatio::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataRatio::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataRatio::GetLineName(int, int, int, BOOL)
{
    // The line number is ignored.
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataRatio::GetPlotStyle()
{
    return PLOT_STYLE;
}
