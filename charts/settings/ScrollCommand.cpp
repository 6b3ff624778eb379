/*
 * Passes the bar count to a K-chart pane and ignores other windows.
 */
#include "charts/settings/ScrollCommand.h"

#include "charts/KChartPaneWnd.h"

void CScrollCommand::Execute(CWnd* pWnd)
{
    if (auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd))
        pPane->ScrollChart(m_nBars);
}
