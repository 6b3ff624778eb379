/*
 * Calculates through the shared bar-line routine with a shape built from CrossRatioLines, after
 * the constructor has set a fixed parameter.
 */
#include "charts/indicators/families/TAIndCrossRatio.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44185;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = LinesShape(CrossRatioLines);
constexpr int FIXED_PARAM = 1;

} // namespace

CTAIndCrossRatio::CTAIndCrossRatio(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Must follow the base constructor, since m_info belongs to the base and is filled there.
    SetFixedParam(m_info, FIXED_PARAM);
}

BOOL CTAIndCrossRatio::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // SHAPE carries the choice of calculation; no parameter is passed along.
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndCrossRatio::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndCrossRatio::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndCrossRatio::GetPlotStyle()
{
    return PLOT_STYLE;
}
