#include "trade/reports/ReportFinanceQueryView.h"

IMPLEMENT_DYNCREATE(CReportFinanceQueryView, CReportQueryLoginView)
