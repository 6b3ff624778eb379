// The stochastic oscillator: K and D (id 1002), or the raw stochastic value
// and K (id 1003), over p0 bars on 0 to 100.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndKD : public CTAIndicator {
public:
    CTAIndKD(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;

protected:
    // The calculation the id names; NULL for an id of neither form.
    virtual TACalcFunction GetCalcFunction();
};
