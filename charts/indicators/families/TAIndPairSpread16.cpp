/*
 * Computes its lines with CalcPairSpread16 over the series, or with CalcPairSpread16Instant when
 * CalcChangedBars handles a tick. The title, names and style do not depend on the data.
 */
#include "charts/indicators/families/TAIndPairSpread16.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44144;
constexpr int PLOT_STYLE = 13;
// Read by line number, so the entries stand in the order in which the calculations write the
// lines.
constexpr UINT LINE_NAMES[] = {41160, 41161, 41152};

} // namespace

CTAIndPairSpread16::CTAIndPairSpread16(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndPairSpread16::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The null test short-circuits, so a missing series gives FALSE.
    return pBars != NULL && CalcPairSpread16(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndPairSpread16::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    return CalcChangedBars(CalcPairSpread16Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndPairSpread16::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPairSpread16::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndPairSpread16::GetPlotStyle()
{
    return PLOT_STYLE;
}
