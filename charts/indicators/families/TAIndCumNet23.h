// The large-trade net summed from the first bar of the year (id 23).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndCumNet23 : public CTAIndicator {
public:
    CTAIndCumNet23(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
    int GetMaxParam() override;
};
