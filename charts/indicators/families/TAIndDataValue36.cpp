/*
 * Stores what CalcBarLines derives from ExtraLines<0> and, besides the usual labels, answers that
 * its scale may go negative.
 */
#include "charts/indicators/families/TAIndDataValue36.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44164;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(ExtraLines<0>);

} // namespace

CTAIndDataValue36::CTAIndDataValue36(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataValue36::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // Only the series, its bar count and the constant shape go in.
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataValue36::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataValue36::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataValue36::GetPlotStyle()
{
    return PLOT_STYLE;
}

BOOL CTAIndDataValue36::AllowNegativeScale(CStockAttr*)
{
    // The answer is the same for every symbol, as the attribute is not looked at.
    return TRUE;
}
