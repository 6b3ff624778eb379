// The share of large-trade buying averaged exponentially over parameter-0 bars (id 107).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndShareEMA : public CTAIndicator {
public:
    CTAIndShareEMA(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
