// Kind 5 of the tick pane's sub-windows: the price-volume rows as a
// horizontal histogram, price up the side, volume along the bottom, one line
// a row from the plot's left edge to its volume, with price and volume
// scales and dotted grid lines. The rows holding the last price are
// highlighted; each line has its range and volume as a tool tip. A disabled
// flat scroll bar sits under the base's buttons.
#pragma once

#include "panes/tick/TickPVHWnd.h"

#define TICK_KIND_TICKPVHCHARTWND 5

class CTickPVHChartWnd : public CTickPVHWnd {
    DECLARE_DYNCREATE(CTickPVHChartWnd)
public:
    CTickPVHChartWnd();

    void LayoutControls() override;
    void UpdatePriceRange() override;
    void DrawRows(CDC* pDC, CRect rcPaint) override;
    UINT GetNoticeNameString() override;
    CRect GetContentRect(BOOL bLessScrollBar) override;

    // The shown rows' prices, one tick each way for a single price, held
    // within the limits in today's mode; FALSE without rows.
    BOOL GetPriceRange(CStockKey* pKey, long* pnHigh, long* pnLow);
    static int PriceToY(long nPrice, const CRect& rcPlot, long nHigh, long nLow);
    static int VolumeToX(double dVolume, const CRect& rcPlot, double dMax);
    // A round maximum above 1.2 times the largest volume.
    static double CalcVolumeScaleMax(double dVolume);
    // How many volume labels a plot nWidth wide holds for the maximum; 0 for none.
    int VolumeLabelCount(CDC* pDC, double dMax, int nWidth);
    CRect CalcPlotRect(CDC* pDC, const CRect& rcArea, double dMax);
    void DrawChart(CDC* pDC, CRect rcPaint);

    long GetScaleHigh() const { return m_nScaleHigh; }
    long GetScaleLow() const { return m_nScaleLow; }
    CToolTipCtrl* GetBarTips() { return &m_barTip; }
    // Where the last highlighted row's line ends; (-1, -1) without one.
    CPoint GetHighlightEnd() const { return m_ptHighlight; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    CString GetVolumeText(double dValue, double* pShown);
    CString GetRefPriceText(long* pnRef);
    int MaxPriceLabelWidth(CDC* pDC);
    void DrawPriceLabels(CDC* pDC, CRect rcLabels, CRect rcPlot);
    void DrawPriceLabel(CDC* pDC, long nPrice, long nRef, const CString& strText, const CRect& rcClip, int y,
        int nRight);
    void DrawVolumeLabels(CDC* pDC, CRect rcLabels, CRect rcPlot, double dMax, int n);
    void DrawRowLines(CDC* pDC, CRect rcPlot, double dMax);
    void DrawRowLine(CDC* pDC, int y, int x1, int x2, int nKind);
    CToolTipCtrl m_barTip;
    int m_nBarTips = 0;
    long m_nScaleHigh = -1;
    long m_nScaleLow = -1;
    CPoint m_ptHighlight = CPoint(-1, -1);
};
