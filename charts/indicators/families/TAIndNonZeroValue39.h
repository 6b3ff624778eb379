// The figure of the entry of information list 10 its name text names (id 39).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndNonZeroValue39 : public CTAIndicator {
public:
    CTAIndNonZeroValue39(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
