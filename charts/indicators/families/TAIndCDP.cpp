/*
 * Draws five price levels over the main chart. CalcCDP does the work for a whole calculation, for
 * changed bars and for a given stretch, each time with m_values as the store that Draw reads
 * through the overlay lines.
 */
#include "charts/indicators/families/TAIndCDP.h"

#include "charts/indicators/families/TrendOverlayCalc.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

namespace {

constexpr UINT IDS_FIRST_LINE = 41180;
constexpr int FIRST_COLOR = 251;
constexpr int PLOT_STYLE = 5;
constexpr int LOOK_BACK = 1;
constexpr int LINE_COUNT = 5;

} // namespace

CTAIndCDP::CTAIndCDP(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndCDP::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcSeries(CalcCDP, pBars, nBars);
}

BOOL CTAIndCDP::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                              int nRecordWidth)
{
    return CalcChangedBars(CalcCDP, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

BOOL CTAIndCDP::CalcRows(CStockKey*, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int)
{
    // The null check comes first, so CalcCDP is not reached without a bar series.
    return pBars != NULL && CalcCDP(pBars, &m_values, m_info.m_arParam, nBars, nFirst, nEnd);
}

int CTAIndCDP::GetValueWindow()
{
    // The bar itself and the one before it, whose prices set the levels; LOOK_BACK counts just the
    // earlier bar.
    return 2;
}

int CTAIndCDP::GetMaxParam()
{
    return LOOK_BACK;
}

void CTAIndCDP::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL || GetHistoryRecords(param.pBarData) == NULL)
        return;
    const int nLines = GetLineCount();
    for (int nLine = 0; nLine < nLines; ++nLine)
        DrawOverlayLine(param, nLine, GetLineColor(nLine));
}

CTAIndicator::ValueFloor CTAIndCDP::GetValueFloor(int)
{
    return FLOOR_POSITIVE;
}

COLORREF CTAIndCDP::GetLineColor(int nLine)
{
    return GetColor(FIRST_COLOR + nLine);
}

CString CTAIndCDP::GetLineName(int nLine, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_FIRST_LINE + static_cast<UINT>(nLine));
}

int CTAIndCDP::GetLineCount()
{
    // Fixed at five, independent of the parameters.
    return LINE_COUNT;
}

int CTAIndCDP::GetPlotStyle()
{
    return PLOT_STYLE;
}
