#include "trade/reports/ReportFinanceQueryView.h"

IMPLEMENT_DYNCREATE(CReportFinanceQueryView, CReportQueryLoginView)

BOOL CReportFinanceQueryView::CreateReportWnd(const CString& strClass)
{
    return m_wndReport.CreateEx(
        0, strClass, "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, CReportFinanceQueryWnd::kWindowID);
}
