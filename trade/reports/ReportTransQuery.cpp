#include "trade/reports/ReportTransQuery.h"

IMPLEMENT_DYNCREATE(CReportTransQuery, CReportQueryLoginView)

BOOL CReportTransQuery::CreateReportWnd(const CString& strClass)
{
    return m_wndReport.CreateEx(
        0, strClass, "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, CReportQueryTransWnd::kWindowID);
}
