// The CDP pivot levels of the main chart (id 3011): five levels from the
// previous bar's high, low and close.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndCDP : public CTAIndicator {
public:
    CTAIndCDP(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    BOOL CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth) override;
    int GetValueWindow() override;
    int GetMaxParam() override;
    void Draw(TA_DRAW_PARAM param) override;
    // A level of 0 or below is no price: not drawn.
    ValueFloor GetValueFloor(int nLine) override;
    COLORREF GetLineColor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetLineCount() override;
    int GetPlotStyle() override;
};
