// Williams' accumulation/distribution (id 1018), shifted to pass through 0 at
// a bar chosen from the visible window, in shown price units. Parameter 0,
// the anchor step, is fixed at 420. Every update is a whole calculation.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndWAD : public CTAIndicator {
public:
    CTAIndWAD(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
