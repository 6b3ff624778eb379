// The module pane of the money market's deal list: the detail strip, whose
// page chooses the list's filter, above the list. The strip's filter text
// goes to the list, and the strip is told the trading date every three
// seconds and after every paint.
#pragma once

#include "html/RUVChequeRateDetailHtmlWnd.h"
#include "panes/tick/TickChartPaneModuleWnd.h"

#define TICKPANETS_DETAIL_ID 1000
#define TICKPANETS_DATE_TIMER 1001

class CTickPaneTSModuleWnd : public CTickChartPaneModuleWnd {
    DECLARE_DYNCREATE(CTickPaneTSModuleWnd)
public:
    void InitialUpdate() override;
    void DrawLayout(CDC* pDC, int nLayout) override;
    int Print(CDC* pDC, int nScale) override;

    RUVChequeRateDetailHtmlWnd& GetDetailWnd() { return m_DetailWnd; }
    // The band the strip takes: 12 and its rows of the larger of 12 and the line height.
    static int DetailBandHeight(int nRows, int nLineHeight);
    void PushTradeDate();

protected:
    int GetLineHeight();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnDetailColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDetailFontSize(UINT nID);
    DECLARE_MESSAGE_MAP()

    RUVChequeRateDetailHtmlWnd m_DetailWnd;
};
