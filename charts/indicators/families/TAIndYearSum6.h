// Trusts' net buying summed from the first bar of the year (an index), or their holding (id 6).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndYearSum6 : public CTAIndicator {
public:
    CTAIndYearSum6(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
    int GetMaxParam() override;
};
