/*
 * Plots one value per bar through CalcBarLines and names the line after the symbol held in the
 * indicator's name text.
 */
#include "charts/indicators/families/TAIndNonZeroValue37.h"

#include "base/SymbolInput.h"
#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44165;
constexpr int PLOT_STYLE = 1;
// One constant shape serves all instances, as it holds nothing specific to an indicator.
const TABarLinesShape SHAPE = ValueShape(NonZeroLines<0>);

} // namespace

CTAIndNonZeroValue37::CTAIndNonZeroValue37(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndNonZeroValue37::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndNonZeroValue37::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndNonZeroValue37::GetLineName(int, int, int, BOOL)
{
    // The name text is a symbol, a comma and a number.
    const int nComma = m_info.m_strName.Find(',');
    // "ABC,5" has its comma at index 3 and gives "ABC". Text without a comma gives an empty
    // symbol, not the whole text.
    const CString strSymbol = nComma >= 0 ? m_info.m_strName.Left(nComma) : CString();
    return GetSymbolDisplayName(strSymbol, "", TRUE);
}

int CTAIndNonZeroValue37::GetPlotStyle()
{
    return PLOT_STYLE;
}
