/*
 * Sums an accumulation line from the year's first bar with CalcYearWAD, and sends ticks to
 * CalcYearWADInstant by way of CalcChangedBars.
 */
#include "charts/indicators/families/TAIndYearWAD.h"

#include "charts/indicators/families/SmoothedCalc.h"
#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_TITLE = 44203;
constexpr int MAX_PARAM = 420;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndYearWAD::CTAIndYearWAD(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndYearWAD::Calc(CStockKey*, CTABarSeries* pBars, int, int, int)
{
    // The start bar is asked for on each whole calculation and not stored, so it can move between
    // calls. The null test must stay ahead of GetFirstBarOfYear, which is handed the series.
    return pBars != NULL && CalcYearWAD(pBars, &m_values, m_info.m_arParam, GetFirstBarOfYear(pBars));
}

BOOL CTAIndYearWAD::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                                int nRecordWidth)
{
    return CalcChangedBars(CalcYearWADInstant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndYearWAD::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndYearWAD::GetMaxParam()
{
    return MAX_PARAM;
}

CString CTAIndYearWAD::GetLineName(int, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_TITLE);
}

int CTAIndYearWAD::GetPlotStyle()
{
    return PLOT_STYLE;
}
