/*
 * Passes the layout switch and the refresh message from the page on to its report window, and
 * ignores both while IsReportShown() is false.
 */
#include "trade/reports/ReportFXOPTOI.h"

#include "trade/reports/ReportMatchWnd.h"

IMPLEMENT_DYNCREATE(CReportFXOPTOI, CReportQueryLoginView)

BEGIN_MESSAGE_MAP(CReportFXOPTOI, CReportQueryLoginView)
    ON_MESSAGE(WM_REPORT_REFRESH, OnRefresh)
END_MESSAGE_MAP()

void CReportFXOPTOI::SwitchReportLayout()
{
    if (IsReportShown())
        m_wndReport.SwitchLayout();
}

LRESULT CReportFXOPTOI::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    return IsReportShown() ? m_wndReport.SendMessage(WM_REPORT_REFRESH, wParam, lParam) : 0;
}
