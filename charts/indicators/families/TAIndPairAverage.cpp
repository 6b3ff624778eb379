/*
 * Computes three lines per bar by giving CalcBarLines the PairAverageLines shape, and names each
 * line from its own string id.
 */
#include "charts/indicators/families/TAIndPairAverage.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44137;
constexpr int PLOT_STYLE = 3;
// GetLineName picks from this list by nLine, so its order has to follow the order in which
// PairAverageLines writes the lines.
constexpr UINT LINE_NAMES[] = {41144, 41145, 41146};
const TABarLinesShape SHAPE = LinesShape(PairAverageLines);

} // namespace

CTAIndPairAverage::CTAIndPairAverage(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndPairAverage::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndPairAverage::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPairAverage::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndPairAverage::GetPlotStyle()
{
    return PLOT_STYLE;
}
