/*
 * Sends a full calculation to CalcPairSpread14 and a tick to CalcPairSpread14Instant through
 * CalcChangedBars. Title, names and style come from constants.
 */
#include "charts/indicators/families/TAIndPairSpread14.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44142;
constexpr int PLOT_STYLE = 13;
// One id per line, chosen by nLine; the two calculations and this list have to agree on what each
// line holds.
constexpr UINT LINE_NAMES[] = {40012, 40014, 41152};

} // namespace

CTAIndPairSpread14::CTAIndPairSpread14(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndPairSpread14::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // Without a series this is FALSE and the calculation is skipped.
    return pBars != NULL && CalcPairSpread14(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndPairSpread14::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    return CalcChangedBars(CalcPairSpread14Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndPairSpread14::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPairSpread14::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndPairSpread14::GetPlotStyle()
{
    return PLOT_STYLE;
}
