// The high-to-true-range ratio (id 1019): how far the high rose above the
// previous close, in percent of the true range, from bar p0 - 1 on.
#pragma once

#include "charts/indicators/families/OscillatorCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndHighToTrueRange : public CTAIndStretch<CalcHighToTrueRange> {
public:
    CTAIndHighToTrueRange(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
