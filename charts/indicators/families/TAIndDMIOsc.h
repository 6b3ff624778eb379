// The DMI oscillator (id 1014): +DI less -DI over the smoothing period p0,
// skipping undated bars. Parameter 2 is fixed at 270, which only raises the
// bars loaded before the first visible one.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndDMIOsc : public CTAIndicator {
public:
    CTAIndDMIOsc(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
