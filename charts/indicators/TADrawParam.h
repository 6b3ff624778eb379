// The drawing arguments that the chart passes to an indicator's Draw.
#pragma once

#include "platform/mfc.h"

class CStockAttr;
class CTADataSeries;
class CTAObj;

struct TA_DRAW_PARAM {
    CDC* pDC;
    CStockAttr* pAttr;
    // The chart's bar data, aligned with the bar series; NULL without any.
    CTADataSeries* pBarData;
    // The data the indicator was computed from; NULL without any.
    CTADataSeries* pOwnData;
    CRect rcPlot;
    CRect rcArea;
    CRect rcScale;
    CRect rcClip;
    int nFirst;
    int nLast;
    // The main chart's price scale; a sub-chart passes -1.0 and 100000000.0.
    double dPriceMax;
    double dPriceMin;
    int nBarWidth;
    CFont* pFont;
    CTAObj* pOwner;
    BOOL bGrid;
    int nPenWidth;
};
