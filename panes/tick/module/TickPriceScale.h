// The module tick chart's price range: it holds the day's trades, the
// reference price and the benchmarks drawn over the chart, snaps to round
// percentages of the reference and keeps to the limit prices; with its
// labels, their width and the split of the price panel at the reference.
#pragma once

#include "panes/tick/module/TickChartLayout.h"
#include "panes/tick/module/TickTimeMap.h"

class CPtrArray;
class CWnd;

#define TICK_PRICE_LABELS 10

class CTickPriceScale : public CTickChartAxisPart {
public:
    void Attach(CStockKey* pKey, CTickModeData* pSettings);

    BOOL UpdateRange(BOOL* pbChanged, CPtrArray* pBenchmarkKeys);
    // The same for the window's recalculation, which names itself; the
    // range does not depend on the window.
    BOOL Update(BOOL* pbChanged, CPtrArray* pBenchmarkKeys, CWnd* pWnd);
    BOOL GetScaleKind(int* pnMode, int* pnClass) const;
    BOOL fnIsDefaultYScaleType(int* pbDefault) const;
    BOOL CalcLabelWidth(CDC* pDC);
    BOOL CalcLabels(CDC* pDC, CWnd* pWnd);
    // Label mode 3 maps the whole panel at once; the others split it at the reference.
    BOOL GetLabelMode(int* pnLabelMode, int* pnScaleMode) const;
    BOOL SplitAtRef(int nRef, CRect rcPanel, CRect* pUpper, CRect* pLower, int* pnRefRow) const;
    BOOL GetScaleRects(
        CRect rcPanel, CRect* pUpper, CRect* pLower, int* pHigh, int* pLow, int* pRef, BOOL* pbSingle) const;
    void GetRange(int anRange[2]) const;
    int GetLabelWidth() const { return m_nLabelWidth; }
    void GetLabels(int anLabels[TICK_PRICE_LABELS]) const;

    // Field 6, else the first traded price; the no-value mark without either.
    static int GetRefPrice(CStockKey* pKey);
    void FormatScaledPrice(int nPrice, CString* pOut, BOOL bExtraDigit) const;
    // A price between two of the symbol's: one digit more when it tells more.
    void FormatPriceValue(double dPrice, CString* pOut) const;
    BOOL IsPercentLabel(BOOL* pbPercent) const;
    BOOL IsMultiColorLine() const;
    BOOL NextValidTick(int nArray, int nCount, int* pPos) const;

    // 1 stocks with both limits, 2 indices, 3 other stocks, 4 the rest.
    int GetSymbolClass() const;
    // 1 prices shown to four significant digits, 2 type 17, 0 the rest.
    int GetPriceKind() const;
    BOOL IsScaledPriceKind() const { return GetPriceKind() == 1; }

    BOOL CalcRange(int nClass, CPtrArray* pKeys);
    BOOL FitSymmetricRange(int nRef, int* pHigh, int* pLow) const;
    BOOL FitTickRange(int nRef, int* pHigh, int* pLow) const;

private:
    static BOOL GetTickRange(CStockKey* pKey, int* pHigh, int* pLow);
    // The price step at a price; a rule without one steps by a raw unit.
    int StepAt(int nPrice) const;
    BOOL FitLabelStep(int nSpan, int nSpread, int nRows, int* pStep, int* pCount) const;
    void RoundToFourDigits();

    int m_nHigh = 0;
    int m_nLow = 0;
    int m_nLabels[TICK_PRICE_LABELS] = {};
    int m_nLabelWidth = 0;
    CTickTimeMap m_timeMap;
    CTickChartLayout m_layout;
};
