/*
 * Makes the page creatable at run time through its runtime class.
 */
#include "trade/reports/ReportTransQuery.h"

IMPLEMENT_DYNCREATE(CReportTransQuery, CReportQueryLoginView)
