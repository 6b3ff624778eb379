// The price ratio (id 1024): the close in percent of the close p0 bars back.
#pragma once

#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/TAIndRows.h"

class CTAIndPriceRatio : public CTAIndStretch<CalcPriceRatio> {
public:
    CTAIndPriceRatio(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
