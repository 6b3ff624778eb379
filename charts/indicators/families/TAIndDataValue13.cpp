/*
 * Wraps CalcBarLines for a shape that reads ExtraLines<0>, keeping the values in m_values for the
 * base to use.
 */
#include "charts/indicators/families/TAIndDataValue13.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44141;
constexpr int PLOT_STYLE = 1;
// One constant shape serves every instance; the template index picks the source at compile time.
const TABarLinesShape SHAPE = ValueShape(ExtraLines<0>);

} // namespace

CTAIndDataValue13::CTAIndDataValue13(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataValue13::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataValue13::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataValue13::GetLineName(int, int, int, BOOL)
{
    // Same id as the title, whichever line is asked for.
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataValue13::GetPlotStyle()
{
    return PLOT_STYLE;
}
