// The tower chart (id 1020): each bar a box from the close before to its
// close, coloured by a state that turns when the close breaks out of the
// closes of the last p0 bars. The title and data window show the state as a
// text, the scale steps in the symbol's price ticks.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndTower : public CTAIndicator {
public:
    CTAIndTower(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    void CalcScale(CStockAttr* pAttr, double* pMax, double* pMin, double* pStep, CRect rc, int nLabelHeight,
                   int nDecimals, int nFrequency, BOOL bOddSteps) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetDataItems(CStockAttr* pAttr, int nBar, int nDecimals, int nFrequency, TA_TITLE_ITEM** ppCursor,
                     BOOL bBrief) override;
    int GetMaxParam() override;
    void Draw(TA_DRAW_PARAM param) override;
    // By the state of bar nLine: the rise, fall or no-state colour.
    COLORREF GetLineColor(int nLine) override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;
    void CalcTitleRect(CStockAttr* pAttr, CDC* pDC, CModeData* pModeData, int nFrequency, int nLeft, int nTop,
                       int nRight, int nBottom, int nBar, int nDecimals, int nSymbolType, CRect* pUnion,
                       BOOL bShow) override;
    void DrawTitle(CDC* pDC, CStockAttr* pAttr, CModeData* pModeData, int nFrequency, int nLeft, int nTop,
                   int nRight, int nBottom, int nBar, int nDecimals, int nSymbolType) override;

    // The state text of bar nBar; *pOut unchanged outside the records.
    void GetStateText(int nBar, CString* pOut);
    // dValue in shown units, cut to nDecimals digits after the point.
    static void FormatTowerScaleLabel(CStockAttr* pAttr, CString* pOut, double dValue, int nDecimals);

protected:
    CTAIndTower(const CTAIndicatorInfo& info, CTAObj* pOwner, UINT nNameID);

    // The title and data-window entry with strState as its value.
    void LayoutTitle(CStockAttr* pAttr, int nLeft, int nTop, int nRight, int nBottom, int nBar, CRect* pUnion,
                     BOOL bShow, const CString& strState);
    int WriteDataItem(CStockAttr* pAttr, int nBar, TA_TITLE_ITEM** ppCursor, BOOL bBrief, const CString& strState);
    // The scale stepped in price ticks; bUnitWhenFlat: a flat range or an
    // area lower than a label gives the range 1 to -1 and no labels.
    void CalcTickScale(CStockAttr* pAttr, double* pMax, double* pMin, CRect rc, int nLabelHeight,
                       BOOL bUnitWhenFlat);
    // The boxes between lines 0 and 1 of the visible bars; bLift: the plot's
    // bottom one pixel up; bFlatAtZero: every box a line at 0.
    void DrawBoxes(const TA_DRAW_PARAM& param, BOOL bLift, BOOL bFlatAtZero);

private:
    UINT m_nNameID;
};
