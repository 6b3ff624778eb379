// Kind 40 of the tick pane's sub-windows: the pre-market simulation board.
// Two tab buttons over two views of the simulated matches before the open,
// the list and the chart, one shown at a time; the choice is kept in the
// pane's settings. Symbols the simulation does not serve get a notice.
#pragma once

#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/tick/TickChildWnd.h"

#include <memory>

#define TICK_KIND_TICKPREMARKETSIMWND 40
#define PMS_TRADES_BUTTON_ID 1101
#define PMS_CHART_BUTTON_ID 1102
#define PMS_TRADES_VIEW_ID 7710
#define PMS_CHART_VIEW_ID 7711

class CTickPMSTSWnd;
class CTickPMSChartWnd;

class CTickPreMarketSimWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickPreMarketSimWnd)
public:
    CTickPreMarketSimWnd();
    ~CTickPreMarketSimWnd() override;

    void DrawContent(CDC* pDC) override;
    BOOL DrawNotice(CDC* pDC) override;
    BOOL DrawDelayNotice(CDC* pDC, CStockKey* pKey) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // Exchange 3, type 6 of a sub type other than 1, or type 9.
    BOOL IsSimulationSymbol();
    int GetViewMode() const { return m_nViewMode; }
    CTickPMSTSWnd* GetTradesView() const { return m_pTradesView.get(); }
    CTickPMSChartWnd* GetChartView() const { return m_pChartView.get(); }
    CMUTwoStateBtn* GetTradesButton() { return &m_btnTrades; }
    CMUTwoStateBtn* GetChartButton() { return &m_btnChart; }
    CRect GetViewRect() const { return m_rcView; }
    void LayoutChildren();
    void LoadButtonBitmaps();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTradesButton();
    afx_msg void OnChartButton();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void ChooseView(int nMode);
    // The buttons' checks and the views' visibility for the mode: the
    // selected view's button is the one released.
    void ApplyViewMode();
    void ShowControls();
    void HideControls();
    void InvalidateAll();
    void CalcTopStrip();
    void CalcButtonStrip();
    void CalcViewRect();

    std::unique_ptr<CTickPMSTSWnd> m_pTradesView;
    std::unique_ptr<CTickPMSChartWnd> m_pChartView;
    CMUTwoStateBtn m_btnChart;
    CMUTwoStateBtn m_btnTrades;
    int m_nViewMode = 1;
    CRect m_rcTopStrip;
    CRect m_rcButtonStrip;
    CRect m_rcView;
};
