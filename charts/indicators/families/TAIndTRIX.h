// TRIX (id 1026): the percent change of the triple exponential average of
// the close, for periods p0 and p1.
#pragma once

#include "charts/indicators/families/SmoothedCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndTRIX : public CTAIndStretch<CalcTRIX> {
public:
    CTAIndTRIX(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
