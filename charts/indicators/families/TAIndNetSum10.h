// Large-trade buying less selling over ten bars, blanked for parameter-0 bars (id 25).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndNetSum10 : public CTAIndicator {
public:
    CTAIndNetSum10(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
