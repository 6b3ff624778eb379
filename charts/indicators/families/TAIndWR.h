// Williams %R (id 1012) for three periods p0 to p2, on -100 to 0.
#pragma once

#include "charts/indicators/families/WindowRatioCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndWR : public CTAIndStretch<CalcWR> {
public:
    CTAIndWR(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
