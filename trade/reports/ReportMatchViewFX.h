// The page of the futures and options match report (module 11): once logged
// in to the query server, the futures and options match report window over
// the whole page. An address "module://11?account,..." logs the page in
// with that account, once, where a trade service announces it.
#pragma once

#include "pages/PageUrl.h"
#include "trade/reports/ReportMatchFutOptWnd.h"
#include "trade/reports/ReportQueryPage.h"

class CReportMatchViewFX : public CReportQueryPage<CReportMatchFutOptWnd> {
    DECLARE_DYNCREATE(CReportMatchViewFX)
public:
    int GetReportModule() const override { return 11; }
    void InitialUpdate() override;

    // The account of the page document's address query, the query then
    // gone from the address; empty without one.
    static CString TakeAddressAccount(CPageUrl* pUrl);
};
