// The charts of the term-rate pages: one term's rate symbol as the tick chart
// shows it, its rates, a fraction in the key's decimals, shown in percent
// (four decimals in texts, three on the axis), the change fields signed.
// With the reference rate outside the scale the axis is labelled evenly
// from the scale's low to its high. A click gives the pane the keys.
#pragma once

#include "panes/tick/TickChartModuleWnd.h"

#include <functional>

class CTickChartTermRateWnd : public CTickChartModuleWnd {
    DECLARE_DYNCREATE(CTickChartTermRateWnd)
public:
    // A raw value v as v x 100 / 10^decimals; "--" for a negative one or none.
    static CString RateText(CStockAttr* pAttr, int nValue, int nPrecision);
    // Quote field nField as a rate; nothing written without a key.
    static void FormatQuoteRate(int nField, CStockKey* pKey, CString* pText);
    // A tick field as a rate; the change fields 78 and 79 signed.
    static void FormatTickRate(CStockKey* pKey, int nSeries, int nIndex, int nField, CString* pText);
    // The labels from nLow by nStep, each kept when it lies more than a
    // label's height from the one kept before and from the top one; nHigh
    // last. At most nMost labels; how many were written.
    static int PlaceRateLabels(int nHigh, int nLow, int nStep, int nCount, int nLabelHeight,
        const std::function<int(int)>& yOf, int* pLabels, int nMost);

    void FormatPrice(CStockKey* pKey, double dPrice, CString* pText) override;
    void FormatLabelPrice(CStockAttr* pAttr, double dValue, CString& str) override;
    BOOL CalcPriceLabels(CDC* pDC) override;
    // The even labels of a reference outside the scale.
    virtual BOOL CalcRateLabels(CDC* pDC, CStockAttr* pAttr, int nScaleKind);
    void DrawPriceLabel(CDC* pDC, CStockKey* pKey, CFont* pFont, int nPrice, CRect rcLabels, int y,
        BOOL bPercent) override;
    // The deal's name, time, rate, change, ratio and volumes, then the cursor's value.
    int GetPriceInfoRows(int nTickIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorValue, double dValue,
        BOOL bPriceSubChart, int left, int top, int right, int bottom) override;
    BOOL FormatCursorValue(int nSubChart, CStockKey* pKey, double dValue, int nIndex, CString* pValueText,
        CString* pTimeText, BOOL bUnit) override;
    // A tool's anchor as the tick chart takes it, on a flat scale at the
    // deal's rate; in the indicator area only beside an indicator entry.
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    // A tool's summary of the deal at its point, the day's rates with it.
    void FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText) override;

protected:
    // The axis shows the change ratio when the settings ask for it.
    virtual BOOL UsesRatioLabels() const { return FALSE; }
    // The deal's minute and that minute's volume in the data window.
    virtual BOOL ShowsMinuteItems() const { return FALSE; }

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
