/*
 * Computes its lines from the PairNetAfterFirstLines shape through CalcBarLines, which writes to
 * m_values. Names are looked up per line.
 */
#include "charts/indicators/families/TAIndPairNet27.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44155;
constexpr int PLOT_STYLE = 13;
// The position in the list is the line number, so entries cannot be reordered without mislabelling
// the lines.
constexpr UINT LINE_NAMES[] = {40018, 40020, 41152};
const TABarLinesShape SHAPE = LinesShape(PairNetAfterFirstLines);

} // namespace

CTAIndPairNet27::CTAIndPairNet27(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndPairNet27::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndPairNet27::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPairNet27::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndPairNet27::GetPlotStyle()
{
    return PLOT_STYLE;
}
