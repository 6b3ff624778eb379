// The page of the futures and options open-interest report (module 12):
// once logged in to the query server, the open-interest report window over
// the whole page. "-" and command 6204 move it to its next page.
#pragma once

#include "trade/reports/ReportFXOPTOIWnd.h"
#include "trade/reports/ReportQueryPage.h"

class CReportFXOPTOI : public CReportQueryPage<CReportFXOPTOIWnd> {
    DECLARE_DYNCREATE(CReportFXOPTOI)
public:
    int GetReportModule() const override { return 12; }
    void SwitchReportLayout() override;

protected:
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
