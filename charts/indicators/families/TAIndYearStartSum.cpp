/*
 * Drives sums that start at the year's first bar: Calc and CalcInstant look that bar up and pass
 * it to CalcFrom or CalcStretch, which derived classes supply.
 */
#include "charts/indicators/families/TAIndYearStartSum.h"

#include "outside/muUtil/StrUtil.h"

namespace {

constexpr int LOOK_BACK = 420;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndYearStartSum::CTAIndYearStartSum(const CTAIndicatorInfo& info, CTAObj* pOwner, UINT nNameID)
    : CTAIndicator(info, pOwner), m_nNameID(nNameID)
{
}

BOOL CTAIndYearStartSum::Calc(CStockKey*, CTABarSeries* pBars, int, int, int)
{
    return pBars != NULL && CalcFrom(pBars, GetFirstBarOfYear(pBars));
}

BOOL CTAIndYearStartSum::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                                     int nRecordWidth)
{
    // With 250 bars and nChanged 1 the stretch is [248, 250). When CalcStretch returns FALSE, as
    // CTAIndYearStartRun does if the start bar lies inside the stretch, the base's CalcInstant
    // takes over.
    if (pBars != NULL && nChanged >= 0 && nChanged < m_nBarCount &&
        CalcStretch(pBars, GetFirstBarOfYear(pBars), m_nBarCount - nChanged - 1, m_nBarCount))
        return TRUE;
    return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndYearStartSum::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, m_nNameID);
}

int CTAIndYearStartSum::GetMaxParam()
{
    return LOOK_BACK;
}

CString CTAIndYearStartSum::GetLineName(int, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(m_nNameID);
}

int CTAIndYearStartSum::GetPlotStyle()
{
    return PLOT_STYLE;
}
