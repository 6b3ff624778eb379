/*
 * Rebuilds the measure tabs for the pane's group and keeps the selected tab in step with the Type
 * held in the parent pane's mode data.
 */
#include "panes/sector/SectorTabCtrl.h"

#include "base/TextUtil.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"

namespace {

const int kMeasureTabs = 3;

} // namespace

void CSectorTabCtrl::FillTabs(BOOL bNational)
{
    RemoveAllTabs();
    for (int i = 0; i < kMeasureTabs; ++i) {
        InsertTab(i, LoadResString(SECTOR_TAB_TEXT_BASE + static_cast<UINT>(i)), FALSE);
        if (bNational)
            break;
    }
    SetShowRotationBtn(!bNational);
    SelectTypeTab();
    RecalcTabPositions();
}

void CSectorTabCtrl::SelectTypeTab()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    // Type counts from 1 and tabs from 0, so Type 3 selects tab 2; when only the first tab exists,
    // that fails the range check and the selection stays.
    const int nTab = pData->GetType() - 1;
    if (nTab >= 0 && nTab < GetTabCount() && nTab != GetCurSel())
        SetCurSel(nTab, FALSE);
}

CSectorModeData* CSectorTabCtrl::GetSectorModeData()
{
    auto* pPane = dynamic_cast<CSectorPaneWnd*>(GetParent());
    return pPane != NULL ? pPane->GetSectorModeData() : NULL;
}
