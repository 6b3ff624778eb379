/*
 * Runs CalcValueChange18 over a whole series and its Instant form over the bars a tick changed,
 * and names the resulting lines from a small id table.
 */
#include "charts/indicators/families/TAIndValueChange18.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44146;
constexpr int PLOT_STYLE = 14;
// Entry 0 is the title's id again; entry 1 is the same id that CTAIndValueChange17 uses.
constexpr UINT LINE_NAMES[] = {44146, 41152};

} // namespace

CTAIndValueChange18::CTAIndValueChange18(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndValueChange18::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // Short-circuits to FALSE on a null series, so the calculation sees only a series that exists.
    return pBars != NULL && CalcValueChange18(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndValueChange18::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    return CalcChangedBars(CalcValueChange18Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndValueChange18::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndValueChange18::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndValueChange18::GetPlotStyle()
{
    return PLOT_STYLE;
}
