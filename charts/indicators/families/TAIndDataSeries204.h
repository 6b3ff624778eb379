// An option's gamma (id 204).
#pragma once

#include "charts/indicators/TAIndicator.h"

// Adds a full calculation, labels and a plot style to CTAIndicator; changed bars have no override
// of their own here.
class CTAIndDataSeries204 : public CTAIndicator {
public:
    CTAIndDataSeries204(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
