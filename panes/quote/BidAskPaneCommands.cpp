/*
 * Handles what the user does to the pane: the context menu, menu commands and their check marks,
 * keys, the mouse wheel, typed codes and the hookup of the draw tool. The handlers change the
 * pane's CBidAskModeData first and then bring the chart and table inside m_wndSplit in line with
 * it. A frequency change also regroups the statistics series, which is built from the mode data
 * and so has to follow the new setting. Lasting changes end in SetPageModified.
 */
#include "panes/quote/BidAskPaneWnd.h"

#include "base/ModalGuard.h"
#include "panes/PaneActivateGuard.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "panes/PaneSettingsDispatch.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeFontCommand.h"
#include "panes/level2/BidAskChart.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/level2/BidAskQuoteTable.h"
#include "platform/kit/XTPCommandBars.h"

namespace {

const int kFreqMinute = 101;
const int kFreqFiveMinutes = 105;
const int kFreqTicks = 115;
const UINT kPageCommand = 6122;
// Typed codes of set 5: the tool commands 6231 + tool id.
const UINT kToolCommands[2] = {6244, 6231};
const int kDataTool = 13;

} // namespace

int CBidAskPaneWnd::FreqOfCommand(UINT nID)
{
    switch (nID) {
    case BIDASK_FIRST_FREQ_COMMAND: return kFreqMinute;
    case BIDASK_FIRST_FREQ_COMMAND + 1: return kFreqFiveMinutes;
    case BIDASK_LAST_FREQ_COMMAND: return kFreqTicks;
    default: return 0;
    }
}

// Menu commands and chart ids are tied by offset: BIDASK_FIRST_CHART_COMMAND + i stands for id i.
// With active ids {0, 2}, the entries at offsets 0 and 2 stay and the others in the range go.
// Deleting by command rather than by position matters, because positions shift with each entry
// removed.
void CBidAskPaneWnd::PruneChartMenu(CMenu* pMenu)
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pMenu == NULL || pData == NULL)
        return;
    const CUIntArray& ids = pData->GetActiveChartIDs();
    for (UINT i = 0; i <= BIDASK_LAST_CHART_COMMAND - BIDASK_FIRST_CHART_COMMAND; ++i) {
        BOOL bListed = FALSE;
        for (INT_PTR k = 0; k < ids.GetSize(); ++k)
            bListed = bListed || ids[k] == i;
        if (!bListed)
            pMenu->DeleteMenu(BIDASK_FIRST_CHART_COMMAND + i, MF_BYCOMMAND);
    }
}

void CBidAskPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    if (GetBidAskModeData() == NULL)
        return;
    CPaneActivateGuard active(this);
    CMenu menu;
    CMenu* pPopup = NULL;
    if (!menu.LoadMenu(BIDASK_PANE_MENU) || (pPopup = menu.GetSubMenu(0)) == NULL)
        return;
    // Inactive charts go first, so the page view's filter and the customizing step work on the
    // shortened menu.
    PruneChartMenu(pPopup);
    m_bPopupOpen = TRUE;
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    // The menu runs its own message loop, so the pane can be destroyed while the menu is open. The
    // handle is taken beforehand, and m_bPopupOpen is cleared only if that window still exists;
    // otherwise the members must not be touched.
    const HWND hWnd = GetSafeHwnd();
    CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, GetMainFrameOf(this));
    if (::IsWindow(hWnd))
        m_bPopupOpen = FALSE;
}

void CBidAskPaneWnd::OnShowTitle()
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL)
        return;
    pData->SetShowTitle(pData->GetShowTitle() != 0 ? 0 : 1);
    // GetTitleHeight depends on the flag just flipped, so the split window is moved before the
    // panes are repainted.
    PlaceSplitWnd();
    for (int i = 0; i < m_wndSplit.GetPaneCount(); ++i)
        m_wndSplit.GetPane(i)->Invalidate();
    Invalidate();
    SetPageModified(2);
}

void CBidAskPaneWnd::OnUpdateShowTitle(CCmdUI* pCmdUI)
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL)
        return;
    pCmdUI->SetCheck(pData->GetShowTitle() != 0 ? 1 : 0);
    CanUpdateCmd(pCmdUI);
}

void CBidAskPaneWnd::OnFontSize(UINT nID)
{
    CBidAskModeData* pData = GetBidAskModeData();
    // Relayout places the panes, repaints and marks the page modified itself, so nothing more is
    // done here.
    if (pData != NULL && IsReady() && ApplyFontCommand(pData, nID))
        Relayout();
}

void CBidAskPaneWnd::OnChartType(UINT nID)
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL)
        return;
    // Chart types count from 1 while the commands' offsets count from 0: the third command has
    // offset 2 and gives type 3.
    const int nType = static_cast<int>(nID - BIDASK_FIRST_CHART_COMMAND) + 1;
    // Must be compared before SetChartType overwrites the old type. Picking the current type again
    // still recalculates the chart but leaves the page unmodified.
    const BOOL bChanged = nType != pData->GetChartType();
    CBidAskChart* pChart = m_wndSplit.GetChart();
    // The tool calls bracket the change: RepositionTool runs while the old type is still set,
    // FinishToolOperation after Recalc has worked with the new one.
    if (pChart != NULL)
        pChart->RepositionTool(FALSE, 0, 0, 0, 0);
    pData->SetChartType(nType);
    if (pChart != NULL) {
        pChart->Recalc();
        pChart->Invalidate();
        pChart->FinishToolOperation(FALSE, 0);
    }
    Invalidate();
    UpdateWindow();
    if (bChanged)
        SetPageModified(2);
}

void CBidAskPaneWnd::OnUpdateChartType(CCmdUI* pCmdUI)
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL)
        return;
    pCmdUI->Enable(pData->GetShowChart() != 0);
    // The reverse of the mapping in OnChartType: type 3 checks the command at offset 2.
    pCmdUI->SetCheck(pCmdUI->m_nID == static_cast<UINT>(pData->GetChartType()) + BIDASK_FIRST_CHART_COMMAND - 1);
}

// Returns TRUE only if the frequency really changed, which is how OnFreq decides whether to mark
// the page modified.
BOOL CBidAskPaneWnd::ChangeFreq(int nFreq)
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL || nFreq == pData->GetChartFreq())
        return FALSE;
    // Stored before the rebuild because AddStatRecord reads the frequency from the mode data to
    // choose between appending and replacing. The panes reload last, when the series is already
    // regrouped.
    pData->SetChartFreq(nFreq);
    RebuildStatSeries();
    m_wndSplit.ReloadPanes();
    Invalidate();
    UpdateWindow();
    return TRUE;
}

void CBidAskPaneWnd::OnFreq(UINT nID)
{
    CToolMgr* pTools = GetToolMgrOf(this);
    if (GetBidAskModeData() == NULL || pTools == NULL)
        return;
    CBidAskChart* pChart = m_wndSplit.GetChart();
    const BOOL bAttached = pChart != NULL && pTools->IsToolWnd(pChart);
    if (bAttached) {
        pChart->ReleaseTool();
        pChart->AttachTool();
    }
    RebuildStatSeries();
    const BOOL bChanged = ChangeFreq(FreqOfCommand(nID));
    // The tool is attached afresh once the series has its new grouping, and only then anchored
    // again. A chart that did not hold the tool at the start is left alone.
    if (bAttached) {
        pChart->ReleaseTool();
        pChart->AttachTool();
        pChart->ReanchorTool();
    }
    if (bChanged)
        SetPageModified(2);
}

void CBidAskPaneWnd::OnUpdateFreq(CCmdUI* pCmdUI)
{
    CBidAskModeData* pData = GetBidAskModeData();
    // Unlike the other update handlers, this one keeps the item enabled without mode data and
    // merely leaves it unchecked.
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(pData != NULL && FreqOfCommand(pCmdUI->m_nID) == pData->GetChartFreq());
}

void CBidAskPaneWnd::OnUpdateSettings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetBidAskModeData() != NULL);
}

void CBidAskPaneWnd::OnSettings()
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // The dialog edits a copy, so cancelling leaves the pane's data untouched, and ApplySettings
    // can still compare old with new to find what to refresh.
    CBidAskModeData copy;
    copy.CopyFrom(pData);
    if (CPaneSettingsDispatch::EditModeSettings(CBidAskModeData::MODE, this, copy) && ApplySettings(pData, &copy))
        Invalidate();
}

void CBidAskPaneWnd::OnPageCommand()
{
    // Posted, not sent, so this handler has returned before the main frame acts on the command.
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kPageCommand, 0);
}

LRESULT CBidAskPaneWnd::OnActiveSymbolChange(WPARAM wParam, LPARAM)
{
    CBidAskModeData* pData = GetBidAskModeData();
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pData == NULL || pszSymbol == NULL || pData->GetID() == pszSymbol)
        return 0;
    // FindSymbolGroup gets the address of this copy, and SetID below stores the string as it
    // stands after that call.
    CString strSymbol(pszSymbol);
    // Only statistics symbols, those that end a bid/ask sub-group, are taken.
    if (!pData->FindSymbolGroup(&strSymbol))
        return 0;
    // The chart's tools are let go while the old symbol is still in place, before the key is
    // dropped and fetched anew.
    m_wndSplit.ReleaseChartTools();
    pData->SetID(strSymbol);
    m_pStockKey = NULL;
    SubscribeSymbol();
    m_wndSplit.ReloadPanes();
    Invalidate();
    SetPageModified(1);
    return 0;
}

LRESULT CBidAskPaneWnd::OnDrawToolMode(WPARAM, LPARAM lParam)
{
    if (lParam == 1)
        m_wndSplit.OnModeChange(1);
    return 1;
}

LRESULT CBidAskPaneWnd::OnLoginCommand(WPARAM, LPARAM)
{
    return 0;
}

// Zero counts as forward. The page is not marked here; OnKeyDown does that after the call.
void CBidAskPaneWnd::StepChart(int nDelta)
{
    if (CBidAskChart* pChart = m_wndSplit.GetChart()) {
        if (nDelta < 0)
            pChart->PrevChart();
        else
            pChart->NextChart();
    }
    Invalidate();
}

void CBidAskPaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CBidAskModeData* pData = GetBidAskModeData();
    auto* pTool = dynamic_cast<CToolPaneBase*>(GetDrawToolWnd());
    // The draw tool gets the key first, and a key it takes goes no further.
    if ((pTool != NULL && pTool->RelayToolKeyMessage(WM_KEYDOWN, nChar, nRepCnt, nFlags)) || pData == NULL)
        return;
    const BOOL bChart = pData->GetShowChart() != 0;
    switch (nChar) {
    case VK_BACK:
        if (bChart) {
            StepChart(-1);
            SetPageModified(2);
        }
        break;
    case VK_SPACE:
        // With the table alone, space cycles the frequency 105, 101, 115 and back to 105; an
        // unknown value also goes to 105. Once a chart is shown, space steps the charts instead.
        if (pData->GetShowTable() != 0 && !bChart) {
            const int nFreq = pData->GetChartFreq();
            pData->SetChartFreq(nFreq == kFreqFiveMinutes ? kFreqMinute
                    : nFreq == kFreqMinute                ? kFreqTicks
                                                          : kFreqFiveMinutes);
            RebuildStatSeries();
            Invalidate();
            if (CBidAskQuoteTable* pTable = m_wndSplit.GetTable()) {
                pTable->Relayout();
                pTable->Invalidate();
            }
            SetPageModified(1);
        } else if (bChart) {
            StepChart(1);
            SetPageModified(1);
        }
        break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        // The paging and arrow keys belong to the table. The lParam is put together again as
        // WM_KEYDOWN has it, with the repeat count in the low word and the flags in the high word.
        if (CBidAskQuoteTable* pTable = m_wndSplit.GetTable())
            pTable->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        break;
    default: break;
    }
}

BOOL CBidAskPaneWnd::WantKeyMessage(MSG* pMsg)
{
    return pMsg != NULL && pMsg->message == WM_CHAR && pMsg->wParam == ' ';
}

BOOL CBidAskPaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Integer division drops turns smaller than one notch of 120. Only the sign of n is used, so a
    // delta of 240 scrolls one page just as 120 does.
    const int n = zDelta / WHEEL_DELTA;
    CBidAskQuoteTable* pTable = m_wndSplit.GetTable();
    if (pTable != NULL && n != 0)
        pTable->SendMessage(WM_VSCROLL, n > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    return TRUE;
}

BOOL CBidAskPaneWnd::ExecuteCommandText(CString* pText)
{
    UINT nIndex = 0;
    CMainFrame* pMain = GetMainFrameOf(this);
    // The index is checked against 1 because kToolCommands has two entries. Index 0 sends 6244,
    // which is 6231 + kDataTool, and index 1 sends 6231.
    if (pText == NULL || m_pShortcutMap == nullptr || !m_pShortcutMap->Lookup(*pText, &nIndex) || nIndex > 1)
        return FALSE;
    if (pMain != NULL)
        pMain->SendMessage(WM_COMMAND, kToolCommands[nIndex], 0);
    // A known code counts as handled even when there is no main frame to send it to.
    return TRUE;
}

CWnd* CBidAskPaneWnd::GetDrawToolWnd()
{
    return m_wndSplit.GetSafeHwnd() != NULL ? m_wndSplit.GetChart() : NULL;
}

void CBidAskPaneWnd::EnableDrawTool(BOOL bEnable)
{
    CPaneWnd::EnableDrawTool(bEnable);
    CToolMgr* pTools = GetToolMgrOf(this);
    CBidAskChart* pChart = m_wndSplit.GetSafeHwnd() != NULL ? m_wndSplit.GetChart() : NULL;
    // Only the data tool needs the chart repainted when drawing is switched on or off.
    if (pChart != NULL && pTools != NULL && pTools->GetCurrentToolID() == kDataTool)
        pChart->Invalidate();
}
