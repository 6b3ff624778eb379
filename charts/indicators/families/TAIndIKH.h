// The Ichimoku lines of the main chart (id 3012): conversion, base and
// lagging lines and the two leading spans, of periods p0, p1 and p2.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndIKH : public CTAIndicator {
public:
    CTAIndIKH(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    int GetMaxParam() override;
    void Draw(TA_DRAW_PARAM param) override;
    // A level of 0 or below is no price: not drawn.
    ValueFloor GetValueFloor(int nLine) override;
    COLORREF GetLineColor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetLineCount() override;
    int GetPlotStyle() override;
};
