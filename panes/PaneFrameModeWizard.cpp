// The wizards of a pane frame's tab, for its mode and for one mode's
// settings: the mode-choice page over working copies of the settings,
// applied to the tab only on Finish.
#include "panes/PaneFrame.h"

#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "frame/MainFrame.h"
#include "panes/ModeWizard.h"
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
int RunWizard(CPaneFrame* pFrame, IModeWizard& wizard, int nStartMode, BOOL bFromPane)
{
    return wizard.Run(bFromPane ? IModeWizard::Start::FromPane : IModeWizard::Start::ModeSettings, nStartMode,
        pFrame->GetActivePaneWnd());
}

// The wizard's copy into the tab, ready to be shown.
CModeData* TakeWizardSettings(IModeWizard& wizard, CPaneItem* pItem, int nMode)
{
    wizard.ApplyToPane(nMode);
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
    std::unique_ptr<IModeWizard> pWizard = IModeWizard::Make(WizardOwner(this));
    if (pWizard == nullptr)
        return;
    const int nCurrent = pItem->GetMode();
    const int nMode = RunWizard(this, *pWizard, nCurrent, TRUE);
    if (nMode == 0 || GetActiveItem() != pItem)
        return;
    const BOOL bSameMode = nMode == nCurrent;
    if (bSameMode && ShowMessageID(this, kSameModeQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CModeData* pData = TakeWizardSettings(*pWizard, pItem, nMode);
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
    std::unique_ptr<IModeWizard> pWizard = IModeWizard::Make(WizardOwner(this));
    if (pWizard == nullptr)
        return;
    const int nMode = RunWizard(this, *pWizard, static_cast<int>(nID - PANE_SETTINGS_WIZARD_BASE), FALSE);
    if (nMode != 0 && GetActiveItem() == pItem && TakeWizardSettings(*pWizard, pItem, nMode) != NULL)
        SelectMode(nMode, FALSE);
}

BOOL CPaneFrame::TakeWizardMode(IModeWizard& wizard, int nMode)
{
    CPaneItem* pItem = GetActiveItem();
    if (pItem == NULL || nMode < 1 || nMode > IModeWizard::kModeCount)
        return FALSE;
    wizard.SetTargetPane(GetActivePaneWnd());
    if (TakeWizardSettings(wizard, pItem, nMode) == NULL)
        return FALSE;
    SelectMode(nMode, FALSE);
    return TRUE;
}
