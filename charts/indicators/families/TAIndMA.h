// The six moving-average lines of the main chart (ids 3001 to 3006):
// parameters period, method (0 simple, 1 exponential, 2 weighted) and price kind.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndMA : public CTAIndicator {
public:
    CTAIndMA(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    BOOL CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth) override;
    int GetValueWindow() override;
    int GetMaxParam() override;
    void Draw(TA_DRAW_PARAM param) override;
    // An average of 0 is a value: only the empty value and negatives are not.
    ValueFloor GetValueFloor(int nLine) override;
    COLORREF GetLineColor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
