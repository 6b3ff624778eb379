// Top brokers' buy and sell shares and their mean, in percent (id 9).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndPairAverage : public CTAIndicator {
public:
    CTAIndPairAverage(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
