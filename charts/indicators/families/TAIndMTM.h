// Momentum (id 1010): the close less the close p0 bars back, and the p0-bar
// average of that momentum.
#pragma once

#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndMTM : public CTAIndStretch<CalcMTM> {
public:
    CTAIndMTM(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
