// The MA channel of the main chart (id 3008): parameters period, upper and
// lower step in percent, and the number of bands on each side.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndMAChannel : public CTAIndicator {
public:
    CTAIndMAChannel(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    BOOL CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth) override;
    int GetValueWindow() override;
    int GetMaxParam() override;
    void Draw(TA_DRAW_PARAM param) override;
    // A band of 0 or below is no price: not drawn.
    ValueFloor GetValueFloor(int nLine) override;
    COLORREF GetLineColor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetLineCount() override;
    int GetPlotStyle() override;
};
