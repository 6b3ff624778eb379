// The pane frame's own commands: a tab's mode, the layout after a size, the
// page's cross line, the maximise button, the chart tools' deletion, and the
// update rules of the bar and menu commands the shown pane carries out.
#include "panes/PaneFrame.h"

#include "base/FontSetting.h"
#include "frame/MainFrame.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"
#include "platform/kit.h"
#include "platform/kit/XTPControlCmdUI.h"
#include "platform/kit/XTPControlNotify.h"

void CPaneFrame::OnSelectModeCommand(UINT nID)
{
    // The command ids run in mode order, so the offset from the first one plus 1 is the mode: 6151
    // gives 1 and 6166 gives 16.
    SelectMode(static_cast<int>(nID - PANE_MODE_COMMAND_FIRST) + 1, FALSE);
}

void CPaneFrame::OnUpdateSelectModeCommand(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    CPageSet* pSet = GetPageDocument();
    const int nMode = static_cast<int>(pCmdUI->m_nID - PANE_MODE_COMMAND_FIRST) + 1;
    // A frame without a page set counts as unlocked here; just a set that is locked turns the
    // command off.
    pCmdUI->Enable(pItem != NULL && (pSet == NULL || !pSet->IsLock()));
    pCmdUI->SetCheck(pItem != NULL && pItem->GetMode() == nMode);
}

void CPaneFrame::OnRecalcCommand()
{
    RecalcLayout();
    Invalidate(FALSE);
}

namespace {

BOOL IsPaneWithoutFonts(int nMode)
{
    return nMode == 13 || nMode == 15;
}

// A pane whose settings hold their symbol fixed takes no list from the bar.
BOOL KeepsSymbolFixed(CModeData* pData, int nMode, UINT nID)
{
    // A mode not listed here returns FALSE even when its settings lock the symbol.
    switch (nMode) {
    case 1:
    case 5:
    case 10:
    case 11:
    case 12:
    case 16:
        return pData->IsSymbolLocked();
    // Mode 4 has a second lock that counts for the group command alone: with just the group
    // locked, 5003 is refused while 5002 passes.
    case 4:
        return pData->IsSymbolLocked() || (nID == PANE_LIST_GROUP_COMMAND && pData->IsGroupLocked());
    default:
        return FALSE;
    }
}

} // namespace

void CPaneFrame::OnUpdateSymbolListCommand(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    // The order matters: pData is tested before KeepsSymbolFixed uses it, and a non-null pData
    // also proves pItem, from which it came.
    pCmdUI->Enable(GetPageLayout() != NULL && pData != NULL && !KeepsSymbolFixed(pData, pItem->GetMode(), pCmdUI->m_nID)
        && pData->HasListID());
}

void CPaneFrame::OnUpdateModeLabel(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageDocument();
    pCmdUI->Enable(GetPageLayout() != NULL && GetActiveItem() != NULL && pSet != NULL && !pSet->IsSystemPage()
        && !pSet->IsLock());
}

void CPaneFrame::OnModeComboExecute(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The cast yields NULL for a control that is no combo box, and the selection is negative while
    // no row is chosen; either way the mode stays.
    auto* pCombo = dynamic_cast<CXTPControlComboBox*>(reinterpret_cast<NMXTPCONTROL*>(pNMHDR)->pControl);
    if (pCombo != NULL && pCombo->GetCurSel() >= 0)
        SelectMode(static_cast<int>(pCombo->GetItemData(pCombo->GetCurSel())), FALSE);
    *pResult = TRUE;
}

void CPaneFrame::OnUpdateModeCombo(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageDocument();
    CPaneItem* pItem = GetActiveItem();
    if (GetPageLayout() == NULL || pItem == NULL || (pSet != NULL && pSet->IsSystemPage())) {
        pCmdUI->Enable(FALSE);
        return;
    }
    auto* pControlUI = dynamic_cast<CXTPControlCmdUI*>(pCmdUI);
    auto* pCombo = pControlUI != NULL ? dynamic_cast<CXTPControlComboBox*>(pControlUI->GetControl()) : NULL;
    // An open list keeps what the user is pointing at.
    if (pCombo == NULL || (pCombo->GetParent() != NULL && pCombo->GetParent()->IsTrackingMode()))
        return;
    const BOOL bUnlocked = pSet == NULL || !pSet->IsLock();
    int nFound = -1;
    // Mode 0 skips the search, so nFound stays -1 and the box shows no row. If two rows carried
    // the same mode, the last would win.
    for (int i = 0; i < pCombo->GetCount() && pItem->GetMode() != 0; ++i)
        if (static_cast<int>(pCombo->GetItemData(i)) == pItem->GetMode())
            nFound = i;
    if (pCombo->GetCurSel() != nFound)
        pCombo->SetCurSel(nFound);
    // A tab of mode 0 keeps the box usable so that a mode can be picked; a mode the box has no row
    // for disables it.
    pCmdUI->Enable(bUnlocked && (pItem->GetMode() == 0 || nFound >= 0));
}

void CPaneFrame::OnUpdateFontMenu(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    // A frame without an item leaves the menu enabled, whereas an item without settings, or of
    // mode 13 or 15, disables it.
    pCmdUI->Enable(GetPageLayout() != NULL
        && (pItem == NULL || (pItem->GetActiveModeData() != NULL && !IsPaneWithoutFonts(pItem->GetMode()))));
}

void CPaneFrame::OnUpdateFontSizeCommand(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    // Past these tests pItem and pData are both set, and the settings' own font object decides the
    // state of the command.
    if (GetPageLayout() == NULL || pData == NULL || IsPaneWithoutFonts(pItem->GetMode()))
        pCmdUI->Enable(FALSE);
    else
        pData->GetFontSetting().OnUpdateFontSizeCmd(pCmdUI);
}

void CPaneFrame::OnUpdateCrossLine(CCmdUI* pCmdUI)
{
    CPageLayout* pLayout = GetPageLayout();
    pCmdUI->Enable(pLayout != NULL);
    pCmdUI->SetCheck(pLayout != NULL && pLayout->GetShowCrossLine());
}

void CPaneFrame::OnCrossLine()
{
    CPageLayout* pLayout = GetPageLayout();
    if (pLayout == NULL)
        return;
    pLayout->SetShowCrossLine(!pLayout->GetShowCrossLine());
    // The flag is flipped before the view is looked up, so it changes even when there is no view
    // to tell.
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->RaiseModifiedLevel(1);
}

void CPaneFrame::OnMaximizeButton()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CPageViewWnd* pView = GetPageViewWnd();
    if (pMain == NULL || pView == NULL)
        return;
    SetFocus();
    // The zoom command below names no pane, so this frame has to be the active one before it is
    // sent.
    pView->ActivatePaneFrame(this);
    // Worked out before the command is sent, while IsZoomed still tells the old state. A zoomed
    // view gives FALSE, as does one that cannot zoom, so the button ends unchecked with the
    // maximise tip.
    const BOOL bWillZoom = !pView->IsZoomed() && pView->CanZoom();
    m_maximizeBtn.SetCheck(bWillZoom ? 1 : 0);
    if (m_maximizeTip.GetSafeHwnd() != NULL)
        m_maximizeTip.UpdateTipText(bWillZoom ? PANE_RESTORE_TIP : PANE_MAXIMIZE_TIP, &m_maximizeBtn);
    pMain->SendMessage(WM_COMMAND, PANE_ZOOM_COMMAND, 0);
}

BOOL CPaneFrame::PassesPaneSettings() const
{
    CPageLayout* pLayout = GetPageLayout();
    CPageSet* pSet = GetPageDocument();
    return pLayout != NULL && pSet != NULL && !pLayout->IsBlank() && !pSet->IsLock();
}

void CPaneFrame::OnUpdatePaneSettings(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageDocument();
    CPaneWnd* pWnd = GetActivePaneWnd();
    CPaneItem* pItem = GetActiveItem();
    const BOOL bHasSettings = pItem != NULL && pItem->GetActiveModeData() != NULL;
    // Rotation of the page set and rotation of this pane each block the command. The window is
    // asked last, after its NULL test, and is told whether the item has settings.
    pCmdUI->Enable(pSet != NULL && !pSet->IsLock() && !pSet->IsRotate() && !IsRotating() && pWnd != NULL
        && pWnd->CanOpenSettings(bHasSettings));
}

void CPaneFrame::OnUpdateDeleteTools(CCmdUI* pCmdUI)
{
    CPaneWnd* pWnd = GetActivePaneWnd();
    CPaneItem* pItem = GetActiveItem();
    pCmdUI->Enable(pWnd != NULL && pWnd->GetDrawToolWnd() != NULL && pItem != NULL && pItem->GetToolCount() > 0);
}

void CPaneFrame::OnDeleteTools()
{
    CPaneWnd* pWnd = GetActivePaneWnd();
    CPaneItem* pItem = GetActiveItem();
    if (pWnd == NULL || pItem == NULL)
        return;
    pItem->RemoveTools(NULL, 0);
    // The tool data now holds none for the symbol, so the reload leaves the chart bare.
    pItem->SetToolSymbol(pItem->GetToolSymbol());
    // The item's tools are gone even when the pane has no drawing window; just the repaint needs
    // one.
    if (CWnd* pDraw = pWnd->GetDrawToolWnd())
        pDraw->Invalidate(FALSE);
}

void CPaneFrame::OnUpdateModeSettingsCommand(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    const int nMode = pItem != NULL ? pItem->GetMode() : 0;
    CPageSet* pSet = GetPageDocument();
    BOOL bEnable = FALSE;
    switch (pCmdUI->m_nID) {
    case PANE_MODE_SETTINGS_FIRST:
        bEnable = nMode == 7 || nMode == 10 || nMode == 16;
        break;
    case PANE_MODE_SETTINGS_FIRST + 1:
        bEnable = nMode == 4 || nMode == 5;
        break;
    case PANE_FORWARD_SETTINGS_COMMAND:
        bEnable = nMode == 1;
        break;
    case PANE_COLUMN_TITLE_COMMAND:
        bEnable = nMode == 4;
        break;
    case PANE_KCHART_PANELS_COMMAND:
    case PANE_KCHART_INDICATORS_COMMAND:
        bEnable = nMode == 10 && CPaneSettingsDispatch::CanEditInSheet(pCmdUI->m_nID, pData);
        break;
    case PANE_OPTION_SETTINGS_COMMAND:
        bEnable = nMode == 6 && CPaneSettingsDispatch::CanEditInSheet(pCmdUI->m_nID, pData);
        break;
    case PANE_SIGNAL_SETTINGS_COMMAND:
        bEnable = nMode == 8 && CPaneSettingsDispatch::CanEditInSheet(pCmdUI->m_nID, pData);
        break;
    case PANE_MODE_SETTINGS_LAST:
        bEnable = pSet != NULL && pSet->IsSystemPage();
        break;
    default:
        break;
    }
    // Settings are needed in every case, so a tab without them disables even the last command,
    // which otherwise looks at the page and not at the mode.
    pCmdUI->Enable(pData != NULL && bEnable);
}

void CPaneFrame::OnModeSettingsCommand(UINT nID)
{
    CPaneSettingsDispatch(this).OnModeSettings(nID);
}

void CPaneFrame::OnUpdateColumnCount(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    pCmdUI->Enable(pItem != NULL);
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    const int nColumns = pData != NULL ? pData->GetColumnCount() : 0;
    // The ids count up from one column: 9663 - 9661 + 1 gives 3. A count of 0, as for a tab
    // without settings, checks nothing.
    pCmdUI->SetCheck(nColumns != 0 && nColumns == static_cast<int>(pCmdUI->m_nID - PANE_COLUMN_COUNT_FIRST) + 1);
}

void CPaneFrame::OnColumnCount(UINT nID)
{
    CPaneSettingsDispatch(this).OnColumnCount(nID);
}
