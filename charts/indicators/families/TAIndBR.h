// BR (id 1006): buying against selling energy measured from the previous
// close, over a window of p0 bars.
#pragma once

#include "charts/indicators/families/WindowRatioCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndBR : public CTAIndStretch<CalcBR> {
public:
    CTAIndBR(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
