// An option's delta (id 203).
#pragma once

#include "charts/indicators/TAIndicator.h"

// Overrides the full calculation, the labels and the plot style, and leaves CalcInstant and
// GetMaxParam as CTAIndicator defines them.
class CTAIndDataSeries203 : public CTAIndicator {
public:
    CTAIndDataSeries203(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
