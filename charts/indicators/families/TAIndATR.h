// The average true range (id 1021): the simple average of p0 true ranges.
#pragma once

#include "charts/indicators/families/TrueRangeCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndATR : public CTAIndStretch<CalcATR> {
public:
    CTAIndATR(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    ValueFloor GetValueFloor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
