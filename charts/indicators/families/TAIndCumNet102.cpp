/*
 * Fills m_values through CalcYearToDate and labels the result: the title and the line name share
 * one string id, so the two cannot drift apart.
 */
#include "charts/indicators/families/TAIndCumNet102.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44184;
constexpr int PLOT_STYLE = 1;
constexpr int MAX_PARAM = 500;

} // namespace

CTAIndCumNet102::CTAIndCumNet102(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndCumNet102::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The calculator also takes this indicator and its owner, and its result is returned
    // unchanged.
    return CalcYearToDate(*this, m_pOwner, pBars, nBars, &m_values, TRUE, TRUE);
}

int CTAIndCumNet102::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndCumNet102::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndCumNet102::GetPlotStyle()
{
    return PLOT_STYLE;
}

int CTAIndCumNet102::GetMaxParam()
{
    // A fixed 500 that ignores the parameters.
    return MAX_PARAM;
}
