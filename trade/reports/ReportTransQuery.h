// The page of the transaction report (module 13): once logged in to the
// query server, the transaction report window over the whole page. An
// address with an account shows the query account's transactions all the
// same: only the query login chooses the account; the page of the account
// that logged out goes with it.
#pragma once

#include "trade/reports/ReportQueryPage.h"
#include "trade/reports/ReportQueryTransWnd.h"

class CReportTransQuery : public CReportQueryPage<CReportQueryTransWnd> {
    DECLARE_DYNCREATE(CReportTransQuery)
public:
    int GetReportModule() const override { return 13; }
};
