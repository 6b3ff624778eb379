// Large-trade buying over selling, each summed over parameter-0 bars (id 24).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndSumRatio : public CTAIndicator {
public:
    CTAIndSumRatio(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
