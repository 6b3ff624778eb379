#include "charts/indicators/families/TAIndSharePct.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"
#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_TITLE = 44187;
constexpr int PLOT_STYLE = 2;
constexpr UINT IDS_AVERAGE = 44217;

} // namespace

CTAIndSharePct::CTAIndSharePct(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndSharePct::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcShareAverage(pBars, nBars, &m_values, GetParam(0));
}

int CTAIndSharePct::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndSharePct::GetLineName(int nLine, int, int, BOOL)
{
    if (nLine == 0)
        return CStrUtil::LoadResourceString(IDS_TITLE);
    return nLine == 1 ? NameWithParam(IDS_AVERAGE, GetParam(0)) : CString();
}

int CTAIndSharePct::GetPlotStyle()
{
    return PLOT_STYLE;
}
