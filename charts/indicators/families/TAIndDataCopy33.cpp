/*
 * Runs CalcDataCopy33 for a full pass and lets CalcChangedBars apply CalcDataCopy33Instant when
 * bars change; the labels come from a single string id.
 */
#include "charts/indicators/families/TAIndDataCopy33.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44161;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndDataCopy33::CTAIndDataCopy33(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndDataCopy33::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // The NULL test must stay on the left: it returns FALSE without entering the calculator or
    // touching m_values.
    return pBars != NULL && CalcDataCopy33(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndDataCopy33::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    // Keep this calculator in step with the full one, or a bar's value would depend on which path
    // computed it.
    return CalcChangedBars(CalcDataCopy33Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndDataCopy33::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDataCopy33::GetLineName(int, int, int, BOOL)
{
    return DataSeriesLineName(IDS_TITLE);
}

int CTAIndDataCopy33::GetPlotStyle()
{
    return PLOT_STYLE;
}
