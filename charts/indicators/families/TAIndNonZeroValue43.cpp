/*
 * Produces its values by passing the bars, their count and one constant shape to CalcBarLines,
 * with m_values as the target. Title and line name share one string id.
 */
#include "charts/indicators/families/TAIndNonZeroValue43.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44220;
constexpr int PLOT_STYLE = 1;
// Const and common to the instances of the class; nothing in Calc adapts it to the indicator's
// parameters.
const TABarLinesShape SHAPE = ValueShape(NonZeroLines<2>);

} // namespace

CTAIndNonZeroValue43::CTAIndNonZeroValue43(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndNonZeroValue43::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndNonZeroValue43::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndNonZeroValue43::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndNonZeroValue43::GetPlotStyle()
{
    return PLOT_STYLE;
}
