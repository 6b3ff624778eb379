/*
 * Passes the direction to a K-chart pane; a failed cast does nothing.
 */
#include "charts/settings/SelectAreaCommand.h"

#include "charts/KChartPaneWnd.h"

void CSelectAreaCommand::Execute(CWnd* pWnd)
{
    if (auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd))
        pPane->SelectNextArea(m_bForward);
}
