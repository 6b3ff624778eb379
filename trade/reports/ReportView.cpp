/*
 * Relays layout steps to the report while it shows, and commands while its window exists.
 */
#include "trade/reports/ReportView.h"

IMPLEMENT_DYNCREATE(CReportView, CReportQueryLoginView)

void CReportView::SwitchReportLayout()
{
    if (IsReportShown())
        m_wndReport.SwitchLayout();
}

void CReportView::ForwardCommand(UINT nID)
{
    if (m_wndReport.GetSafeHwnd() != NULL)
        m_wndReport.PostMessage(WM_COMMAND, nID, 0);
}
