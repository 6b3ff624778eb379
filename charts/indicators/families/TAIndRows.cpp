/*
 * Turns full and tick calculations into CalcRows calls over a range whose end is exclusive.
 */
#include "charts/indicators/families/TAIndRows.h"

CTAIndRows::CTAIndRows(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndRows::Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int, int nRecordWidth)
{
    return pBars != NULL && CalcRows(pKey, pBars, nBars, 0, pBars->GetSize(), nRecordWidth);
}

BOOL CTAIndRows::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                             int nRecordWidth)
{
    // With 500 bars and nChanged 1 the range is 498 up to 500, two rows. A count outside the
    // series or a failed CalcRows falls through to the base class.
    if (pBars != NULL && nChanged >= 0 && nChanged < m_nBarCount &&
        CalcRows(pKey, pBars, nBars, m_nBarCount - nChanged - 1, m_nBarCount, nRecordWidth))
        return TRUE;
    return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}
