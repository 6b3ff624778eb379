/*
 * Flips a setting through the derived class's IsOn and SetOn, then invalidates the chart; without
 * a chart pane or its settings nothing happens.
 */
#include "charts/settings/ChartSwitchCommand.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TABaseWnd.h"

void CChartSwitchCommand::Execute(CWnd* pWnd)
{
    auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd);
    CKChartModeData* pData = pPane != NULL ? pPane->GetKChartModeData() : NULL;
    if (pData == NULL)
        return;
    SetOn(pData, !IsOn(pData));
    if (CTABaseWnd* pChart = pPane->GetChartWnd())
        pChart->Invalidate(FALSE);
}
