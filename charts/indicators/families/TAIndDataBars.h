// The data bars (id 2007): one value of the chart's data series a bar,
// drawn as bars coloured by the price move.
#pragma once

#include "charts/indicators/families/TAIndRows.h"
#include "charts/indicators/families/VolumeBarsCalc.h"

class CTAIndDataBars : public CTAIndStretch<CalcDataBars> {
public:
    CTAIndDataBars(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    void Draw(TA_DRAW_PARAM param) override;
    // A value of 0 is a value: only the empty value and negatives are not.
    ValueFloor GetValueFloor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
