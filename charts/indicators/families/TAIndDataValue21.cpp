/*
 * Calculates the whole series with CalcDataValue21, or only changed bars with
 * CalcDataValue21Instant, and uses one string id for its labels.
 */
#include "charts/indicators/families/TAIndDataValue21.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44149;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndDataValue21::CTAIndDataValue21(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataValue21::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // A NULL series gives FALSE and leaves m_values alone, since && does not evaluate the call.
    return pBars != NULL && CalcDataValue21(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndDataValue21::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    // Both calculators must follow the same rule, or a changed bar would not match a full
    // recalculation.
    return CalcChangedBars(CalcDataValue21Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndDataValue21::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataValue21::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataValue21::GetPlotStyle()
{
    return PLOT_STYLE;
}
