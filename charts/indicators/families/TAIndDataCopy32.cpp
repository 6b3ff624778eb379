/*
 * Offers a full calculation through CalcDataCopy32 and a partial one through
 * CalcDataCopy32Instant, with one string id for both the title and the line name.
 */
#include "charts/indicators/families/TAIndDataCopy32.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44160;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndDataCopy32::CTAIndDataCopy32(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataCopy32::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // With a NULL series the && stops first, so Calc returns FALSE and leaves m_values as it was.
    return pBars != NULL && CalcDataCopy32(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndDataCopy32::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    // The partial path has its own calculator, so a change of formula belongs in both.
    return CalcChangedBars(CalcDataCopy32Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndDataCopy32::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataCopy32::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataCopy32::GetPlotStyle()
{
    return PLOT_STYLE;
}
