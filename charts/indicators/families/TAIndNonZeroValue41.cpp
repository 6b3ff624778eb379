/*
 * Fills m_values by running the bars through CalcBarLines with a fixed shape, and answers the
 * title, name and plot style queries from constants. The key and the last two integers of Calc
 * play no part.
 */
#include "charts/indicators/families/TAIndNonZeroValue41.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44218;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(NonZeroLines<2>);

} // namespace

CTAIndNonZeroValue41::CTAIndNonZeroValue41(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndNonZeroValue41::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndNonZeroValue41::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

// The name comes from the title's id, so nLine makes no difference.
CString CTAIndNonZeroValue41::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndNonZeroValue41::GetPlotStyle()
{
    return PLOT_STYLE;
}
