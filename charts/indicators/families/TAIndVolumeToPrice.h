// Volume to price (id 2006): the volume over the close, from bar p0 - 1 on.
#pragma once

#include "charts/indicators/families/VolumeRatioCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndVolumeToPrice : public CTAIndStretch<CalcVolumeToPrice> {
public:
    CTAIndVolumeToPrice(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
