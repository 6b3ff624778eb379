// The computation most price indicators share: rows computed by one call over
// a stretch of bars, run over every bar, over the changed bars of a tick (the
// whole series when that fails), and over the rows a window move asks for.
#pragma once

#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/families/PriceColumns.h"

class CTAIndRows : public CTAIndicator {
public:
    CTAIndRows(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
};

// Rows by one calculation function.
template <TAStretchFunction CALC>
class CTAIndStretch : public CTAIndRows {
public:
    CTAIndStretch(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndRows(info, pOwner) {}

    BOOL CalcRows(CStockKey*, CTABarSeries* pBars, int, int nFirst, int nEnd, int) override
    {
        return pBars != NULL && CALC(pBars, &m_values, m_info.m_arParam, nFirst, nEnd);
    }
};
