/*
 * Draws smoothed lines over the main chart. The constructor fixes the periods in m_info, Calc and
 * CalcInstant run the same CalcAlligator over the whole series or the changed bars, and Draw then
 * paints the lines from the stored values.
 */
#include "charts/indicators/families/TAIndAlligator.h"

#include "charts/indicators/families/TrendOverlayCalc.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

namespace {

constexpr UINT IDS_FIRST_LINE = 41174;
constexpr int FIRST_COLOR = 225;
constexpr int PLOT_STYLE = 3;
constexpr int LOOK_BACK = 420;

} // namespace

CTAIndAlligator::CTAIndAlligator(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // The periods are fixed; the parameters only tell them.
    static const int PERIOD[3] = {21, 13, 8};
    // Grown but never shrunk: a shorter list would make the writes below run past its end, and
    // parameters after the third stay as given.
    if (m_info.m_arParam.GetSize() < 3)
        m_info.m_arParam.SetSize(3);
    for (int i = 0; i < 3; ++i)
        m_info.m_arParam[i] = PERIOD[i];
}

BOOL CTAIndAlligator::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcSeries(CalcAlligator, pBars, nBars);
}

BOOL CTAIndAlligator::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                              int nRecordWidth)
{
    return CalcChangedBars(CalcAlligator, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndAlligator::GetMaxParam()
{
    // A fixed reach, well above the longest period of 21.
    return LOOK_BACK;
}

void CTAIndAlligator::Draw(TA_DRAW_PARAM param)
{
    // Without a device context or history records there is nothing to paint on or to place the
    // lines by.
    if (param.pDC == NULL || GetHistoryRecords(param.pBarData) == NULL)
        return;
    const int nLines = GetLineCount();
    for (int nLine = 0; nLine < nLines; ++nLine)
        DrawOverlayLine(param, nLine, GetLineColor(nLine));
}

CTAIndicator::ValueFloor CTAIndAlligator::GetValueFloor(int)
{
    return FLOOR_POSITIVE;
}

COLORREF CTAIndAlligator::GetLineColor(int nLine)
{
    return GetColor(FIRST_COLOR + nLine);
}

CString CTAIndAlligator::GetLineName(int nLine, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_FIRST_LINE + static_cast<UINT>(nLine));
}

int CTAIndAlligator::GetPlotStyle()
{
    return PLOT_STYLE;
}
