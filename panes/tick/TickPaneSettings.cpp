/*
 * Handles the pane's context menu and settings, and merges edited mode data into the data the pane
 * is using. The settings sheet edits a copy; ApplyTickModeData compares that copy with the live
 * data field by field, notes what kind of change it finds, and only afterwards reloads, lays out
 * and notifies the children. Because the comparisons need the old values, each must run before the
 * value it looks at is overwritten.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/TextUtil.h"
#include "base/ModalGuard.h"
#include "panes/PaneSettingsDispatch.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

const UINT kAddToListText = 40031;

} // namespace

void CTickPaneWnd::CustomizeContextMenu(CMenu* pMenu)
{
    CPaneWnd::CustomizeContextMenu(pMenu);
    // The pane's own menu works on the pane's symbol, not on one a sub-window's menu named.
    m_strMenuSymbol.Empty();
    // GetMenuState gives -1 for a command the menu lacks, so the entry is added only if it is not
    // there yet.
    if (pMenu == NULL || m_pStockKey == NULL || GetModeData(1) == NULL
        || pMenu->GetMenuState(TICK_ADD_TO_LIST_ID, MF_BYCOMMAND) != static_cast<UINT>(-1))
        return;
    const int nCount = static_cast<int>(pMenu->GetMenuItemCount());
    // The entry goes just before the last item: with 5 items it is inserted at position 4. An
    // empty menu gives position 0 rather than -1.
    pMenu->InsertMenu(static_cast<UINT>(std::max(0, nCount - 1)), MF_BYPOSITION | MF_STRING, TICK_ADD_TO_LIST_ID,
        LoadResString(kAddToListText));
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
        // The sheet works on a copy, so cancelling leaves the pane's data untouched.
        // ApplyTickModeData runs only after the sheet was accepted, and m_bUiBusy covers both
        // steps.
        CTickModeData copy(*pData);
        if (CPaneSettingsDispatch::EditModeSettings(CTickModeData::MODE, this, copy) && ApplyTickModeData(pData, &copy)) {
            Invalidate();
            InvalidateChart();
            InvalidateFreeSlot();
            InvalidateTabStrip();
            CheckRealtimeRights();
        }
    }
    m_bUiBusy = FALSE;
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->SetMarkFont(pData->GetFont(0), 0, GetSafeHwnd());
}

void CTickPaneWnd::InvalidateChart()
{
    auto* pChart = dynamic_cast<CTickChartWnd*>(GetChild(GetLayoutChild(0)));
    if (pChart != NULL && pChart->GetSafeHwnd() != NULL) {
        pChart->Invalidate();
        // UpdateWindow paints the chart now instead of waiting for the next paint message.
        pChart->UpdateWindow();
    }
}

void CTickPaneWnd::ApplyModeData(CModeData* pData)
{
    CTickModeData* pOwn = GetModeData(1);
    // Mode data of another type gives NULL here and is ignored.
    auto* pNew = dynamic_cast<CTickModeData*>(pData);
    if (pOwn == NULL || pNew == NULL)
        return;
    ApplyTickModeData(pOwn, pNew);
    Invalidate();
    InvalidateChart();
    InvalidateFreeSlot();
}

// Order counts as well as content: the lists 1, 2 and 2, 1 differ.
BOOL CTickPaneWnd::KindListsDiffer(const CUIntArray& a, const CUIntArray& b)
{
    if (a.GetSize() != b.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (a.GetAt(i) != b.GetAt(i))
            return TRUE;
    return FALSE;
}

// Switches the single-window override on or off. A pane whose own layout is already 1 has nothing
// to switch to and is left alone. The current layout is read again after the switch, so the tabs
// and the drawing follow the new state.
void CTickPaneWnd::ToggleSingleLayout()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || (pData->GetLayoutOverride() == 0 && pData->GetCurrentLayout() == 1))
        return;
    pData->SetLayoutOverride(pData->GetLayoutOverride() == 0 ? 1 : 0);
    RefreshTabs();
    ApplyLayout(static_cast<UINT>(pData->GetCurrentLayout()));
    CClientDC dc(this);
    DrawLayout(&dc, pData->GetCurrentLayout());
    Invalidate();
}

void CTickPaneWnd::ShowTabStripFor(CTickModeData* pData)
{
    // A strip with a single tab offers no choice and stays hidden even when tabs are turned on.
    if (::IsWindow(m_wndTab.GetSafeHwnd()))
        m_wndTab.ShowWindow(pData->GetShowTab() && m_wndTab.GetTabCount() > 1 ? SW_SHOW : SW_HIDE);
}

// Takes the settings of pNew into pCur and returns TRUE in every case. The flags collect what
// changed, so that the layout, symbol, font and chart work is done together at the end. pNew is
// altered too: its override is cleared and its subchart may be corrected.
BOOL CTickPaneWnd::ApplyTickModeData(CTickModeData* pCur, CTickModeData* pNew)
{
    SetPageModified(2);
    // The sheet's copy holds the pane's own single-window switch: OK goes
    // back to the saved layout, in the pane and in what the copy gives it.
    if (pNew->GetLayoutOverride() != 0) {
        ToggleSingleLayout();
        pNew->SetLayoutOverride(0);
    }
    BOOL bRelayout = FALSE;
    BOOL bChart = FALSE;
    BOOL bSymbol = FALSE;
    BOOL bSize = FALSE;
    BOOL bFace = FALSE;

    // Compared before the next two calls replace the pane's lists.
    const BOOL bKinds = KindListsDiffer(*pNew->GetSelectRotatePaneIDs(), *pCur->GetActiveRotatePaneIDs());
    pCur->SetRotatePaneIDs(*pNew->GetRotatePaneIDs());
    pCur->SetSelectRotatePaneIDs(*pNew->GetSelectRotatePaneIDs());
    if (bKinds) {
        const int nLayout = pCur->GetLayout();
        // The new layout is lent to the pane only while the tabs are rebuilt. Putting the old one
        // back lets the layout comparison further down still see the change and call ApplyLayout.
        pCur->SetLayout(pNew->GetCurrentLayout());
        RefreshTabs();
        pCur->SetLayout(nLayout);
        // A subchart that does not resolve to itself under the new layout is corrected in pNew, so
        // the subchart comparison below works with the corrected value.
        const int nSub = ResolveSubchart(pNew->GetSubchart(), pNew->GetCurrentLayout());
        if (nSub != pNew->GetSubchart())
            pNew->SetSubchart(nSub);
        ShowTabStripFor(pNew);
        bRelayout = TRUE;
    }

    pCur->SetRotate(pNew->GetRotate());
    m_wndTab.SetTabRotate(pCur->GetRotate());
    if (pCur->GetRotate()) {
        // The cycle time is stored before the rotation starts, so that it starts with the new
        // time.
        pCur->SetCycleTime(pNew->GetCycleTime());
        StartKindRotation();
        m_bRotateKinds = TRUE;
    } else {
        m_bRotateKinds = FALSE;
    }

    CString strOldSymbol;
    CString strNewSymbol;
    pCur->GetSymbolID(&strOldSymbol);
    pNew->GetSymbolID(&strNewSymbol);
    // An empty or unchanged symbol is passed over before CheckSymbol is asked, and one that
    // CheckSymbol turns down leaves bSymbol FALSE.
    if (strNewSymbol != strOldSymbol && !strNewSymbol.IsEmpty() && pCur->CheckSymbol(strNewSymbol, FALSE, FALSE)) {
        PublishSymbolToPage(CString());
        bSymbol = TRUE;
    }
    pCur->PutLockSymbol(pNew->IsSymbolLocked());

    if (!(*pCur->GetListID(1) == *pNew->GetListID(1))) {
        // The identifier is set first because the binding, the reload and the broadcast after it
        // all work from the new list.
        pCur->SetListID(*pNew->GetListID(1));
        pCur->BindWatchListID();
        LoadSymbolList();
        BroadcastModeListID();
        if (CPageViewWnd* pView = GetPageViewOf(this))
            pView->SyncActiveFrame();
    }

    if (pNew->GetCurrentLayout() != pCur->GetCurrentLayout()) {
        // Taking the subchart along with the layout keeps the separate subchart step below from
        // repeating the work.
        pCur->SetSubchart(pNew->GetSubchart());
        pCur->SetLayout(pNew->GetCurrentLayout());
        RefreshTabs();
        ApplyLayout(static_cast<UINT>(pCur->GetCurrentLayout()));
        bRelayout = TRUE;
    }
    if (pNew->GetSubchart() != pCur->GetSubchart()) {
        pCur->SetSubchart(pNew->GetSubchart());
        ShowSubchart(ResolveSubchart(pCur->GetSubchart(), pCur->GetCurrentLayout()));
        RefreshTabs();
        bRelayout = TRUE;
    }
    if (pCur->SetShowTab(pNew->GetShowTab())) {
        ShowTabStripFor(pCur);
        bRelayout = TRUE;
    }
    // The setter is on the right of |=, which does not short-circuit, so it runs even if bRelayout
    // is already TRUE.
    bRelayout |= pCur->SetShowTitle(pNew->GetShowTitle());
    if (pCur->SetShowGroupInfo(pNew->GetShowGroupInfo())) {
        if (pCur->GetShowGroupInfo())
            LoadGroupInfo();
        bRelayout = TRUE;
    }
    if (pCur->GetTabAlignType() != pNew->GetTabAlignType()) {
        pCur->SetTabAlignType(pNew->GetTabAlignType());
        bRelayout = TRUE;
    }
    if (pCur->GetFontSize() != pNew->GetFontSize()) {
        pCur->SetFontSize(pNew->GetFontSize());
        bRelayout = bSize = TRUE;
    }
    if (pCur->GetTextFontFace() != pNew->GetTextFontFace()) {
        pCur->SetTextFontFace(pNew->GetTextFontFace());
        m_wndTab.SetTabFont(pNew->GetFont(0), TRUE);
        bRelayout = bFace = TRUE;
    }
    if (pCur->GetDigitFontFace() != pNew->GetDigitFontFace()) {
        pCur->SetDigitFontFace(pNew->GetDigitFontFace());
        bRelayout = bFace = TRUE;
    }
    if (pCur->GetSymbolRotate() != pNew->GetSymbolRotate()
        || pCur->GetSymbolCycleTime() != pNew->GetSymbolCycleTime()) {
        pCur->SetSymbolRotate(pNew->GetSymbolRotate());
        pCur->SetSymbolCycleTime(pNew->GetSymbolCycleTime());
        m_bSymbolRotate = pCur->GetSymbolRotate();
        StartSymbolRotation();
    }
    pCur->SetShowSymbolID(pNew->GetShowSymbolID());

    // These differences must be worked out before CopySettingsKeepingSymbol, after which the
    // copied values no longer differ. A change of percent alone counts as a chart change only when
    // the new scale is 4.
    const BOOL bPercent = pCur->GetPercent() != pNew->GetPercent();
    const BOOL bLineWidth = pCur->GetLineWidth() != pNew->GetLineWidth();
    bChart = pCur->GetChart() != pNew->GetChart() || pCur->GetYScale() != pNew->GetYScale()
        || pCur->GetYLabel() != pNew->GetYLabel() || pCur->GetLineColor() != pNew->GetLineColor() || bLineWidth
        || pCur->GetShowBenchmark() != pNew->GetShowBenchmark() || pCur->GetVolume() != pNew->GetVolume()
        || pCur->GetVolumeScale() != pNew->GetVolumeScale() || pCur->GetShowInd() != pNew->GetShowInd()
        || pCur->GetShowMOPrice() != pNew->GetShowMOPrice() || pCur->GetShowAlertPrice() != pNew->GetShowAlertPrice()
        || pCur->GetShowAvgLine() != pNew->GetShowAvgLine() || pCur->GetOddPriceDif() != pNew->GetOddPriceDif()
        || pCur->GetOddPrice() != pNew->GetOddPrice();
    // The percent only draws under the percent scale (the new one: the
    // scale is taken before the percent).
    bChart |= bPercent && pNew->GetYScale() == 4;
    // Everything else the sheet edits: the symbol and the list stay as
    // merged above.
    pCur->CopySettingsKeepingSymbol(*pNew);
    if (bLineWidth) {
        // All children with a window are told, hidden ones included, unlike the visits made
        // through ForShownChildren.
        for (CTickChildWnd* pChild : m_pChild)
            if (pChild != NULL && pChild->GetSafeHwnd() != NULL)
                pChild->OnLineWidthChange();
    }

    if (bSymbol) {
        if (InitTickPaneStockKey(TRUE)) {
            RefreshTabs();
            LoadBenchmark(pCur, m_pStockKey, TRUE);
            if (m_pStockKey != NULL)
                ValidateIndicator(pCur, m_pStockKey);
            LoadGroupInfo();
            bRelayout = TRUE;
        } else {
            // If the new key could not be set up, the rest proceeds as if the symbol had not
            // changed, so font and chart changes are still carried out.
            bSymbol = FALSE;
        }
    }
    if (bRelayout) {
        {
            // The inner block releases the device context before the children are notified.
            CClientDC dc(this);
            SetTabStripPicture(pCur);
            DrawLayout(&dc, pCur->GetCurrentLayout());
        }
        CPaneFrame* pFrame = GetPaneFrameOf(this);
        // A symbol change takes the place of the size notice. Charts are left out of the font
        // notices when RefreshCharts or OnSymbolChange reaches them anyway.
        if (bSymbol) {
            if (pFrame != NULL && pFrame->IsMultiSync())
                pFrame->SyncToActiveItem();
            ForShownChildren([](CTickChildWnd* pChild) { pChild->OnSymbolChange(); });
        } else if (bSize) {
            NotifyFontChange(bChart);
        }
        if (bFace)
            NotifyFontChange(bChart || bSymbol);
        Invalidate();
    }
    // After a symbol change the shown children have already been told to reload, so the charts are
    // not refreshed a second time.
    if (bChart && !bSymbol)
        RefreshCharts(TRUE);
    if (CPaneFrame* pFrame = GetPaneFrameOf(this)) {
        pFrame->NotifyActiveListID();
        pFrame->RefreshModeTabs(this);
    }
    return TRUE;
}

// With bSkipChart set only CTickChartWnd children are passed over; other shown children still get
// the new font size.
void CTickPaneWnd::NotifyFontChange(BOOL bSkipChart)
{
    ForShownChildren([bSkipChart](CTickChildWnd* pChild) {
        if (!bSkipChart || dynamic_cast<CTickChartWnd*>(pChild) == NULL)
            pChild->OnChangeFontSize();
    });
}

void CTickPaneWnd::ForShownChildren(const std::function<void(CTickChildWnd*)>& visit)
{
    // IsWindowVisible is also false when a parent window is hidden, so on a hidden page no child
    // is visited.
    for (CTickChildWnd* pChild : m_pChild)
        if (pChild != NULL && pChild->GetSafeHwnd() != NULL && pChild->IsWindowVisible())
            visit(pChild);
}
