// The money flow index (id 2011): the share of rising typical-price flow
// over the last p0 bars.
#pragma once

#include "charts/indicators/families/VolumeOscillatorCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndMFI : public CTAIndStretch<CalcMFI> {
public:
    CTAIndMFI(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
