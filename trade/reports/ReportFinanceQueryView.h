// The page of the financing report (module 10): the query-server login
// panel, through which the user logs in with the trade account, and once
// logged in the financing report window over the whole page.
#pragma once

#include "trade/reports/QueryLoginPanel.h"
#include "trade/reports/ReportFinanceQueryWnd.h"
#include "trade/reports/ReportViewBase.h"

class CReportFinanceQueryView : public CReportViewBase {
    DECLARE_DYNCREATE(CReportFinanceQueryView)
public:
    CQueryLoginPanel& GetLoginPanel() { return m_wndLogin; }
    CReportFinanceQueryWnd& GetReportWnd() { return m_wndReport; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The message of a query-server state that is no complete answer;
    // nothing for states without one. nKind is the query's, 0 for tables.
    void ShowQueryError(int nKind, int nStatus);
    // The message ShowQueryError shows for nStatus, 0 for none.
    static UINT QueryErrorMessage(int nStatus);

protected:
    void RecalcLayout() override;
    void OnQueryLoginEnded() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnQueryNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryLogin(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMessageData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgQueryReady(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void ShowLoginOrReport();

    CQueryLoginPanel m_wndLogin;
    CReportFinanceQueryWnd m_wndReport;
};
