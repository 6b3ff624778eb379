// The stochastic oscillator with its J line (id 1030): K, D and J over p0
// bars; p1 picks J = 3K - 2D (1) or 3D - 2K (2).
#pragma once

#include "charts/indicators/families/TAIndKD.h"

class CTAIndKDJ : public CTAIndKD {
public:
    CTAIndKDJ(const CTAIndicatorInfo& info, CTAObj* pOwner);

    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;

protected:
    TACalcFunction GetCalcFunction() override;
};
