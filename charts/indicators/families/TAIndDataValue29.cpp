/*
 * Lets CalcBarLines do the work, with SHAPE naming ExtraLines<0> as the source, and adds the
 * labels and plot style.
 */
#include "charts/indicators/families/TAIndDataValue29.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44157;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(ExtraLines<0>);

} // namespace

CTAIndDataValue29::CTAIndDataValue29(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataValue29::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The parameters are not passed, so editing them does not change what this call is given.
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataValue29::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataValue29::GetLineName(int, int, int, BOOL)
{
    // Ignores the line number and reuses the title's id.
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataValue29::GetPlotStyle()
{
    return PLOT_STYLE;
}
