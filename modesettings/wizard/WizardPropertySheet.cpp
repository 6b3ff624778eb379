/*
 * Holds working copies of the modes' settings and moves them between the pane, the copies and the
 * pages. ReloadSettings fills the copies, LoadPage and SavePage exchange one page with the copy
 * that m_nModeIndex selects, and ApplyToPane writes a copy to the pane. The index must therefore
 * be right before a page is loaded or saved. Steps clicked on a page's strip come in through
 * OnLButtonDown and become a page change or a Finish.
 */
#include "modesettings/wizard/WizardPropertySheet.h"

#include "modesettings/ModePropertyPage.h"
#include "panes/ModeDataClassTable.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"

IMPLEMENT_DYNAMIC(CWizardPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CWizardPropertySheet, CPropertySheet)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

const int kKChartMode = 10;

// Gives an empty pointer when the mode has no class or its object is not a CModeData; such an
// object is deleted here, as nobody else would own it.
std::unique_ptr<CModeData> NewModeData(int nMode)
{
    CRuntimeClass* pClass = GetModeDataClass(nMode);
    CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
    auto* pData = dynamic_cast<CModeData*>(pObject);
    if (pData == NULL)
        delete pObject;
    return std::unique_ptr<CModeData>(pData);
}

} // namespace

CWizardPropertySheet::CWizardPropertySheet(LPCTSTR pszCaption, CWnd* pParent, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParent, iSelectPage)
{
    for (int i = 0; i < WIZARD_MODE_COUNT; ++i)
        m_modes[static_cast<size_t>(i)] = NewModeData(i + 1);
    m_psh.dwFlags |= PSH_WIZARDHASFINISH;
    SetWizardMode();
}

CWizardPropertySheet::~CWizardPropertySheet() = default;

CModeData* CWizardPropertySheet::GetModeData(int nMode)
{
    // A mode whose copy could not be created gets the fallback too, so the result is never NULL.
    if (nMode < 1 || nMode > WIZARD_MODE_COUNT || m_modes[static_cast<size_t>(nMode - 1)] == nullptr)
        return &m_fallback;
    return m_modes[static_cast<size_t>(nMode - 1)].get();
}

void CWizardPropertySheet::InitSettings(CPaneWnd* pPaneWnd)
{
    m_pPaneWnd = pPaneWnd;
    ReloadSettings();
}

void CWizardPropertySheet::ReloadSettings()
{
    CPaneItem* pDefault = GetDefaultPaneItem();
    for (int nMode = 1; nMode <= WIZARD_MODE_COUNT; ++nMode) {
        CModeData* pCopy = m_modes[static_cast<size_t>(nMode - 1)].get();
        CModeData* pSrc = pDefault != NULL ? pDefault->GetModeData(nMode) : NULL;
        // Copies only between objects of exactly the same class; otherwise the working copy stays
        // as it was.
        if (pCopy == NULL || pSrc == NULL || pSrc->GetRuntimeClass() != pCopy->GetRuntimeClass())
            continue;
        pCopy->CopyFrom(pSrc);
        if (nMode == kKChartMode)
            pCopy->Validate();
        pCopy->SetDefaults();
    }
    if (m_pPaneWnd == NULL || m_nModeIndex < 0 || m_nModeIndex >= WIZARD_MODE_COUNT)
        return;
    // Runs after the loop so that the pane's own settings replace the defaults for the chosen
    // mode.
    CModeData* pCopy = m_modes[static_cast<size_t>(m_nModeIndex)].get();
    CModeData* pOwn = m_pPaneWnd->GetModeData(m_nModeIndex + 1);
    if (pCopy != NULL && pOwn != NULL && pOwn->GetRuntimeClass() == pCopy->GetRuntimeClass())
        pCopy->CopyFrom(pOwn);
}

void CWizardPropertySheet::ApplyToPane(int nMode)
{
    if (nMode < 1 || nMode > WIZARD_MODE_COUNT || m_pPaneWnd == NULL)
        return;
    CModeData* pCopy = m_modes[static_cast<size_t>(nMode - 1)].get();
    CPaneItem* pItem = m_pPaneWnd->GetPaneItem();
    if (pCopy == NULL || pItem == NULL)
        return;
    // Existing settings are overwritten in place; if their class differs they are left alone and
    // nothing is added.
    if (CModeData* pOwn = pItem->GetModeData(nMode)) {
        if (pOwn->GetRuntimeClass() == pCopy->GetRuntimeClass())
            pOwn->CopyFrom(pCopy);
        return;
    }
    std::unique_ptr<CModeData> pNew = NewModeData(nMode);
    if (pNew == nullptr)
        return;
    pNew->CopyFrom(pCopy);
    // release() gives up ownership here as the item receives the object.
    pItem->AddModeData(pNew.release(), nMode);
}

BOOL CWizardPropertySheet::LoadPage(CPropertyPage* pPage)
{
    auto* pModePage = dynamic_cast<CModePropertyPage*>(pPage);
    return pModePage != NULL && pModePage->LoadModeData(GetModeDataOfIndex(m_nModeIndex));
}

void CWizardPropertySheet::SavePage(CPropertyPage* pPage)
{
    if (auto* pModePage = dynamic_cast<CModePropertyPage*>(pPage))
        pModePage->SaveModeData(GetModeDataOfIndex(m_nModeIndex));
}

void CWizardPropertySheet::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A real left click carries at least MK_LBUTTON in its flags, so 0 can mark a step.
    if (nFlags != 0) {
        CPropertySheet::OnLButtonDown(nFlags, point);
        return;
    }
    const int nStep = point.x;
    // With four pages, steps 0 to 3 are page indexes and step 4 is Finish. The command is posted,
    // so this handler returns before Finish runs.
    if (nStep == GetPageCount()) {
        CWnd* pFinish = GetDlgItem(ID_WIZFINISH);
        PostMessage(WM_COMMAND, MAKEWPARAM(ID_WIZFINISH, BN_CLICKED),
            reinterpret_cast<LPARAM>(pFinish != NULL ? pFinish->GetSafeHwnd() : NULL));
        return;
    }
    if (nStep != GetActiveIndex())
        SetActivePage(nStep);
}
