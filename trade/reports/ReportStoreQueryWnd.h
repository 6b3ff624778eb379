// CReportStoreQueryWnd: the inventory report of a report page: the query
// account's securities holdings ("F011") with their live prices over the
// account's credit summary, asked of the query server with it; the bands,
// the message-server cycle and the quotes are the financing report's.
#pragma once

#include "trade/reports/ReportFinanceQueryWnd.h"

class CReportStoreQueryWnd : public CReportFinanceQueryWnd {
    DECLARE_DYNAMIC(CReportStoreQueryWnd)
public:
    static const UINT kWindowID = 9691;

protected:
    std::shared_ptr<CFinanceQueryData> MakeDataKind(int nSalesMenuKind) override;
};
