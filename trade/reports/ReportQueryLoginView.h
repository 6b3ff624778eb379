// A report page behind the query-server login: the login panel, through
// which the user logs in with the trade account, and once logged in the
// page's report window over the whole page, fed with the quote, message
// and query-server notices. Font commands, refreshes and the page keys go
// on to the report window.
#pragma once

#include "trade/reports/QueryLoginPanel.h"
#include "trade/reports/ReportViewBase.h"

class CReportQueryLoginView : public CReportViewBase {
    DECLARE_DYNAMIC(CReportQueryLoginView)
public:
    CQueryLoginPanel& GetLoginPanel() { return m_wndLogin; }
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

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnQueryNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryLogin(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMessageData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgQueryReady(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    void ShowLoginOrReport();

    CQueryLoginPanel m_wndLogin;
};
