// AR (id 1005): buying against selling energy measured from the open, over
// a window of p0 bars.
#pragma once

#include "charts/indicators/families/WindowRatioCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndAR : public CTAIndStretch<CalcAR> {
public:
    CTAIndAR(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
