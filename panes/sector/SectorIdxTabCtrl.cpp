/*
 * Rebuilds the tab row from string resources, clearing the old tabs first so that filling it again
 * leaves no duplicates.
 */
#include "panes/sector/SectorIdxTabCtrl.h"

#include "base/TextUtil.h"

#include <vector>

void CSectorIdxTabCtrl::FillTabs(BOOL bThreeTabs)
{
    RemoveAllTabs();
    const std::vector<UINT> texts = bThreeTabs ? std::vector<UINT>{62694, 62695, 62696} : std::vector<UINT>{62696, 62698};
    int nTab = 0;
    for (UINT nID : texts)
        InsertTab(nTab++, LoadResString(nID), TRUE);
    SetShowRotationBtn(0);
    SetCurSel(0, FALSE);
    RecalcTabPositions();
}
