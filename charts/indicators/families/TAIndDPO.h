// The detrended price oscillator (id 1022): the close less the p0-bar
// average of p0 / 2 + 1 bars back.
#pragma once

#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndDPO : public CTAIndStretch<CalcDPO> {
public:
    CTAIndDPO(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
