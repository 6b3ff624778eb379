// The mode wizard of a pane frame's tab: the mode-choice page over working
// copies of the settings, applied to the tab only on Finish.
#include "panes/PaneFrame.h"

#include "app/muApp.h"
#include "app/util/ModalGuard.h"
#include "frame/MainFrame.h"
#include "modesettings/WizardPage.h"
#include "modesettings/WizardPropertySheet.h"
#include "outside/muSymbol/ListID.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"

namespace {

const UINT kSameModeQuestion = 43511;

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
    CWnd* pOwner = GetMainFrameOf(this);
    CWizardPropertySheet sheet("", pOwner != NULL ? pOwner : this);
    const int nCurrent = pItem->GetMode();
    sheet.m_nModeIndex = nCurrent >= 1 && nCurrent <= 16 ? nCurrent - 1 : -1;
    sheet.InitSettings(GetActivePaneWnd());
    CWizardPage page;
    sheet.AddPage(&page);
    if (sheet.DoModal() != ID_WIZFINISH)
        return;
    const int nMode = sheet.m_nModeIndex + 1;
    if (nMode < 1 || nMode > 16 || GetActiveItem() != pItem)
        return;
    const BOOL bSameMode = nMode == nCurrent;
    if (bSameMode && ShowMessageID(this, kSameModeQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    sheet.ApplyToPane(nMode);
    if (bSameMode)
        ResetToUnassigned();
    CModeData* pData = pItem->GetModeData(nMode);
    if (pData == NULL)
        return;
    pData->Validate();
    pData->SetInitFlag(1);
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
