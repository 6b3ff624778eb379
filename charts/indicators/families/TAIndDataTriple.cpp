/*
 * Computes its lines in one CalcBarLines pass driven by TripleLines, and gives each line its own
 * name under a common title.
 */
#include "charts/indicators/families/TAIndDataTriple.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44138;
constexpr int PLOT_STYLE = 6;
// Looked up by line number, so the order here has to follow the order in which TripleLines
// produces its lines. The title id is separate.
constexpr UINT LINE_NAMES[] = {41156, 41157, 41158};
const TABarLinesShape SHAPE = LinesShape(TripleLines);

} // namespace

CTAIndDataTriple::CTAIndDataTriple(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataTriple::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataTriple::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataTriple::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndDataTriple::GetPlotStyle()
{
    return PLOT_STYLE;
}
