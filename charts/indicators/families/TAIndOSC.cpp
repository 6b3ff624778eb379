/*
 * Computes a stretch of rows with CalcOSC and then scales it by the symbol's decimals. CTAIndRows
 * picks the stretch, the whole series or the changed tail, and calls CalcRows for it.
 */
#include "charts/indicators/families/TAIndOSC.h"

#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/PriceColumns.h"
#include "charts/indicators/families/PriceLineNames.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT IDS_TITLE = 44109;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndOSC::CTAIndOSC(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndRows(info, pOwner) {}

BOOL CTAIndOSC::CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int)
{
    if (pBars == NULL || !CalcOSC(pBars, &m_values, m_info.m_arParam, nBars, nFirst, nEnd))
        return FALSE;
    // With 2 decimals the divisor is 100, so 250 becomes 2.5; without a key the rows stay
    // unscaled. Rows outside the stretch must not be divided again.
    if (pKey != NULL)
        DivideFirstLine(&m_values, nFirst, nEnd, std::pow(10.0, pKey->GetDecimalPt()));
    return TRUE;
}

int CTAIndOSC::GetValueWindow()
{
    return std::max(GetParam(0), GetParam(1));
}

int CTAIndOSC::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndOSC::GetLineName(int, int, int, BOOL)
{
    return NumbersWithName(GetParam(0), GetParam(1), IDS_TITLE);
}

int CTAIndOSC::GetPlotStyle()
{
    return PLOT_STYLE;
}
