/*
 * Works as CTAIndYearSum6 does, with its own title id: one calculation, CalcYearToDate, whose mode
 * depends on the symbol type.
 */
#include "charts/indicators/families/TAIndYearSum8.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44136;
constexpr int PLOT_STYLE = 14;
// A year of bars before the first visible one.
constexpr int MAX_PARAM = 365;

} // namespace

CTAIndYearSum8::CTAIndYearSum8(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndYearSum8::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // Type 2 passes TRUE and other types FALSE, read from m_info at each calculation.
    return CalcYearToDate(*this, m_pOwner, pBars, nBars, &m_values, m_info.m_nSymbolType == 2, FALSE);
}

int CTAIndYearSum8::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndYearSum8::GetLineName(int nLine, int nSymbolType, int, BOOL bBrief)
{
    // Named by the argument and not by m_info, so callers should pass the type the values were
    // computed for.
    return YearSumLineName(IDS_TITLE, nLine, nSymbolType, bBrief);
}

int CTAIndYearSum8::GetPlotStyle()
{
    return PLOT_STYLE;
}

int CTAIndYearSum8::GetMaxParam()
{
    return MAX_PARAM;
}
