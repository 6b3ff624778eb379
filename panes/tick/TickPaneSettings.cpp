#include "panes/tick/TickPaneWnd.h"

#include "app/MucMgr.h"
#include "app/util/ModalGuard.h"
#include "modesettings/TickModeSheet.h"
#include "panes/PaneFrame.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

namespace {

const UINT kSettingsText = 40034;
const UINT kBenchmarkText = 60522;
const UINT kAddToListText = 40031;

} // namespace

void CTickPaneWnd::CustomizeContextMenu(CMenu* pMenu)
{
    CPaneWnd::CustomizeContextMenu(pMenu);
    // The pane's own menu works on the pane's symbol, not on one a sub-window's menu named.
    m_strMenuSymbol.Empty();
    // Above the pane's options, the menu's last item.
    const int nCount = pMenu != NULL ? static_cast<int>(pMenu->GetMenuItemCount()) : 0;
    if (nCount > 0 && GetModeData(1) != NULL) {
        pMenu->InsertMenu(static_cast<UINT>(nCount - 1), MF_BYPOSITION | MF_STRING | (IsPageLocked() ? MF_GRAYED : 0),
            TICK_SETTINGS_ID, LoadResString(kSettingsText));
        pMenu->InsertMenu(static_cast<UINT>(nCount), MF_BYPOSITION | MF_STRING, TICK_BENCHMARK_SETTINGS_ID,
            LoadResString(kBenchmarkText));
        if (m_pStockKey != NULL)
            pMenu->InsertMenu(static_cast<UINT>(nCount - 1), MF_BYPOSITION | MF_STRING, TICK_ADD_TO_LIST_ID,
                LoadResString(kAddToListText));
    }
}

void CTickPaneWnd::OnPaneSettings()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    m_bUiBusy = TRUE;
    {
        CTickModeSheet sheet(this);
        *sheet.GetTickModeData() = *pData;
        if (sheet.DoModal() == IDOK && ApplyTickModeData(pData, sheet.GetTickModeData())) {
            InvalidateFreeSlot();
        }
    }
    m_bUiBusy = FALSE;
}

void CTickPaneWnd::ApplyModeData(CModeData* pData)
{
    CTickModeData* pOwn = GetModeData(1);
    auto* pNew = dynamic_cast<CTickModeData*>(pData);
    if (pOwn == NULL || pNew == NULL)
        return;
    ApplyTickModeData(pOwn, pNew);
    Invalidate();
}

BOOL CTickPaneWnd::ApplyTickModeData(CTickModeData* pCur, CTickModeData* pNew)
{
    SetPageModified(2);
    CString strOldSymbol;
    CString strNewSymbol;
    pCur->GetSymbolID(&strOldSymbol);
    pNew->GetSymbolID(&strNewSymbol);
    const BOOL bSymbol = !strNewSymbol.IsEmpty() && strNewSymbol != strOldSymbol;
    const BOOL bList = !(*pCur->GetListID(1) == *pNew->GetListID(1));
    const BOOL bFont = pCur->GetFontSize() != pNew->GetFontSize() || pCur->GetTextFontFace() != pNew->GetTextFontFace()
        || pCur->GetDigitFontFace() != pNew->GetDigitFontFace();
    const BOOL bChart = pCur->GetChart() != pNew->GetChart() || pCur->GetYScale() != pNew->GetYScale()
        || (pCur->GetPercent() != pNew->GetPercent() && pNew->GetYScale() == 4)
        || pCur->GetYLabel() != pNew->GetYLabel() || pCur->GetLineColor() != pNew->GetLineColor()
        || pCur->GetLineWidth() != pNew->GetLineWidth() || pCur->GetShowBenchmark() != pNew->GetShowBenchmark()
        || pCur->GetVolume() != pNew->GetVolume() || pCur->GetVolumeScale() != pNew->GetVolumeScale()
        || pCur->GetShowMOPrice() != pNew->GetShowMOPrice() || pCur->GetShowAlertPrice() != pNew->GetShowAlertPrice()
        || pCur->GetShowAvgLine() != pNew->GetShowAvgLine() || pCur->GetOddPriceDif() != pNew->GetOddPriceDif()
        || pCur->GetOddPrice() != pNew->GetOddPrice();
    const BOOL bLineWidth = pCur->GetLineWidth() != pNew->GetLineWidth();
    const BOOL bSymbolRotation
        = pCur->GetSymbolRotate() != pNew->GetSymbolRotate() || pCur->GetSymbolCycleTime() != pNew->GetSymbolCycleTime();
    // The sheet's copy holds the pane's own single-window switch: OK goes
    // back to the saved layout.
    pNew->SetLayoutOverride(0);
    pCur->CopySettings(*pNew);
    m_wndTab.SetTabRotate(pCur->GetRotate());
    m_bRotateKinds = pCur->GetRotate();
    if (m_bRotateKinds)
        StartKindRotation();
    if (bSymbolRotation) {
        m_bSymbolRotate = pCur->GetSymbolRotate();
        StartSymbolRotation();
    }
    if (bList) {
        pCur->BindWatchListID();
        LoadSymbolList();
    }
    if (bSymbol && InitTickPaneStockKey(TRUE)) {
        LoadBenchmark(pCur, m_pStockKey, TRUE);
        if (m_pStockKey != NULL)
            ValidateIndicator(pCur, m_pStockKey);
        LoadGroupInfo();
    }
    if (pCur->GetShowGroupInfo())
        LoadGroupInfo();
    SetTabStripPicture(pCur);
    RefreshTabs();
    const int nKind = pCur->GetSubchart();
    SetSubchartKind(IndexOfPaneKind(nKind) >= 0 ? nKind : DefaultKindForLayout(pCur->GetCurrentLayout()));
    ApplyLayout(static_cast<UINT>(pCur->GetCurrentLayout()));
    CClientDC dc(this);
    DrawLayout(&dc, pCur->GetCurrentLayout());
    for (int nIndex = 0; nIndex < TICK_KIND_COUNT; ++nIndex) {
        CTickChildWnd* pChild = GetChild(nIndex);
        if (pChild == NULL || pChild->GetSafeHwnd() == NULL)
            continue;
        if (bLineWidth)
            pChild->OnLineWidthChange();
        if (!pChild->IsWindowVisible())
            continue;
        auto* pChart = dynamic_cast<CTickChartWnd*>(pChild);
        if (bSymbol)
            pChild->OnSymbolChange();
        else if (pChart != NULL && bChart)
            pChart->OnChangeChartSetting();
        if (bFont && (pChart == NULL || (!bChart && !bSymbol)))
            pChild->OnChangeFontSize();
    }
    if (CPaneFrame* pFrame = GetPaneFrameOf(this)) {
        pFrame->NotifyActiveListID();
        pFrame->RefreshModeTabs(this);
    }
    return TRUE;
}
