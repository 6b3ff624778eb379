/*
 * Computes a value and its change with the same function as CTAIndValueChange1, but with another
 * selector.
 */
#include "charts/indicators/families/TAIndValueChange2.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44130;
constexpr int PLOT_STYLE = 14;
constexpr UINT LINE_NAMES[] = {44130, 41151};
constexpr int FIXED_PARAM = 1;

} // namespace

CTAIndValueChange2::CTAIndValueChange2(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Overrides whatever parameter the creation record brought, so GetParam(0) in Calc does not
    // depend on it.
    SetFixedParam(m_info, FIXED_PARAM);
}

BOOL CTAIndValueChange2::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The 1 is what sets this class apart from CTAIndValueChange1, which passes 0.
    return CalcValueAndBlankedChange(pBars, nBars, &m_values, 1, GetParam(0));
}

int CTAIndValueChange2::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndValueChange2::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndValueChange2::GetPlotStyle()
{
    return PLOT_STYLE;
}
