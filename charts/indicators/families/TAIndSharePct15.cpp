/*
 * Calculates a share series in full through Calc and refreshes it through CalcInstant when bars
 * change. Both paths have their own calculation function, and these must agree or a refreshed bar
 * would differ from a full run.
 */
#include "charts/indicators/families/TAIndSharePct15.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44143;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndSharePct15::CTAIndSharePct15(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndSharePct15::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return pBars != NULL && CalcSharePct15(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndSharePct15::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    // CalcChangedBars gets the instant function as its first argument and the caller's arguments
    // unchanged.
    return CalcChangedBars(CalcSharePct15Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndSharePct15::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndSharePct15::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndSharePct15::GetPlotStyle()
{
    return PLOT_STYLE;
}
