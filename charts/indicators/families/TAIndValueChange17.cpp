/*
 * Connects CalcValueChange17 for whole calculations and CalcValueChange17Instant for ticks to one
 * indicator, both reached through the virtual calls of CTAIndicator.
 */
#include "charts/indicators/families/TAIndValueChange17.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44145;
constexpr int PLOT_STYLE = 14;
constexpr UINT LINE_NAMES[] = {44145, 41152};

} // namespace

CTAIndValueChange17::CTAIndValueChange17(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndValueChange17::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The null test stands first, so a missing series gives FALSE without entering
    // CalcValueChange17.
    return pBars != NULL && CalcValueChange17(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndValueChange17::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    // The tick form goes in as a function argument, so its signature has to fit what
    // CalcChangedBars takes.
    return CalcChangedBars(CalcValueChange17Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndValueChange17::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndValueChange17::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndValueChange17::GetPlotStyle()
{
    return PLOT_STYLE;
}
