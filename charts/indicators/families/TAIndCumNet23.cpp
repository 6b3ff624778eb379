/*
 * Hands the whole calculation to CalcYearToDate, which writes into m_values, and supplies the
 * title, line name and plot style around it.
 */
#include "charts/indicators/families/TAIndCumNet23.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44151;
constexpr int PLOT_STYLE = 1;
constexpr int MAX_PARAM = 500;

} // namespace

CTAIndCumNet23::CTAIndCumNet23(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndCumNet23::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The key, last bar and record width are unused: the result rests on the series, the bar
    // count, this indicator and its owner.
    return CalcYearToDate(*this, m_pOwner, pBars, nBars, &m_values, TRUE, TRUE);
}

int CTAIndCumNet23::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndCumNet23::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndCumNet23::GetPlotStyle()
{
    return PLOT_STYLE;
}

int CTAIndCumNet23::GetMaxParam()
{
    // Does not vary with the parameters.
    return MAX_PARAM;
}
