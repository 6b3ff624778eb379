// The psychological line (id 1015): the share of rising closes over windows
// of p0 and p1 bars.
#pragma once

#include "charts/indicators/families/OscillatorCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndPSY : public CTAIndStretch<CalcPSY> {
public:
    CTAIndPSY(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
