/*
 * Makes the inventory page creatable at run time through MFC.
 */
#include "trade/reports/ReportStoreQueryView.h"

// CReportQueryPage declares no runtime class, so its base is named.
IMPLEMENT_DYNCREATE(CReportStoreQueryView, CReportQueryLoginView)
