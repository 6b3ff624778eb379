/*
 * Hands the bars and a fixed shape to CalcBarLines, which gets m_values to fill, and serves the
 * title, the line name and the plot style from constants in the unnamed namespace.
 */
#include "charts/indicators/families/TAIndNonZeroValue42.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44219;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(NonZeroLines<2>);

} // namespace

CTAIndNonZeroValue42::CTAIndNonZeroValue42(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

// The result of CalcBarLines is returned as it is, so a failure there reaches the caller.
BOOL CTAIndNonZeroValue42::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndNonZeroValue42::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndNonZeroValue42::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndNonZeroValue42::GetPlotStyle()
{
    return PLOT_STYLE;
}
