/*
 * Routes a full calculation to CalcPairNet20 and a tick's changed bars to CalcPairNet20Instant by
 * way of CalcChangedBars, then labels the three lines from a list of string ids.
 */
#include "charts/indicators/families/TAIndPairNet20.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44148;
constexpr int PLOT_STYLE = 13;
constexpr UINT LINE_NAMES[] = {40209, 40210, 41152};

} // namespace

CTAIndPairNet20::CTAIndPairNet20(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndPairNet20::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The null test comes first, so CalcPairNet20 is not entered without a series. It also
    // receives the indicator's parameters, which the title and names ignore.
    return pBars != NULL && CalcPairNet20(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndPairNet20::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    return CalcChangedBars(CalcPairNet20Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndPairNet20::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPairNet20::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndPairNet20::GetPlotStyle()
{
    return PLOT_STYLE;
}
