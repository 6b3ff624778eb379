/*
 * Loads one menu resource for two uses: the frequency button's drop-down, which tracks just the
 * frequency submenu, and the context menu of the whole chart. Both trim the frequencies through
 * the same helper. The context menu first gives the title strip its chance, then refills the
 * indicator submenu, finds the chart area under the click and remembers that area's sub-chart in
 * m_nSelSubChart. Checks and greyed items are set last, on the finished popup, before it is
 * tracked.
 */
#include "charts/KChartPaneWnd.h"

#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "charts/TABaseWnd.h"
#include "charts/indicators/IndicatorCatalog.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/SubChartParam.h"
#include "outside/muStock/StockKey.h"
#include "platform/kit.h"

// The chart's right-click menu: frequencies, chart types, the main chart's
// overlays and the indicators; the items of a sub-chart are open only over
// one, and the overlays only for the K-line kinds.

namespace {

constexpr UINT kChartMenu = 8600;
constexpr UINT kFreqItem = 0;
constexpr UINT kBarsItem = 2;
constexpr UINT kIndicatorItem = 3;
// These are positions in the popup, not command IDs, so an item inserted or removed ahead of them
// shifts their meaning. Position 3 is both the indicator submenu and the first of the items greyed
// away from a sub-chart.
constexpr UINT kFirstSubChartItem = 3;
constexpr UINT kLastSubChartItem = 7;
constexpr int kSubChartSlots = 6;
constexpr int kLastSubChartSlot = 5;
// The tick bars have no menu entry; the adjusted ones only with the data.
constexpr UINT kTickCommand = 8602;
constexpr UINT kAdjustedCommands[] = {8613, 8614, 8615};
// The indicator groups in the order the settings dialog lists them.
constexpr UINT kIndicatorGroups[] = {1000, 2000, 0, 100, 200};

// Removes by command, so the order of the items does not matter. A missing stock key counts as
// having no adjusted data.
void TrimFreqMenu(CMenu* pFreq, CStockKey* pKey)
{
    if (pFreq == NULL)
        return;
    pFreq->RemoveMenu(kTickCommand, MF_BYCOMMAND);
    if (pKey == NULL || !pKey->IsAdjustDataAvailable())
        for (const UINT nID : kAdjustedCommands)
            pFreq->RemoveMenu(nID, MF_BYCOMMAND);
}

} // namespace

void CKChartPaneWnd::OnFreqButton()
{
    CMenu menu;
    CMenu* pPopup = menu.LoadMenu(kChartMenu) ? menu.GetSubMenu(0) : NULL;
    CMenu* pFreq = pPopup != NULL ? pPopup->GetSubMenu(kFreqItem) : NULL;
    if (pFreq == NULL || GetKChartModeData() == NULL)
        return;
    TrimFreqMenu(pFreq, GetStockKey());
    CRect rc;
    m_btnFreq.GetWindowRect(&rc);
    CWnd* pOwner = GetMainFrameOf(this);
    CXTPCommandBars::TrackPopupMenu(pFreq, TPM_RIGHTBUTTON, rc.left, rc.top, pOwner != NULL ? pOwner : this);
}

// Replaces whatever the resource holds in the indicator submenu with one popup per catalog group;
// a group that is empty or whose popup cannot be created is left out.
void CKChartPaneWnd::FillIndicatorMenu(CMenu* pPopup)
{
    CMenu* pIndicators = pPopup != NULL ? pPopup->GetSubMenu(kIndicatorItem) : NULL;
    if (pIndicators == NULL)
        return;
    // The items move up after each removal, so position 0 is removed until none is left.
    while (pIndicators->GetMenuItemCount() > 0)
        pIndicators->RemoveMenu(0, MF_BYPOSITION);
    for (const UINT nGroup : kIndicatorGroups) {
        const IndicatorGroupInfo info = GetIndicatorGroupInfo(nGroup);
        CMenu group;
        if (info.nCount <= 0 || !group.CreatePopupMenu())
            continue;
        for (int i = 0; i < info.nCount; ++i) {
            const IndicatorCatalogEntry entry = BuildIndicatorGroup(nGroup, static_cast<UINT>(i));
            if (entry.command.first != 0)
                group.AppendMenu(MF_STRING, static_cast<UINT_PTR>(entry.command.first), entry.command.second);
        }
        // Detach hands the popup's handle to the parent menu; otherwise the destructor of group
        // would destroy the submenu at the end of this pass.
        pIndicators->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(group.Detach()), info.strName);
    }
}

// Area 0 is the main chart and areas from 1 on are the shown sub-charts; -1 means no area with a
// menu of its own.
int CKChartPaneWnd::FindMenuArea(CPoint ptScreen)
{
    if (m_pChartWnd == NULL)
        return -1;
    for (int n = 0; n <= kSubChartSlots; ++n) {
        // Shown sub-charts are numbered without gaps, so the first area without one ends the
        // search.
        if (n > 0 && FindShownSubChart(n) < 0)
            break;
        CRect rc;
        m_pChartWnd->GetAreaRect(n, &rc);
        m_pChartWnd->ClientToScreen(&rc);
        // A hit on the sub-chart in slot 5 is reported as -1, which makes the caller grey the
        // sub-chart items there as it does over the main chart.
        if (!rc.IsRectEmpty() && rc.PtInRect(ptScreen))
            return n > 0 && FindShownSubChart(n) == kLastSubChartSlot ? -1 : n;
    }
    return -1;
}

void CKChartPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL || m_pChartWnd == NULL)
        return;
    CPaneActivateGuard guard(this);
    if (TrackTitleMenu(point))
        return;
    CMenu menu;
    if (!menu.LoadMenu(kChartMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    TrimFreqMenu(pPopup->GetSubMenu(kFreqItem), GetStockKey());
    FillIndicatorMenu(pPopup);
    const int nArea = FindMenuArea(point);
    if (nArea > 0) {
        // The area number is a place on screen and the slot is the index in the settings; the two
        // differ as soon as an earlier slot is hidden.
        m_nSelSubChart = FindShownSubChart(nArea);
        if (m_nSelSubChart < 0)
            return;
        const SubChartParam* pSub = pData->GetSubChartParam(pData->GetFreq(), m_nSelSubChart);
        if (pSub != NULL && pSub->IsShown())
            pPopup->CheckMenuItem(IndicatorCommandOf(pSub->GetIndicatorID(1)), MF_BYCOMMAND | MF_CHECKED);
    } else {
        for (UINT i = kFirstSubChartItem; i <= kLastSubChartItem; ++i)
            pPopup->EnableMenuItem(i, MF_BYPOSITION | MF_GRAYED);
    }
    const int nType = pData->GetChartTypeOf(pData->GetFreq());
    if (nType == 3 || nType == 4 || nType == 6)
        pPopup->EnableMenuItem(kBarsItem, MF_BYPOSITION | MF_GRAYED);
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    // Outside a main window (a pane on its own) the pane takes the command.
    CWnd* pOwner = GetMainFrameOf(this);
    CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pOwner != NULL ? pOwner : this);
}
