/*
 * Fills m_values through the shared bar-line calculation, told what to compute by a shape built
 * from AbsNetLines. Title and line name come from the same resource.
 */
#include "charts/indicators/families/TAIndAbsNet.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44183;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(AbsNetLines);

} // namespace

CTAIndAbsNet::CTAIndAbsNet(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndAbsNet::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The shape alone selects the calculation; the key, the last bar and the record width are not
    // used.
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndAbsNet::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndAbsNet::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndAbsNet::GetPlotStyle()
{
    return PLOT_STYLE;
}
