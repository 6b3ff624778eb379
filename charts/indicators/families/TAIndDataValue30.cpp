/*
 * Shows the values CalcBarLines derives from ExtraLines<1>, under one string used as both title
 * and line name.
 */
#include "charts/indicators/families/TAIndDataValue30.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44158;
constexpr int PLOT_STYLE = 1;
// Index 1, not 0: copying the shape from a sibling indicator would compile and quietly show a
// different source.
const TABarLinesShape SHAPE = ValueShape(ExtraLines<1>);

} // namespace

CTAIndDataValue30::CTAIndDataValue30(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataValue30::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The call's result becomes Calc's own.
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataValue30::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataValue30::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataValue30::GetPlotStyle()
{
    return PLOT_STYLE;
}
