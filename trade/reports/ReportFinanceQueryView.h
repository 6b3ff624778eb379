// The page of the financing report (module 10): once logged in to the
// query server, the financing report window over the whole page.
#pragma once

#include "trade/reports/ReportFinanceQueryWnd.h"
#include "trade/reports/ReportQueryLoginView.h"

class CReportFinanceQueryView : public CReportQueryLoginView {
    DECLARE_DYNCREATE(CReportFinanceQueryView)
public:
    CReportFinanceQueryWnd& GetReportWnd() { return m_wndReport; }

protected:
    CWnd& GetReportWindow() override { return m_wndReport; }
    CAuthMatchReportCtrl& GetReportGrid() override { return m_wndReport.GetReport(); }
    BOOL CreateReportWnd(const CString& strClass) override;
    void ResetReport() override { m_wndReport.Reset(); }
    void StartReport() override { m_wndReport.StartReport(); }

private:
    CReportFinanceQueryWnd m_wndReport;
};
