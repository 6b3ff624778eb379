/*
 * Computes its lines through CalcBarLines with the PairNetLines shape, and takes names and colours
 * by line number. The constructor also pins the parameter.
 */
#include "charts/indicators/families/TAIndPairNet22.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44150;
constexpr int PLOT_STYLE = 15;
constexpr UINT LINE_NAMES[] = {41163, 41164, 41152};
const TABarLinesShape SHAPE = LinesShape(PairNetLines);
constexpr int FIXED_PARAM = 420;

} // namespace

CTAIndPairNet22::CTAIndPairNet22(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Changes the indicator's own m_info, not the caller's const info. The base constructor has to
    // run first, because m_info belongs to it.
    SetFixedParam(m_info, FIXED_PARAM);
}

BOOL CTAIndPairNet22::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndPairNet22::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPairNet22::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndPairNet22::GetPlotStyle()
{
    return PLOT_STYLE;
}

COLORREF CTAIndPairNet22::GetLineColor(int nLine)
{
    // DataSeriesPairColor gives a colour index for the line, and GetColor turns that into the
    // COLORREF.
    return GetColor(DataSeriesPairColor(nLine));
}
