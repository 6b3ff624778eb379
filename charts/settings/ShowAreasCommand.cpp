/*
 * Sets chart type 1 and the shown flags in a copy of the settings, then has the pane apply it
 * against the old ones.
 */
#include "charts/settings/ShowAreasCommand.h"

#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/SubChartParam.h"

#include <algorithm>

void CShowAreasCommand::Execute(CWnd* pWnd)
{
    auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd);
    CKChartModeData* pData = pPane != NULL ? pPane->GetKChartModeData() : NULL;
    if (pData == NULL)
        return;
    CKChartModeData copy;
    copy.CopyFrom(pData);
    copy.SetChartTypeAll(1);
    const int nFreq = copy.GetFreq();
    // Three areas are the main chart and slots 0 and 1; the cap is the number of slots.
    const int nShown = std::min(m_nAreas - 1, CKChartModeData::EXTRA_SLOT + 1);
    for (int nSlot = 0; nSlot <= CKChartModeData::EXTRA_SLOT; ++nSlot) {
        if (SubChartParam* pParam = copy.GetSubChartParam(nFreq, nSlot))
            pParam->SetShown(nSlot < nShown);
    }
    // The area selected before may now be hidden, so the selection returns to the main one.
    copy.SetSelectedArea(0);
    if (pPane->ApplyKChartSettings(pData, &copy))
        pPane->Invalidate();
}
