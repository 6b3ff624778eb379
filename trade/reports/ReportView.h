// The page of the stock match report (module 8): the query-server login
// panel, through which the user logs in with the trade account before the
// report shows.
#pragma once

#include "trade/reports/QueryLoginPanel.h"
#include "trade/reports/ReportViewBase.h"

class CReportView : public CReportViewBase {
    DECLARE_DYNCREATE(CReportView)
public:
    CQueryLoginPanel& GetLoginPanel() { return m_wndLogin; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnQueryNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryLogin(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CQueryLoginPanel m_wndLogin;
};
