// The volume sub-chart (id 2001): each bar's volume as a bar coloured by the
// price move, and two simple averages of the volume as lines. Parameters
// after construction: 1, then the creation record's two periods; a period
// of 0 leaves its line out.
#pragma once

#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/families/VolumeBarsCalc.h"

class CTAIndVolume : public CTAIndicator {
public:
    CTAIndVolume(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    // The base's entries of the lines whose period is not 0.
    int GetDataItems(CStockAttr* pAttr, int nBar, int nDecimals, int nFrequency, TA_TITLE_ITEM** ppCursor,
                     BOOL bBrief) override;
    void Draw(TA_DRAW_PARAM param) override;
    // A volume of 0 is a value: only the empty value and negatives are not.
    ValueFloor GetValueFloor(int nLine) override;
    COLORREF GetLineColor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
};

