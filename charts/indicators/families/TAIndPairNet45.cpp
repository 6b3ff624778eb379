/*
 * Computes three lines, in full or for a tick's changed bars, and takes part in scaling the chart.
 * GetLineRange widens the caller's limits with the values in view, reading the records that the
 * calculations left in m_values.
 */
#include "charts/indicators/families/TAIndPairNet45.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"

namespace {

constexpr UINT IDS_TITLE = 44223;
constexpr int PLOT_STYLE = 13;
constexpr UINT LINE_NAMES[] = {37143, 37144, 41154};

} // namespace

CTAIndPairNet45::CTAIndPairNet45(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndPairNet45::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return pBars != NULL && CalcPairNet45(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndPairNet45::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
    int nRecordWidth)
{
    return CalcChangedBars(CalcPairNet45Instant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndPairNet45::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndPairNet45::GetLineName(int nLine, int, int, BOOL)
{
    return DataSeriesLineName(LINE_NAMES, nLine);
}

int CTAIndPairNet45::GetPlotStyle()
{
    return PLOT_STYLE;
}

// pMax and pMin are read as well as written, so the caller must seed them; they are only ever
// widened. nLast is inclusive, but the loop also stops at the end of the values and of the bars.
void CTAIndPairNet45::GetLineRange(int nFirst, int nLast, int nLine, double* pMax, double* pMin)
{
    // Line 1 reaches the scale with its values mirrored below zero as well.
    for (int i = nFirst; i <= nLast && i < m_values.GetSize() && i < m_nBarCount; ++i) {
        const CTAValueRecordRef pRecord = GetRecord(i);
        if (pRecord == NULL)
            continue;
        const double v = pRecord->GetValue(static_cast<UINT>(nLine));
        // Invalid values are dropped before either comparison, so they cannot stretch the scale.
        if (!IsValidValue(v, nLine))
            continue;
        if (v >= *pMax)
            *pMax = v;
        const double dLow = nLine == 1 ? -v : v;
        if (dLow <= *pMin)
            *pMin = dLow;
    }
}

BOOL CTAIndPairNet45::SticksOnOwnScale()
{
    // The difference reads against the two lines it is made of.
    return TRUE;
}
