/*
 * Reads ExtraLines<0> through CalcBarLines into m_values; the class itself adds only the labels
 * and the plot style.
 */
#include "charts/indicators/families/TAIndFirstValue.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44162;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(ExtraLines<0>);

} // namespace

CTAIndFirstValue::CTAIndFirstValue(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndFirstValue::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The key, last bar and record width play no part in the result.
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndFirstValue::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndFirstValue::GetLineName(int, int, int, BOOL)
{
    // One id serves the title and the line, so both change together.
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndFirstValue::GetPlotStyle()
{
    return PLOT_STYLE;
}
