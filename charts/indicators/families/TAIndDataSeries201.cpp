/*
 * Feeds the series to CalcBarLines with a shape made from ExtraLines<0>, and keeps the result in
 * m_values. One parameter slot is fixed on construction.
 */
#include "charts/indicators/families/TAIndDataSeries201.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44169;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(ExtraLines<0>);
constexpr int FIXED_PARAM = 1;

} // namespace

CTAIndDataSeries201::CTAIndDataSeries201(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Must run in the body, once the base constructor has set up m_info. Calc passes no parameters
    // on, so this does not alter the values.
    SetFixedParam(m_info, FIXED_PARAM);
}

BOOL CTAIndDataSeries201::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataSeries201::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataSeries201::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataSeries201::GetPlotStyle()
{
    return PLOT_STYLE;
}
