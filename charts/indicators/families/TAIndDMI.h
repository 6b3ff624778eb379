// Directional movement (id 1013): +DI, -DI and ADX over the smoothing period
// p0. Parameter 1 is fixed at 270 and read by nothing.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndDMI : public CTAIndicator {
public:
    CTAIndDMI(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
