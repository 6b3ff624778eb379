/*
 * Changes the pane's live settings and passes the chart a copy taken beforehand, so both states
 * are at hand.
 */
#include "charts/settings/ToggleCoordCommand.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"

void CToggleCoordCommand::Execute(CWnd* pWnd)
{
    auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd);
    CKChartModeData* pData = pPane != NULL ? pPane->GetKChartModeData() : NULL;
    CTABaseWnd* pChart = pPane != NULL ? pPane->GetChartWnd() : NULL;
    if (pData == NULL || pChart == NULL)
        return;
    CKChartModeData old(*pData);
    // The current scale decides for all frequencies: 1 becomes 2, and any other value becomes 1.
    pData->SetCoordAll(pData->GetCurrentCoord() == 1 ? 2 : 1);
    pChart->ApplyModeData(&old, pData, TRUE);
}
