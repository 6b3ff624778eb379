// CReportQueryPage: a report page behind the query-server login whose
// report window, of class TWnd, fills the page: the window's own start,
// reset and focus, its id TWnd::kWindowID. A page of it names its module.
#pragma once

#include "trade/reports/ReportQueryLoginView.h"

template <typename TWnd>
class CReportQueryPage : public CReportQueryLoginView {
public:
    TWnd& GetReportWnd() { return m_wndReport; }
    void ResetReport() override { m_wndReport.Reset(); }

protected:
    CWnd& GetReportWindow() override { return m_wndReport; }
    CWnd& GetReportFocus() override { return m_wndReport.GetFocusTarget(); }
    BOOL CreateReportWnd(const CString& strClass) override
    {
        return m_wndReport.CreateEx(0, strClass, "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, TWnd::kWindowID);
    }
    void StartReport() override { m_wndReport.StartReport(); }

    TWnd m_wndReport;
};
