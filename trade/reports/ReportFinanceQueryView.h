// The page of the financing report (module 10): once logged in to the
// query server, the financing report window over the whole page.
#pragma once

#include "trade/reports/ReportFinanceQueryWnd.h"
#include "trade/reports/ReportQueryPage.h"

class CReportFinanceQueryView : public CReportQueryPage<CReportFinanceQueryWnd> {
    DECLARE_DYNCREATE(CReportFinanceQueryView)
public:
    int GetReportModule() const override { return 10; }
    void SwitchReportLayout() override { m_wndReport.SwitchLayout(); }
};
