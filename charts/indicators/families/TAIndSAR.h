// The parabolic SAR of the main chart (id 3010): a stop level that follows
// the trend, drawn as a plus mark a bar. Parameters: the first factor and its
// step in hundredths, the largest factor in tenths.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndSAR : public CTAIndicator {
public:
    CTAIndSAR(const CTAIndicatorInfo& info, CTAObj* pOwner);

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

    // A plus mark three pixels each way at each visible bar's SAR, on the
    // chart's price scale.
    void DrawSARMarks(const TA_DRAW_PARAM& param);
};
