// The vertical horizontal filter (id 1027): the spread of p0 closes over the
// sum of their absolute changes.
#pragma once

#include "charts/indicators/families/SmoothedCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndVHF : public CTAIndStretch<CalcVHF> {
public:
    CTAIndVHF(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    ValueFloor GetValueFloor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
