// The volume rate of change (id 2016): the volume's change in percent
// against p0 bars before.
#pragma once

#include "charts/indicators/families/VolumeRatioCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndVROC : public CTAIndStretch<CalcVROC> {
public:
    CTAIndVROC(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
