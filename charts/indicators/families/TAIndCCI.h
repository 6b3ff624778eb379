// The commodity channel index (id 1016) of the typical price for three
// periods p0 to p2.
#pragma once

#include "charts/indicators/families/OscillatorCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndCCI : public CTAIndStretch<CalcCCI> {
public:
    CTAIndCCI(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
