/*
 * Computes the line by two routes: Calc hands the series to CalcOBV, while CalcInstant gives
 * CalcOBVInstant to CalcChangedBars for the changed bars of a tick.
 */
#include "charts/indicators/families/TAIndOBV.h"

#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_NAME = 44123;
constexpr int ANCHOR_STEP = 300;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndOBV::CTAIndOBV(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // An empty array has no element 0 to write, so it is grown first. Whatever value info brought
    // for parameter 0 is then replaced.
    if (m_info.m_arParam.GetSize() < 1)
        m_info.m_arParam.SetSize(1);
    m_info.m_arParam[0] = ANCHOR_STEP;
}

BOOL CTAIndOBV::Calc(CStockKey*, CTABarSeries* pBars, int, int, int)
{
    return pBars != NULL && CalcOBV(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndOBV::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                            int nRecordWidth)
{
    return CalcChangedBars(CalcOBVInstant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndOBV::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

CString CTAIndOBV::GetLineName(int, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_NAME);
}

int CTAIndOBV::GetPlotStyle()
{
    return PLOT_STYLE;
}
