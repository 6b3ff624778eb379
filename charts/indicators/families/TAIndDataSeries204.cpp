/*
 * Takes its values from CalcBarLines, told by SHAPE to use ExtraLines<0>; the title and the line
 * name share a string id.
 */
#include "charts/indicators/families/TAIndDataSeries204.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44172;
constexpr int PLOT_STYLE = 1;
// The index is a template argument, set at compile time and not by a parameter.
const TABarLinesShape SHAPE = ValueShape(ExtraLines<0>);
constexpr int FIXED_PARAM = 1;

} // namespace

CTAIndDataSeries204::CTAIndDataSeries204(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Changes the inherited m_info, so it follows the base constructor. CalcBarLines is not given
    // the parameters.
    SetFixedParam(m_info, FIXED_PARAM);
}

BOOL CTAIndDataSeries204::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataSeries204::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataSeries204::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataSeries204::GetPlotStyle()
{
    return PLOT_STYLE;
}
