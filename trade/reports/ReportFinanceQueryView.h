// The page of the financing report (module 10): once logged in to the
// query server, the financing report window over the whole page.
#pragma once

#include "trade/reports/ReportFinanceQueryWnd.h"
#include "trade/reports/ReportQueryLoginView.h"

class CReportFinanceQueryView : public CReportQueryLoginView {
    DECLARE_DYNCREATE(CReportFinanceQueryView)
public:
    CReportFinanceQueryWnd& GetReportWnd() { return m_wndReport; }
    int GetReportModule() const override { return 10; }
    void SwitchReportLayout() override { m_wndReport.SwitchLayout(); }
    void ResetReport() override { m_wndReport.Reset(); }

protected:
    CWnd& GetReportWindow() override { return m_wndReport; }
    CWnd& GetReportFocus() override { return m_wndReport.GetReport(); }
    BOOL CreateReportWnd(const CString& strClass) override;
    void StartReport() override { m_wndReport.StartReport(); }

private:
    CReportFinanceQueryWnd m_wndReport;
};
