// The Alligator of the main chart (id 3007): the jaw, teeth and lips,
// smoothed medians of fixed periods shifted forward.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndAlligator : public CTAIndicator {
public:
    CTAIndAlligator(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetMaxParam() override;
    void Draw(TA_DRAW_PARAM param) override;
    // A level of 0 or below is no price: not drawn.
    ValueFloor GetValueFloor(int nLine) override;
    COLORREF GetLineColor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
