/*
 * Fills the tab strip from the active chart IDs in the settings and keeps the current chart type
 * selected; a tab's position is its index in that list.
 */
#include "panes/level2/BidAskChartTabCtrl.h"

#include "panes/level2/BidAskChart.h"
#include "panes/level2/BidAskModeData.h"

namespace {

const UINT kChartNameBase = 42030;

} // namespace

CBidAskModeData* CBidAskChartTabCtrl::GetModeData() const
{
    auto* pChart = dynamic_cast<CBidAskChart*>(GetParent());
    return pChart != NULL ? pChart->GetModeData() : NULL;
}

void CBidAskChartTabCtrl::FillTabs()
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    RemoveAllTabs();
    const CUIntArray& ids = pData->GetActiveChartIDs();
    for (int i = 0; i < ids.GetSize(); ++i) {
        CString strName;
        strName.LoadString(kChartNameBase + ids[i]);
        InsertTab(i, strName, TRUE);
    }
    SelectCurrentTab();
}

void CBidAskChartTabCtrl::SelectCurrentTab()
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const CUIntArray& ids = pData->GetActiveChartIDs();
    int nPos = 0;
    for (int i = 0; i < ids.GetSize(); ++i) {
        // IDs count from 0 and chart types from 1, so type 4 matches ID 3. An unlisted type falls
        // back to the first tab.
        if (static_cast<int>(ids[i]) == pData->GetChartType() - 1) {
            nPos = i;
            break;
        }
    }
    // The chart's OnPaint comes through here, so an unchanged selection is not set again.
    if (nPos < GetTabCount() && GetCurSel() != nPos)
        SetCurSel(nPos, FALSE);
}
