// Large-trade buying and selling and their difference (id 22).
#pragma once

#include "charts/indicators/TAIndicator.h"

// Overrides the full calculation but not CalcInstant, so a tick takes the inherited path.
// GetLineColor is overridden as well, which lets the lines be coloured by number.
class CTAIndPairNet22 : public CTAIndicator {
public:
    CTAIndPairNet22(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
    COLORREF GetLineColor(int nLine) override;
};
