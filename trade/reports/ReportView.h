// The page of the stock match report (module 8): the query-server login
// panel, through which the user logs in with the trade account, and once
// logged in the match report window over two tick windows.
#pragma once

#include "trade/reports/QueryLoginPanel.h"
#include "trade/reports/ReportMatchWnd.h"
#include "trade/reports/ReportTickWnd.h"
#include "trade/reports/ReportViewBase.h"

class CReportView : public CReportViewBase {
    DECLARE_DYNCREATE(CReportView)
public:
    CQueryLoginPanel& GetLoginPanel() { return m_wndLogin; }
    CReportMatchWnd& GetReportWnd() { return m_wndReport; }
    CReportTickWnd& GetLeftTickWnd() { return m_wndTickL; }
    CReportTickWndR& GetRightTickWnd() { return m_wndTickR; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    int GetReportModule() const override { return 8; }
    void SwitchReportLayout() override;
    void ResetReport() override;
    void RefreshReport() override;
    void ForwardCommand(UINT nID) override;

protected:
    void RecalcLayout() override;
    void OnQueryLoginEnded() override;
    CTickPaneWnd* GetTickWnd(int nSide) override;
    CQueryLoginPanel* GetLoginPanelWnd() override { return &m_wndLogin; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnPaint();
    afx_msg LRESULT OnTickClicked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryLogin(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMessageData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgQueryReady(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The report while logged in to the query server, else the login panel.
    void ShowLoginOrReport();
    // The hub's notifications the report window follows, while it shows.
    LRESULT PassToReport(UINT nMsg, WPARAM wParam, LPARAM lParam);

    CQueryLoginPanel m_wndLogin;
    CReportMatchWnd m_wndReport;
    CReportTickWnd m_wndTickL;
    CReportTickWndR m_wndTickR;
    CRect m_rcFrame[2];
};
