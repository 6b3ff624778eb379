// Inner and outer trades and their difference (id 16).
#pragma once

#include "charts/indicators/TAIndicator.h"

// Pairs a full calculation with a separate one for ticks, so a change to the meaning of a line has
// to be made in both. Title, names and style are overridden alongside.
class CTAIndPairSpread16 : public CTAIndicator {
public:
    CTAIndPairSpread16(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
