/*
 * Passes the series to the shared CalcYearToDate, together with this indicator and its owner, and
 * names its lines through YearSumLineName.
 */
#include "charts/indicators/families/TAIndYearSum12.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44140;
constexpr int PLOT_STYLE = 14;
// A year of bars before the first visible one.
constexpr int MAX_PARAM = 365;

} // namespace

CTAIndYearSum12::CTAIndYearSum12(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndYearSum12::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The sixth argument is a constant TRUE, where CTAIndYearSum6 and CTAIndYearSum8 test the
    // symbol type, so here the mode does not depend on the symbol.
    return CalcYearToDate(*this, m_pOwner, pBars, nBars, &m_values, TRUE, FALSE);
}

int CTAIndYearSum12::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndYearSum12::GetLineName(int nLine, int nSymbolType, int, BOOL bBrief)
{
    return YearSumLineName(IDS_TITLE, nLine, nSymbolType, bBrief);
}

int CTAIndYearSum12::GetPlotStyle()
{
    return PLOT_STYLE;
}

int CTAIndYearSum12::GetMaxParam()
{
    return MAX_PARAM;
}
