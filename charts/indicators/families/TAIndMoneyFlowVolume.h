// The money-flow volume (id 2003): each bar's volume weighted by where its
// close lies in its range.
#pragma once

#include "charts/indicators/families/VolumeRatioCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndMoneyFlowVolume : public CTAIndStretch<CalcMoneyFlowVolume> {
public:
    CTAIndMoneyFlowVolume(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
