// The yearly Williams accumulation (id 1028): Williams' accumulation/
// distribution summed from the first bar of the year of the first visible bar.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndYearWAD : public CTAIndicator {
public:
    CTAIndYearWAD(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
