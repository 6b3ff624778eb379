#include "charts/settings/MaximizeAreaCommand.h"

#include "charts/KChartPaneWnd.h"

void CMaximizeAreaCommand::Execute(CWnd* pWnd)
{
    if (auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd))
        pPane->ToggleMaximizeArea();
}
