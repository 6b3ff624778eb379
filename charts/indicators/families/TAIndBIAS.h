// BIAS: id 1007 the close's deviation from its averages over p0, p1 and p2
// bars; id 1008 the deviation over p0 bars less that over p1 bars.
#pragma once

#include "charts/indicators/families/TAIndRows.h"

class CTAIndBIAS : public CTAIndRows {
public:
    CTAIndBIAS(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth) override;
    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
