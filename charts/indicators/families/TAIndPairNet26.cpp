/*
 * Computes its lines by passing the PairNetLines shape to CalcBarLines, and resolves name and
 * colour from the line number. The constructor leaves the parameters as info delivers them.
 */
#include "charts/indicators/families/TAIndPairNet26.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44154;
constexpr int PLOT_STYLE = 15;
// Indexed by nLine, so a change to the line order of PairNetLines has to be repeated here.
constexpr UINT LINE_NAMES[] = {39257, 39258, 41152};
const TABarLinesShape SHAPE = LinesShape(PairNetLines);

} // namespace

CTAIndPairNet26::CTAIndPairNet26(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndPairNet26::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndPairNet26::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPairNet26::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndPairNet26::GetPlotStyle()
{
    return PLOT_STYLE;
}

COLORREF CTAIndPairNet26::GetLineColor(int nLine)
{
    return GetColor(DataSeriesPairColor(nLine));
}
