/*
 * Fills m_values for a single per-bar series and names it. Calc hands the bars to CalcBarLines
 * with the fixed SHAPE, so no indicator parameter enters the result, and the title and the line
 * name come from the same string.
 */
#include "charts/indicators/families/TAIndSecondValue.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44163;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(ExtraLines<1>);

} // namespace

CTAIndSecondValue::CTAIndSecondValue(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndSecondValue::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndSecondValue::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndSecondValue::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndSecondValue::GetPlotStyle()
{
    return PLOT_STYLE;
}
