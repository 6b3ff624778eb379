// Main brokers' buying and selling and their difference (id 45).
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndPairNet45 : public CTAIndicator {
public:
    CTAIndPairNet45(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
    void GetLineRange(int nFirst, int nLast, int nLine, double* pMax, double* pMin) override;
    BOOL SticksOnOwnScale() override;
};
