/*
 * Passes ExtraLines<3> to CalcBarLines through SHAPE and keeps the outcome in m_values; the rest
 * is labelling.
 */
#include "charts/indicators/families/TAIndDataValue4.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44132;
constexpr int PLOT_STYLE = 1;
// Fixed at compile time: index 3 selects the source, and no parameter can move it.
const TABarLinesShape SHAPE = ValueShape(ExtraLines<3>);

} // namespace

CTAIndDataValue4::CTAIndDataValue4(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataValue4::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataValue4::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataValue4::GetLineName(int, int, int, BOOL)
{
    // The line and the title load the same string id.
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataValue4::GetPlotStyle()
{
    return PLOT_STYLE;
}
