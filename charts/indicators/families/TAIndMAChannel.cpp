/*
 * Computes a moving average with percentage bands on both sides and draws them over the price
 * bars. Calc, CalcInstant and CalcRows share CalcMAChannel and m_values, and differ in the bar
 * range they pass. Lines run from the outermost upper band down through the average to the
 * outermost lower band, and colors and names both rely on that order.
 */
#include "charts/indicators/families/TAIndMAChannel.h"

#include "charts/indicators/families/OverlayBandColor.h"
#include "charts/indicators/families/OverlayCalc.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <cstdlib>

namespace {

constexpr int BAND_PLOT_STYLE = 5;
constexpr int MIDDLE_COLOR = 228;
constexpr UINT IDS_UPPER_BAND = 41129;
constexpr UINT IDS_LOWER_BAND = 41130;
constexpr UINT IDS_MOVING_AVERAGE = 41172;

} // namespace

CTAIndMAChannel::CTAIndMAChannel(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndMAChannel::Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth)
{
    if (pBars == NULL)
        return FALSE;
    return CalcMAChannel(pBars, &m_values, m_info.m_arParam, nBars, 0, pBars->GetSize());
}

BOOL CTAIndMAChannel::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                              int nRecordWidth)
{
    // The range starts nChanged bars before the last one: 50 stored bars and nChanged 2 recompute
    // bars 47 to 49. A count outside 0 to 49, or a failed calculation, falls through to the base
    // version.
    if (pBars != NULL && nChanged >= 0 && nChanged < m_nBarCount &&
        CalcMAChannel(pBars, &m_values, m_info.m_arParam, nBars, m_nBarCount - nChanged - 1, m_nBarCount))
        return TRUE;
    return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

BOOL CTAIndMAChannel::CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth)
{
    return pBars != NULL && CalcMAChannel(pBars, &m_values, m_info.m_arParam, nBars, nFirst, nEnd);
}

int CTAIndMAChannel::GetValueWindow()
{
    // The running sum of closes, whole prices, is exact.
    return m_info.m_arParam.GetSize() >= 4 ? GetParam(0) : 0;
}

int CTAIndMAChannel::GetMaxParam()
{
    // Returns 0 when the parameter list holds fewer than two entries.
    return m_info.m_arParam.GetSize() >= 2 ? GetParam(0) : 0;
}

void CTAIndMAChannel::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL || GetHistoryRecords(param.pBarData) == NULL)
        return;
    // The line count depends on the number of bands, so it is asked for rather than fixed.
    const int nLines = GetLineCount();
    for (int nLine = 0; nLine < nLines; ++nLine)
        DrawOverlayLine(param, nLine, GetLineColor(nLine));
}

CTAIndicator::ValueFloor CTAIndMAChannel::GetValueFloor(int nLine)
{
    return FLOOR_POSITIVE;
}

COLORREF CTAIndMAChannel::GetLineColor(int nLine)
{
    // The band count and both steps go in along with the line, because a line's place in the
    // channel depends on them.
    return GetColor(GetBandColorEntry(MIDDLE_COLOR, GetParam(3), GetParam(1), GetParam(2), nLine));
}

int CTAIndMAChannel::GetLineCount()
{
    return m_nLineCount;
}

int CTAIndMAChannel::GetPlotStyle()
{
    return BAND_PLOT_STYLE;
}

CString CTAIndMAChannel::GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief)
{
    const int k = GetParam(3);
    CString strName;
    // With k bands on each side, indexes below k are upper bands, k is the average and those above
    // are lower bands.
    if (nLine == k) {
        strName.Format("%s%d", CStrUtil::LoadResourceString(IDS_MOVING_AVERAGE).GetString(), GetParam(0));
        return strName;
    }
    const BOOL bUpper = nLine < k;
    const int nDistance = std::abs(nLine - k);
    const int nStep = (bUpper ? GetParam(1) : GetParam(2)) * nDistance;
    strName.Format("%s%s%d%s", CStrUtil::LoadResourceString(bUpper ? IDS_UPPER_BAND : IDS_LOWER_BAND).GetString(),
                   "_", nStep, "%");
    return strName;
}
