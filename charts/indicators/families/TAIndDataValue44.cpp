/*
 * Gets its values from CalcBarLines with ExtraLines<0> as the source, and presents them under a
 * single string id.
 */
#include "charts/indicators/families/TAIndDataValue44.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44222;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(ExtraLines<0>);

} // namespace

CTAIndDataValue44::CTAIndDataValue44(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataValue44::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // Writes to the inherited m_values; the shape is shared and constant, so instances do not
    // affect each other through it.
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataValue44::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataValue44::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataValue44::GetPlotStyle()
{
    return PLOT_STYLE;
}
