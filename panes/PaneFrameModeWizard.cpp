// The wizards of a pane frame's tab, for its mode and for one mode's
// settings: the mode-choice page over working copies of the settings,
// applied to the tab only on Finish.
#include "panes/PaneFrame.h"

#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "frame/MainFrame.h"
#include "modesettings/wizard/WizardPage.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muSymbol/ListID.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"

namespace {

const UINT kSameModeQuestion = 43511;

CWnd* WizardOwner(CPaneFrame* pFrame)
{
    CWnd* pMain = GetMainFrameOf(pFrame);
    return pMain != NULL ? pMain : pFrame;
}

// The chosen mode after Finish, else 0. From the pane's settings the copy of
// the starting mode is the tab's own and the wizard opens on the mode
// choice; otherwise every mode starts from its defaults and the wizard on
// the mode's first settings page.
int RunWizard(CPaneFrame* pFrame, CWizardPropertySheet& sheet, CWizardPage& page, int nStartMode, BOOL bFromPane)
{
    const int nIndex = nStartMode >= 1 && nStartMode <= 16 ? nStartMode - 1 : -1;
    if (bFromPane)
        sheet.m_nModeIndex = nIndex;
    sheet.InitSettings(pFrame->GetActivePaneWnd());
    sheet.m_nModeIndex = nIndex;
    if (bFromPane)
        sheet.AddPage(&page);
    else
        page.AddToSheet(sheet);
    if (sheet.DoModal() != ID_WIZFINISH)
        return 0;
    const int nMode = sheet.m_nModeIndex + 1;
    return nMode >= 1 && nMode <= 16 ? nMode : 0;
}

// The wizard's copy into the tab, ready to be shown.
CModeData* TakeWizardSettings(CWizardPropertySheet& sheet, CPaneItem* pItem, int nMode)
{
    sheet.ApplyToPane(nMode);
    CModeData* pData = pItem->GetModeData(nMode);
    if (pData != NULL) {
        pData->Validate();
        pData->SetInitFlag(1);
    }
    return pData;
}

} // namespace

void CPaneFrame::OnUpdateChooseMode(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageDocument();
    pCmdUI->Enable(pSet != NULL && !pSet->IsSystemPage() && !pSet->IsLock() && !IsRotating() && !pSet->IsRotate());
}

void CPaneFrame::OnChooseMode()
{
    CPageSet* pSet = GetPageDocument();
    CPaneItem* pItem = GetActiveItem();
    if (pSet == NULL || pSet->IsLock() || pItem == NULL)
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CWizardPropertySheet sheet("", WizardOwner(this));
    CWizardPage page;
    const int nCurrent = pItem->GetMode();
    const int nMode = RunWizard(this, sheet, page, nCurrent, TRUE);
    if (nMode == 0 || GetActiveItem() != pItem)
        return;
    const BOOL bSameMode = nMode == nCurrent;
    if (bSameMode && ShowMessageID(this, kSameModeQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CModeData* pData = TakeWizardSettings(sheet, pItem, nMode);
    if (pData == NULL)
        return;
    // The window is rebuilt even though its mode stays.
    if (bSameMode)
        ResetToUnassigned();
    SelectMode(nMode, TRUE);
    CPageViewWnd* pView = GetPageViewWnd();
    CListID* pID = pData->HasListID() ? pData->GetListID(1) : NULL;
    if (!IsMultiSync() || pView == NULL || pID == NULL)
        return;
    pView->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pID), 0);
    CString strSymbol;
    if (pData->GetSymbolID(&strSymbol) && !strSymbol.IsEmpty())
        pView->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
}

void CPaneFrame::OnModeSettingsWizard(UINT nID)
{
    CModalGuard guard;
    CPaneItem* pItem = GetActiveItem();
    if (!CModalGuard::CanShowModal(this) || pItem == NULL)
        return;
    CWizardPropertySheet sheet("", WizardOwner(this));
    CWizardPage page;
    const int nMode = RunWizard(this, sheet, page, static_cast<int>(nID - PANE_SETTINGS_WIZARD_BASE), FALSE);
    if (nMode != 0 && GetActiveItem() == pItem && TakeWizardSettings(sheet, pItem, nMode) != NULL)
        SelectMode(nMode, FALSE);
}

BOOL CPaneFrame::TakeWizardMode(CWizardPropertySheet& sheet, int nMode)
{
    CPaneItem* pItem = GetActiveItem();
    if (pItem == NULL || nMode < 1 || nMode > WIZARD_MODE_COUNT)
        return FALSE;
    sheet.SetTargetPane(GetActivePaneWnd());
    if (TakeWizardSettings(sheet, pItem, nMode) == NULL)
        return FALSE;
    SelectMode(nMode, FALSE);
    return TRUE;
}
