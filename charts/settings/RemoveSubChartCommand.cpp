/*
 * Turns off the shown flag of the selected sub-chart in a copy of the pane's settings, then hands
 * the pane both the old and the new settings to apply. Refusals and the main area leave before the
 * copy is changed.
 */
#include "charts/settings/RemoveSubChartCommand.h"

#include "base/AppContext.h"
#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/SubChartParam.h"

namespace {

constexpr UINT kRefusedMessage = 43525;
constexpr UINT kNoMainChartCommand = 8625;

} // namespace

void CRemoveSubChartCommand::Execute(CWnd* pWnd)
{
    auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd);
    CKChartModeData* pData = pPane != NULL ? pPane->GetKChartModeData() : NULL;
    if (pData == NULL)
        return;
    CKChartModeData copy;
    copy.CopyFrom(pData);
    const int nFreq = copy.GetFreq();
    const int nType = copy.GetChartTypeOf(nFreq);
    const int nAreas = pPane->CountShownCharts();
    const int nSelected = copy.GetSelectedArea();
    // The news slot alone must not be left without the area above it.
    const BOOL bLastBesideNews = copy.IsExtraSubChartShown(nFreq) && nAreas == 2
        && ((nType != 5 && nSelected == 0) || (nType == 5 && nSelected == 1));
    // With the extra slot shown beside one other area, that other area is number 0, or number 1
    // for chart type 5, and can't be removed.
    if (nAreas <= 1 || IsBlockedChartType(nType) || bLastBesideNews) {
        ShowMessageID(pPane, kRefusedMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (nSelected == 0) {
        pPane->SendMessage(WM_COMMAND, kNoMainChartCommand);
        return;
    }
    // The selected number counts shown areas, so it is first turned into a slot number.
    SubChartParam* pParam = copy.GetSubChartParam(nFreq, pPane->FindShownSubChart(nSelected));
    if (pParam == NULL)
        return;
    pParam->SetShown(FALSE);
    if (pPane->ApplyKChartSettings(pData, &copy))
        pPane->Invalidate();
}
