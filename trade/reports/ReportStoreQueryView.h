// The page of the inventory report (module 9): once logged in to the query
// server, the inventory report window over the whole page.
#pragma once

#include "trade/reports/ReportQueryPage.h"
#include "trade/reports/ReportStoreQueryWnd.h"

class CReportStoreQueryView : public CReportQueryPage<CReportStoreQueryWnd> {
    DECLARE_DYNCREATE(CReportStoreQueryView)
public:
    int GetReportModule() const override { return 9; }
};
