/*
 * Computes the indexes from the whole series with CalcRSI, or hands CalcRSIInstant to
 * CalcChangedBars when a tick arrives. Names are built per line from the line's own period.
 */
#include "charts/indicators/families/TAIndRSI.h"

#include "charts/indicators/families/RSIStochasticCalc.h"
#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_RSI = 44101;
constexpr int RSI_PLOT_STYLE = 2;
constexpr int RSI_MAX_PARAM = 420;

} // namespace

CTAIndRSI::CTAIndRSI(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndRSI::Calc(CStockKey*, CTABarSeries* pBars, int, int, int)
{
    // CalcRSI gets no bar count, so the extent comes from the series itself.
    return pBars != NULL && CalcRSI(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndRSI::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                            int nRecordWidth)
{
    return CalcChangedBars(CalcRSIInstant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndRSI::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_RSI);
}

int CTAIndRSI::GetMaxParam()
{
    // A constant answer, whatever periods are set; changing p0 or p1 does not alter it.
    return RSI_MAX_PARAM;
}

CTAIndicator::ValueFloor CTAIndRSI::GetValueFloor(int)
{
    return FLOOR_PERCENT;
}

CString CTAIndRSI::GetLineName(int nLine, int, int, BOOL)
{
    CString strName;
    strName.Format("%s%s%d", CStrUtil::LoadResourceString(IDS_RSI).GetString(), " ", GetParam(nLine));
    return strName;
}

int CTAIndRSI::GetPlotStyle()
{
    return RSI_PLOT_STYLE;
}
