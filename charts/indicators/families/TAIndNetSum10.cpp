/*
 * Plots a sum over a sliding window of ten bars, filled into m_values by CalcWindowSum.
 */
#include "charts/indicators/families/TAIndNetSum10.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44153;
constexpr int PLOT_STYLE = 1;
constexpr int WINDOW = 10;

} // namespace

CTAIndNetSum10::CTAIndNetSum10(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndNetSum10::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The window length is fixed and cannot be set by the user's parameters; parameter 0 is passed
    // separately and governs the blanked bars.
    return CalcWindowSum(pBars, nBars, &m_values, WINDOW, GetParam(0), FALSE);
}

int CTAIndNetSum10::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndNetSum10::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndNetSum10::GetPlotStyle()
{
    return PLOT_STYLE;
}
