// The page of the transaction report (module 13): once logged in to the
// query server, the transaction report window over the whole page. An
// address with an account shows the query account's transactions all the
// same: only the query login chooses the account.
#pragma once

#include "trade/reports/ReportQueryLoginView.h"
#include "trade/reports/ReportQueryTransWnd.h"

class CReportTransQuery : public CReportQueryLoginView {
    DECLARE_DYNCREATE(CReportTransQuery)
public:
    CReportQueryTransWnd& GetReportWnd() { return m_wndReport; }
    int GetReportModule() const override { return 13; }
    // The page of the account that logged out goes with it.
    void ResetReport() override { m_wndReport.Reset(); }

protected:
    CWnd& GetReportWindow() override { return m_wndReport; }
    CWnd& GetReportFocus() override { return m_wndReport; }
    BOOL CreateReportWnd(const CString& strClass) override;
    void StartReport() override { m_wndReport.StartReport(); }

private:
    CReportQueryTransWnd m_wndReport;
};
