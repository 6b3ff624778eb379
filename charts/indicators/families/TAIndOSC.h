// The oscillator (id 1009): the p0-bar average of the close less the p1-bar
// average, shown in the symbol's price units.
#pragma once

#include "charts/indicators/families/TAIndRows.h"

class CTAIndOSC : public CTAIndRows {
public:
    CTAIndOSC(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth) override;
    int GetValueWindow() override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};
