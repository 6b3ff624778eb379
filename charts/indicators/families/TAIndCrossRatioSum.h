// The cross ratio of foreign and trust buying and selling over parameter-0 bars (id 106).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndCrossRatioSum : public CTAIndicator {
public:
    CTAIndCrossRatioSum(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
