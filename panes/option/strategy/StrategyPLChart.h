// CStrategyPLChart: the payoff chart of the analysis panel's first tab. It
// draws the leg list's curves of one series over the price axis with value
// labels, grid, zero line and crosshair, and while the mouse is over the
// plot its popup reads out every shown curve at the price under the cursor.
#pragma once

#include "panes/option/strategy/StrategyPLTip.h"
#include "platform/mfc/Wnd.h"

class CDC;
class CStrategyCurve;
class CStrategyLegList;
class CStrategyPenDC;

#define STRATEGY_READOUT_TIMER 1
#define STRATEGY_READOUT_MS 55

class CStrategyPLChart : public CWnd {
public:
    CStrategyPLChart() = default;

    BOOL Create(CWnd* pParent);
    void SetModel(CStrategyLegList* pModel) { m_pModel = pModel; }
    CStrategyLegList* GetModel() const { return m_pModel; }
    void EnableTracking(BOOL bEnable) { m_bTracking = bEnable; }
    BOOL IsTracking() const { return m_bTracking; }
    void Destroy();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The chart as it paints, into any DC over the client rectangle.
    void Draw(CDC* pDC, const CRect& rcClient);

    // The price axis: the price step between labels for points of that
    // width, and the first label's price (a whole hundred) and its offset
    // from the plot's left.
    static int LabelStep(double dPointWidth, int nPriceStep, int nLabelWidth);
    static int FirstLabel(int nFirstPrice, double dPointWidth, int nPriceStep, int* pnOffset);

    // -1 before the first paint.
    int GetZeroY() const;
    // The larger magnitude of the series' minimum and maximum.
    double GetValueRange(int nSeries) const;
    double ValueFromY(int y, int nSeries) const;
    // Inside the plot; outside, the read-out ends.
    BOOL CheckInPlot(int x, int y);
    void ShowReadout();

    const CRect& GetPlotRect() const { return m_rcPlot; }
    CPoint GetMousePoint() const { return m_ptMouse; }
    BOOL IsReadoutRunning() const { return m_nTimer != 0; }
    CStrategyPLTip& GetTip() { return m_tip; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void DrawSeries(CDC* pDC, const CRect& rcClient, int nSeries);
    void DrawPriceAxis(CDC* pDC, const CRect& rcPlot, int nLabelWidth, int nLabelHeight);
    // Whether the leg filter shows the curve: -1 the strategy's, else a leg's index.
    BOOL IsShown(int nLeg) const;
    CStrategyCurve* ReferenceCurve() const;

    CStrategyLegList* m_pModel = nullptr;
    CStrategyPLTip m_tip;
    BOOL m_bTracking = TRUE;
    int m_nTimer = 0;
    CPoint m_ptMouse {-1, -1};
    CRect m_rcPlot;
};
