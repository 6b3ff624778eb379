/*
 * Draws bands around a moving average on the main chart. Calc, CalcInstant and CalcRows all run
 * CalcBBand into m_values and differ in the stretch of bars they cover. The parameters are the
 * period p0, the upper and lower widths p1 and p2 in hundredths, and p3, the index of the middle
 * line, which colours and names must agree on.
 */
#include "charts/indicators/families/TAIndBBand.h"

#include "charts/indicators/families/OverlayBandColor.h"
#include "charts/indicators/families/OverlayCalc.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <cstdlib>

namespace {

constexpr int BAND_PLOT_STYLE = 5;
constexpr int MIDDLE_COLOR = 239;
constexpr UINT IDS_UPPER_BAND = 41129;
constexpr UINT IDS_LOWER_BAND = 41130;
constexpr UINT IDS_MOVING_AVERAGE = 41172;
constexpr UINT IDS_BOLLINGER = 41178;

} // namespace

CTAIndBBand::CTAIndBBand(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndBBand::Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth)
{
    if (pBars == NULL)
        return FALSE;
    return CalcBBand(pBars, &m_values, m_info.m_arParam, nBars, 0, pBars->GetSize());
}

BOOL CTAIndBBand::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                              int nRecordWidth)
{
    // Recalculates the last nChanged + 1 bars: with 100 bars and nChanged = 1, bars 98 and 99. The
    // bound on nChanged keeps the first bar at 0 or above. When a check or CalcBBand fails, the
    // base class takes over.
    if (pBars != NULL && nChanged >= 0 && nChanged < m_nBarCount &&
        CalcBBand(pBars, &m_values, m_info.m_arParam, nBars, m_nBarCount - nChanged - 1, m_nBarCount))
        return TRUE;
    return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

BOOL CTAIndBBand::CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth)
{
    return pBars != NULL && CalcBBand(pBars, &m_values, m_info.m_arParam, nBars, nFirst, nEnd);
}

// Gives p0 once all four parameters are there, otherwise 0; GetMaxParam is content with two.
int CTAIndBBand::GetValueWindow()
{
    // The running sum of closes, whole prices, is exact.
    return m_info.m_arParam.GetSize() >= 4 ? GetParam(0) : 0;
}

int CTAIndBBand::GetMaxParam()
{
    return m_info.m_arParam.GetSize() >= 2 ? GetParam(0) : 0;
}

void CTAIndBBand::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL || GetHistoryRecords(param.pBarData) == NULL)
        return;
    const int nLines = GetLineCount();
    for (int nLine = 0; nLine < nLines; ++nLine)
        DrawOverlayLine(param, nLine, GetLineColor(nLine));
}

CTAIndicator::ValueFloor CTAIndBBand::GetValueFloor(int nLine)
{
    return FLOOR_POSITIVE;
}

COLORREF CTAIndBBand::GetLineColor(int nLine)
{
    // The entry depends on the line's place against the middle line p3 and on both widths, so a
    // new parameter can recolour a line.
    return GetColor(GetBandColorEntry(MIDDLE_COLOR, GetParam(3), GetParam(1), GetParam(2), nLine));
}

int CTAIndBBand::GetLineCount()
{
    return m_nLineCount;
}

int CTAIndBBand::GetPlotStyle()
{
    return BAND_PLOT_STYLE;
}

CString CTAIndBBand::GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief)
{
    const int k = GetParam(3);
    CString strName;
    // Lines before p3 are upper bands, those after it lower ones.
    if (nLine == k) {
        strName.Format("%s%s%d", CStrUtil::LoadResourceString(IDS_BOLLINGER).GetString(),
                       CStrUtil::LoadResourceString(IDS_MOVING_AVERAGE).GetString(), GetParam(0));
        return strName;
    }
    const BOOL bUpper = nLine < k;
    const int nDistance = std::abs(nLine - k);
    const double dWidth = (bUpper ? GetParam(1) : GetParam(2)) / 100.0 * nDistance;
    strName.Format("%s%.2f", CStrUtil::LoadResourceString(bUpper ? IDS_UPPER_BAND : IDS_LOWER_BAND).GetString(),
                   dWidth);
    return strName;
}
