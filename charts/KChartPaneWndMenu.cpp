#include "charts/KChartPaneWnd.h"

#include "app/muApp.h"
#include "app/util/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"
#include "platform/kit.h"

// The chart's right-click menu: the items of a sub-chart are open only over
// one, and those of the main chart's bars only for the K-line kinds.

namespace {

constexpr UINT kChartMenu = 8600;
constexpr UINT kBarsItem = 2;
constexpr UINT kFirstSubChartItem = 3;
constexpr UINT kLastSubChartItem = 7;
constexpr int kSubChartSlots = 6;
constexpr int kLastSubChartSlot = 5;

} // namespace

int CKChartPaneWnd::FindMenuArea(CPoint ptScreen)
{
    if (m_pChartWnd == NULL)
        return -1;
    for (int n = 0; n <= kSubChartSlots; ++n) {
        if (n > 0 && FindShownSubChart(n) < 0)
            break;
        CRect rc;
        m_pChartWnd->GetAreaRect(n, &rc);
        m_pChartWnd->ClientToScreen(&rc);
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
    CMenu menu;
    if (!menu.LoadMenu(kChartMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    const int nArea = FindMenuArea(point);
    if (nArea > 0) {
        m_nSelSubChart = FindShownSubChart(nArea);
        if (m_nSelSubChart < 0)
            return;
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
