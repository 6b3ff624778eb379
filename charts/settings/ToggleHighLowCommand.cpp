/*
 * Flips the high and low price setting in the pane's live settings, then recalculates and repaints
 * the chart.
 */
#include "charts/settings/ToggleHighLowCommand.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"

void CToggleHighLowCommand::Execute(CWnd* pWnd)
{
    auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd);
    CKChartModeData* pData = pPane != NULL ? pPane->GetKChartModeData() : NULL;
    if (pData == NULL)
        return;
    const int nType = pData->GetChartTypeOf(pData->GetFreq());
    // Chart types 3 and 6 leave the setting as it is.
    if (nType == 3 || nType == 6)
        return;
    pData->SetShowHighLowPrice(pData->GetShowHighLowPrice() == 0);
    // The setting is already changed by now, even when there is no chart window to refresh.
    if (CTABaseWnd* pChart = pPane->GetChartWnd()) {
        int nChanged = 0;
        pChart->CalcKChartInfo(TRUE, &nChanged);
        pChart->Invalidate(FALSE);
    }
}
