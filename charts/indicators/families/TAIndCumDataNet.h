// The cumulative net of the chart's data series (id 2008): extra 0 less
// extra 1 of each bar, summed from bar 0.
#pragma once

#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndCumDataNet : public CTAIndStretch<CalcCumDataNet> {
public:
    CTAIndCumDataNet(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
