// The rate of change (id 1025) over p0 bars, and its exponential average
// over p1 bars.
#pragma once

#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndROC : public CTAIndStretch<CalcROC> {
public:
    CTAIndROC(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
