/*
 * Computes and draws five lines over the price bars. Calc passes the whole series to CalcIKH
 * through CalcSeries, and Draw then walks the lines in index order. Color and name are both
 * offsets from that same index, so the color entries and name strings must follow one line order.
 */
#include "charts/indicators/families/TAIndIKH.h"

#include "charts/indicators/families/TrendOverlayCalc.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>

namespace {

constexpr UINT IDS_FIRST_LINE = 41180;
constexpr int FIRST_COLOR = 251;
constexpr int PLOT_STYLE = 5;
constexpr int LINE_COUNT = 5;

} // namespace

CTAIndIKH::CTAIndIKH(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndIKH::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcSeries(CalcIKH, pBars, nBars);
}

int CTAIndIKH::GetMaxParam()
{
    // The final 1 keeps the result at 1 or more even when all three periods are 0; periods 9, 26
    // and 52 give 52.
    return std::max({GetParam(0), GetParam(1), GetParam(2), 1});
}

void CTAIndIKH::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL || GetHistoryRecords(param.pBarData) == NULL)
        return;
    const int nLines = GetLineCount();
    for (int nLine = 0; nLine < nLines; ++nLine)
        DrawOverlayLine(param, nLine, GetLineColor(nLine));
}

CTAIndicator::ValueFloor CTAIndIKH::GetValueFloor(int)
{
    return FLOOR_POSITIVE;
}

COLORREF CTAIndIKH::GetLineColor(int nLine)
{
    return GetColor(FIRST_COLOR + nLine);
}

CString CTAIndIKH::GetLineName(int nLine, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_FIRST_LINE + static_cast<UINT>(nLine));
}

int CTAIndIKH::GetLineCount()
{
    return LINE_COUNT;
}

int CTAIndIKH::GetPlotStyle()
{
    return PLOT_STYLE;
}
