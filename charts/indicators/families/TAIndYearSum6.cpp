/*
 * Lets CalcYearToDate fill m_values in one of two modes, chosen by the symbol type.
 */
#include "charts/indicators/families/TAIndYearSum6.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44134;
constexpr int PLOT_STYLE = 14;
// A year of bars before the first visible one.
constexpr int MAX_PARAM = 365;

} // namespace

CTAIndYearSum6::CTAIndYearSum6(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndYearSum6::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The flag is TRUE for symbol type 2 alone.
    return CalcYearToDate(*this, m_pOwner, pBars, nBars, &m_values, m_info.m_nSymbolType == 2, FALSE);
}

int CTAIndYearSum6::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndYearSum6::GetLineName(int nLine, int nSymbolType, int, BOOL bBrief)
{
    // Goes by the caller's nSymbolType, while Calc goes by m_info; the two have to agree for the
    // name to fit the values.
    return YearSumLineName(IDS_TITLE, nLine, nSymbolType, bBrief);
}

int CTAIndYearSum6::GetPlotStyle()
{
    return PLOT_STYLE;
}

int CTAIndYearSum6::GetMaxParam()
{
    return MAX_PARAM;
}
