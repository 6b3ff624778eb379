/*
 * Flips the axis flag in the mode data, then sends the pane and its chart a WM_SIZE with their
 * present size, so that they lay out again although nothing was resized. The zoom reset is posted
 * and so runs after both.
 */
#include "charts/settings/TogglePriceAxisCommand.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"

namespace {

void Resize(CWnd* pWnd)
{
    CRect rc;
    pWnd->GetClientRect(&rc);
    pWnd->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
}

} // namespace

void CTogglePriceAxisCommand::Execute(CWnd* pWnd)
{
    auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd);
    CKChartModeData* pData = pPane != NULL ? pPane->GetKChartModeData() : NULL;
    if (pData == NULL)
        return;
    pData->SetPriceAxisShown(!pData->IsPriceAxisShown());
    Resize(pPane);
    if (CTABaseWnd* pChart = pPane->GetChartWnd())
        Resize(pChart);
    pPane->PostMessage(WM_COMMAND, KCHART_ID_ZOOM_RESET);
}
