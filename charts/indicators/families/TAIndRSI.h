// The relative strength index (id 1001): two indexes of periods p0 and p1
// on 0 to 100.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndRSI : public CTAIndicator {
public:
    CTAIndRSI(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    // Only 0 to 100 is an index.
    ValueFloor GetValueFloor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
