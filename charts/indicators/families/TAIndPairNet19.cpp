/*
 * Computes two lines and their difference, in full through CalcPairNet19 and on a tick through
 * CalcPairNet19Instant, which CalcChangedBars receives as a function.
 */
#include "charts/indicators/families/TAIndPairNet19.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44147;
constexpr int PLOT_STYLE = 13;
// In line order, since GetLineName selects by nLine. Both calculations must keep that order, or
// the names would sit on the wrong lines.
constexpr UINT LINE_NAMES[] = {39011, 39012, 41152};

} // namespace

CTAIndPairNet19::CTAIndPairNet19(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndPairNet19::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // A null series yields FALSE before CalcPairNet19 is reached.
    return pBars != NULL && CalcPairNet19(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndPairNet19::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    return CalcChangedBars(CalcPairNet19Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndPairNet19::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPairNet19::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndPairNet19::GetPlotStyle()
{
    return PLOT_STYLE;
}
