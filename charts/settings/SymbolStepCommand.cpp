/*
 * Hands the command id to a K-chart pane, which does the stepping.
 */
#include "charts/settings/SymbolStepCommand.h"

#include "charts/KChartPaneWnd.h"

void CSymbolStepCommand::Execute(CWnd* pWnd)
{
    if (auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd))
        pPane->StepSymbolList(m_nID);
}
