/*
 * Computes one named line by passing CalcBarLines a shape spelled out member by member, and serves
 * title and name from the same id.
 */
#include "charts/indicators/families/TAIndPercentValue28.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44156;
constexpr int PLOT_STYLE = 1;
// The initialisers fill TABarLinesShape by position, so their order matters: the line function,
// four values, then two flags. Inserting a member into that type would shift them.
const TABarLinesShape SHAPE = TABarLinesShape{PercentLines, {TA_EMPTY_VALUE, 0.0, 0.0, TA_EMPTY_VALUE}, TRUE, TRUE};

} // namespace

CTAIndPercentValue28::CTAIndPercentValue28(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndPercentValue28::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndPercentValue28::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPercentValue28::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndPercentValue28::GetPlotStyle()
{
    return PLOT_STYLE;
}
