/*
 * Computes a value and its change with CalcValueAndBlankedChange, using a parameter that the
 * constructor sets.
 */
#include "charts/indicators/families/TAIndValueChange1.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44129;
constexpr int PLOT_STYLE = 14;
constexpr UINT LINE_NAMES[] = {44129, 41151};
constexpr int FIXED_PARAM = 1;

} // namespace

CTAIndValueChange1::CTAIndValueChange1(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Set here, before a calculation can run, because Calc passes GetParam(0) on.
    SetFixedParam(m_info, FIXED_PARAM);
}

BOOL CTAIndValueChange1::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The fourth argument is 0 here and 1 in CTAIndValueChange2; otherwise the two calls are the
    // same.
    return CalcValueAndBlankedChange(pBars, nBars, &m_values, 0, GetParam(0));
}

int CTAIndValueChange1::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndValueChange1::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndValueChange1::GetPlotStyle()
{
    return PLOT_STYLE;
}
