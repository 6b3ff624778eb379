/*
 * Computes through CalcBarLines, with SHAPE choosing ExtraLines<0> as the source, and stores into
 * m_values. The constructor also fixes parameter 1.
 */
#include "charts/indicators/families/TAIndDataSeries211.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44179;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(ExtraLines<0>);
constexpr int FIXED_PARAM = 1;

} // namespace

CTAIndDataSeries211::CTAIndDataSeries211(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // The base has already filled m_info by now; doing this earlier would have nothing to change.
    // The calculation below does not receive the parameter array.
    SetFixedParam(m_info, FIXED_PARAM);
}

BOOL CTAIndDataSeries211::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataSeries211::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataSeries211::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataSeries211::GetPlotStyle()
{
    return PLOT_STYLE;
}
