// Acceleration (id 1011): the change of the p0-bar momentum over p0 bars.
#pragma once

#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndAcceleration : public CTAIndStretch<CalcAcceleration> {
public:
    CTAIndAcceleration(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
