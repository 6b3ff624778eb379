// The page of the futures and options open-interest report (module 12):
// once logged in to the query server, the open-interest report window over
// the whole page. "-" and command 6204 move it to its next page.
#pragma once

#include "trade/reports/ReportFXOPTOIWnd.h"
#include "trade/reports/ReportQueryLoginView.h"

class CReportFXOPTOI : public CReportQueryLoginView {
    DECLARE_DYNCREATE(CReportFXOPTOI)
public:
    CReportFXOPTOIWnd& GetReportWnd() { return m_wndReport; }
    int GetReportModule() const override { return 12; }
    void SwitchReportLayout() override;
    void ResetReport() override { m_wndReport.Reset(); }

protected:
    CWnd& GetReportWindow() override { return m_wndReport; }
    CWnd& GetReportFocus() override { return m_wndReport.GetReport(); }
    BOOL CreateReportWnd(const CString& strClass) override;
    void StartReport() override { m_wndReport.StartReport(); }

    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CReportFXOPTOIWnd m_wndReport;
};
