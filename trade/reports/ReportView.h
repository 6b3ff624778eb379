// The page of the stock match report (module 8): the query-server login
// panel, through which the user logs in with the trade account, and once
// logged in the match report window over two tick windows; "-" steps the
// report through its data kinds.
#pragma once

#include "trade/reports/ReportMatchWnd.h"
#include "trade/reports/ReportQueryPage.h"

class CReportView : public CReportQueryPage<CReportMatchWnd> {
    DECLARE_DYNCREATE(CReportView)
public:
    int GetReportModule() const override { return 8; }
    void SwitchReportLayout() override;
    // The tick windows keep their own fonts.
    void ForwardCommand(UINT nID) override;
};
