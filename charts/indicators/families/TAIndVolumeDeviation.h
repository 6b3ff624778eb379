// The volume deviation (id 2017): the volume's distance in percent from
// its p0-bar average.
#pragma once

#include "charts/indicators/families/VolumeRatioCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndVolumeDeviation : public CTAIndStretch<CalcVolumeDeviation> {
public:
    CTAIndVolumeDeviation(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
