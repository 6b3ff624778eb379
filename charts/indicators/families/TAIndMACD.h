// Moving average convergence divergence (id 1004): DIF of the fast and slow
// averages p0 and p1, its signal average p2, and their difference as sticks
// on a scale that reaches below 0.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndMACD : public CTAIndicator {
public:
    CTAIndMACD(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    BOOL AllowNegativeScale(CStockAttr* pAttr) override;
    COLORREF GetLineColor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
