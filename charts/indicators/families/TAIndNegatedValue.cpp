/*
 * Plots a data series with its sign reversed. A full calculation and an update of changed bars go
 * through two separate functions, both of which must follow the same rule for the line to stay
 * consistent.
 */
#include "charts/indicators/families/TAIndNegatedValue.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44232;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndNegatedValue::CTAIndNegatedValue(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndNegatedValue::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // A missing series returns FALSE here, before CalcDataNegated runs.
    return pBars != NULL && CalcDataNegated(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndNegatedValue::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    // CalcChangedBars takes the instant variant, not the function used in Calc.
    return CalcChangedBars(CalcDataNegatedInstant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndNegatedValue::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndNegatedValue::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndNegatedValue::GetPlotStyle()
{
    return PLOT_STYLE;
}
