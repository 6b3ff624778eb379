/*
 * Computes one moving average and draws it over the price bars. Calc, CalcInstant and CalcRows all
 * run CalcMA into the shared m_values and differ only in the range of bars they pass, first bar
 * included and end excluded. Period, method and price kind come from the parameters, which also
 * decide how far back a value depends on earlier bars.
 */
#include "charts/indicators/families/TAIndMA.h"

#include "charts/indicators/families/OverlayCalc.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

namespace {

constexpr int MA_PLOT_STYLE = 1;
constexpr int MIN_PLOT_HEIGHT = 30;

BOOL IsMAID(UINT nID)
{
    return nID >= 3001 && nID <= 3006;
}

} // namespace

CTAIndMA::CTAIndMA(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndMA::Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth)
{
    if (pBars == NULL)
        return FALSE;
    return CalcMA(pBars, &m_values, m_info.m_arParam, nBars, 0, pBars->GetSize());
}

BOOL CTAIndMA::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                           int nRecordWidth)
{
    // Recomputes only the tail: with 100 bars stored, nChanged 0 covers bar 99 alone and nChanged
    // 3 covers bars 96 to 99. Requiring nChanged below the count keeps the first index from going
    // negative. If a check or CalcMA fails, the base version takes over.
    if (pBars != NULL && nChanged >= 0 && nChanged < m_nBarCount &&
        CalcMA(pBars, &m_values, m_info.m_arParam, nBars, m_nBarCount - nChanged - 1, m_nBarCount))
        return TRUE;
    return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

BOOL CTAIndMA::CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth)
{
    return pBars != NULL && CalcMA(pBars, &m_values, m_info.m_arParam, nBars, nFirst, nEnd);
}

int CTAIndMA::GetValueWindow()
{
    // The exponential average carries on from the first bar; a simple one's
    // running sum stays exact only over prices of whole quarters.
    const int nPeriod = GetParam(0);
    const int nKind = GetParam(2);
    switch (GetParam(1)) {
    // A period of 20 gives a window of 20, but price kinds 3 and 7 give 0 because their running
    // sum may carry rounding from earlier bars.
    case 0: return nKind == 3 || nKind == 7 ? 0 : nPeriod;
    case 2: return nPeriod;
    default: return 0;
    }
}

int CTAIndMA::GetMaxParam()
{
    // The exponential method asks for twice its period: 20 gives 40, while the other methods give
    // 20.
    return GetParam(1) == 1 ? 2 * GetParam(0) : GetParam(0);
}

void CTAIndMA::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL)
        return;
    // Without values in the visible range an empty scale is drawn, so this test must come before
    // the silent returns below.
    if (param.pBarData == NULL || !HasValues(param.nFirst, param.nLast)) {
        DrawEmptyScale(param.pDC, param.rcArea, param.pFont);
        return;
    }
    if (param.rcPlot.Height() < MIN_PLOT_HEIGHT || GetHistoryRecords(param.pBarData) == NULL)
        return;
    DrawOverlayLine(param, 0, GetLineColor(0));
}

CTAIndicator::ValueFloor CTAIndMA::GetValueFloor(int nLine)
{
    return FLOOR_NOT_NEGATIVE;
}

COLORREF CTAIndMA::GetLineColor(int nLine)
{
    // Ids 3001 to 3006 map to color entries 216 to 221; other ids share entry 21.
    return GetColor(IsMAID(GetID()) ? static_cast<int>(GetID()) - 2785 : 21);
}

CString CTAIndMA::GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief)
{
    if (!IsMAID(GetID()))
        return CString();
    CString strPrefix;
    switch (GetParam(1)) {
    case 0:
        strPrefix = CStrUtil::LoadResourceString(44090);
        break;
    case 1:
        strPrefix = CStrUtil::LoadResourceString(44091);
        break;
    case 2:
        strPrefix = CStrUtil::LoadResourceString(44092);
        break;
    default:
        break;
    }
    CString strName;
    strName.Format("%s%d", strPrefix.GetString(), GetParam(nLine));
    return strName;
}

int CTAIndMA::GetPlotStyle()
{
    return MA_PLOT_STYLE;
}
