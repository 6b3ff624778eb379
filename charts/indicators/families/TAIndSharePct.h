// The share of large-trade buying in percent and its parameter-0-bar average (id 105).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndSharePct : public CTAIndicator {
public:
    CTAIndSharePct(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
