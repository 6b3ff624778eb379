/*
 * Produces its values through CalcBarLines from ExtraLines<2>, unlike the neighbouring indicators
 * that use index 0.
 */
#include "charts/indicators/families/TAIndDataValue3.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44131;
constexpr int PLOT_STYLE = 1;
// The index is what ties this class to its data; changing it switches the source while the title
// stays the same.
const TABarLinesShape SHAPE = ValueShape(ExtraLines<2>);

} // namespace

CTAIndDataValue3::CTAIndDataValue3(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataValue3::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndDataValue3::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataValue3::GetLineName(int, int, int, BOOL)
{
    // The title's string also names the line.
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataValue3::GetPlotStyle()
{
    return PLOT_STYLE;
}
