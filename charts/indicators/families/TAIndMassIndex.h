// The mass index (id 1023): the sum of p1 ratios of two exponential
// averages over p0 bars of the bar's range.
#pragma once

#include "charts/indicators/families/SmoothedCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndMassIndex : public CTAIndStretch<CalcMassIndex> {
public:
    CTAIndMassIndex(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
