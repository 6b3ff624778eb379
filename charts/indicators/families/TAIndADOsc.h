// The A/D oscillator (id 1017): where open and close lie in each bar's
// range, 0 to 100, from bar p0 - 1 on; p0 = 0 switches it off.
#pragma once

#include "charts/indicators/families/OscillatorCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndADOsc : public CTAIndStretch<CalcADOsc> {
public:
    CTAIndADOsc(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    ValueFloor GetValueFloor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
