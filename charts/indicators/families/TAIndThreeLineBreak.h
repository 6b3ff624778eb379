// The three-line break (id 1031): a new line on a close that extends the
// current line, a reversal on a close beyond the extreme of the last p0
// lines, and a flat mark on the other bars. A view without a new line shows
// "N/A".
#pragma once

#include "charts/indicators/families/TAIndTower.h"

class CTAIndThreeLineBreak : public CTAIndTower {
public:
    CTAIndThreeLineBreak(const CTAIndicatorInfo& info, CTAObj* pOwner);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    void CalcTitleRect(CStockAttr* pAttr, CDC* pDC, CModeData* pModeData, int nFrequency, int nLeft, int nTop,
                       int nRight, int nBottom, int nBar, int nDecimals, int nSymbolType, CRect* pUnion,
                       BOOL bShow) override;
    void CalcScale(CStockAttr* pAttr, double* pMax, double* pMin, double* pStep, CRect rc, int nLabelHeight,
                   int nDecimals, int nFrequency, BOOL bOddSteps) override;
    int GetDataItems(CStockAttr* pAttr, int nBar, int nDecimals, int nFrequency, TA_TITLE_ITEM** ppCursor,
                     BOOL bBrief) override;
    void Draw(TA_DRAW_PARAM param) override;
    void DrawEmptyScale(CDC* pDC, CRect rcArea, CFont* pFont) override;

    void GetStateText(int nBar, CString* pOut);
    // Whether a bar of nFirst to nLast starts a line; TRUE for nLast < nFirst.
    BOOL HasNewLine(int nFirst, int nLast);
};
