/*
 * Computes the averages into m_values and labels each with its own parameter. CalcShareEMA
 * receives the whole parameter array, while title and line names start from one string.
 */
#include "charts/indicators/families/TAIndShareEMA.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"
#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_TITLE = 44189;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndShareEMA::CTAIndShareEMA(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndShareEMA::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return pBars != NULL && CalcShareEMA(pBars, &m_values, m_info.m_arParam);
}

int CTAIndShareEMA::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndShareEMA::GetLineName(int nLine, int, int, BOOL)
{
    return nLine >= 0 && nLine < 3 ? NameWithParam(IDS_TITLE, GetParam(nLine)) : CString();
}

int CTAIndShareEMA::GetPlotStyle()
{
    return PLOT_STYLE;
}
