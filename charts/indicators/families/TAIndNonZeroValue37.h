// The close of the symbol its name text names (id 37).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndNonZeroValue37 : public CTAIndicator {
public:
    CTAIndNonZeroValue37(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
