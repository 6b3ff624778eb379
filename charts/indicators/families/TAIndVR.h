// The volume ratio (id 2005): up against down volume over the last p0 bars,
// unchanged volume counted half to each side.
#pragma once

#include "charts/indicators/families/VolumeOscillatorCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndVR : public CTAIndStretch<CalcVR> {
public:
    CTAIndVR(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
