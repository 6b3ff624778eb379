/*
 * Fills the sector dynamics tab row from string resources and marks the tab stored in the pane's
 * settings, which it reaches through the parent window.
 */
#include "panes/sector/SectorDynamicTabCtrl.h"

#include "base/TextUtil.h"
#include "panes/sector/SectorDynamic.h"
#include "panes/sector/SectorModeData.h"

namespace {

const UINT kTabTexts[SECTOR_DYNAMIC_TABS] = {40312, 40313, 40316, 40317};

} // namespace

void CSectorDynamicTabCtrl::FillTabs()
{
    RemoveAllTabs();
    for (int i = 0; i < SECTOR_DYNAMIC_TABS; ++i)
        InsertTab(i, LoadResString(kTabTexts[i]), TRUE);
    auto* pChart = dynamic_cast<CSectorDynamic*>(GetParent());
    CSectorModeData* pData = pChart != NULL ? pChart->GetSectorModeData() : NULL;
    if (pData != NULL) {
        SetCurSel(pData->GetDynamic(), FALSE);
        SetTabRotate(0);
    }
    // Needed with or without settings, since the tabs were replaced either way.
    RecalcTabPositions();
}
