// Ease of movement (id 2010): the move of the bar's middle times its range
// over its volume, and its p0-bar average.
#pragma once

#include "charts/indicators/families/VolumeOscillatorCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndEMV : public CTAIndStretch<CalcEMV> {
public:
    CTAIndEMV(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
