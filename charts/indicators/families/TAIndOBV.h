// On-balance volume (id 2002): the volume added on rising closes and taken
// off on falling ones, shifted to pass through 0 at an anchor bar that
// moves with the visible window in steps of parameter 0 (fixed at 300).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndOBV : public CTAIndicator {
public:
    CTAIndOBV(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
