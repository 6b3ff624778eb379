// The symbol's share of the market's volume in percent (id 28).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndPercentValue28 : public CTAIndicator {
public:
    CTAIndPercentValue28(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
