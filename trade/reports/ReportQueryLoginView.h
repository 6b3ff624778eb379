// A report page behind the query-server login: the login panel, through
// which the user logs in with the trade account, and once logged in the
// page's report window over two tick windows (or the whole page while the
// main window hides them), fed with the quote, message and query-server
// notices. Font commands go on to the tick windows and the report window,
// refreshes and the page keys to the report window.
#pragma once

#include "trade/reports/QueryLoginPanel.h"
#include "trade/reports/ReportTickWnd.h"
#include "trade/reports/ReportViewBase.h"

class CReportQueryLoginView : public CReportViewBase {
    DECLARE_DYNAMIC(CReportQueryLoginView)
public:
    CQueryLoginPanel& GetLoginPanel() { return m_wndLogin; }
    CReportTickWnd& GetLeftTickWnd() { return m_wndTickL; }
    CReportTickWndR& GetRightTickWnd() { return m_wndTickR; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void ResetReport() override = 0;
    void RefreshReport() override;
    void ForwardCommand(UINT nID) override;

protected:
    // The report window, made hidden by CreateReportWnd.
    virtual CWnd& GetReportWindow() = 0;
    // What takes the focus in the report window.
    virtual CWnd& GetReportFocus() = 0;
    virtual BOOL CreateReportWnd(const CString& strClass) = 0;
    virtual void StartReport() = 0;
    BOOL IsReportShown();

    void RecalcLayout() override;
    void OnQueryLoginEnded() override;
    CQueryLoginPanel* GetLoginPanelWnd() override { return &m_wndLogin; }
    CTickPaneWnd* GetTickWnd(int nSide) override;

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
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    // The report while logged in to the query server, else the login panel.
    void ShowLoginOrReport();
    // The hub's notifications the report window follows, while it shows.
    LRESULT PassToReport(UINT nMsg, WPARAM wParam, LPARAM lParam);

    CQueryLoginPanel m_wndLogin;
    CReportTickWnd m_wndTickL;
    CReportTickWndR m_wndTickR;
    CRect m_rcFrame[2];
};
