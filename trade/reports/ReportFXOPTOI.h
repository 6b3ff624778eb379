// The page of the futures and options open-interest report (module 12):
// once logged in to the query server, the open-interest report window over
// the whole page. "-" and command 6204 move it to its next page; the page
// keys and the wheel scroll its rows.
#pragma once

#include "trade/reports/ReportFXOPTOIWnd.h"
#include "trade/reports/ReportQueryLoginView.h"

class CReportFXOPTOI : public CReportQueryLoginView {
    DECLARE_DYNCREATE(CReportFXOPTOI)
public:
    static const UINT kNextKindCommand = 6204;

    CReportFXOPTOIWnd& GetReportWnd() { return m_wndReport; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    CWnd& GetReportWindow() override { return m_wndReport; }
    CAuthMatchReportCtrl& GetReportGrid() override { return m_wndReport.GetReport(); }
    BOOL CreateReportWnd(const CString& strClass) override;
    void ResetReport() override { m_wndReport.Reset(); }
    void StartReport() override { m_wndReport.StartReport(); }

    afx_msg void OnNextKind();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CReportFXOPTOIWnd m_wndReport;
};
