// The first value of its series: the price-earnings ratio (id 34).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndFirstValue : public CTAIndicator {
public:
    CTAIndFirstValue(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
