/*
 * Runs a wizard page of fonts and a title switch for any mode, leaving the class check and the
 * title access to virtual methods of the derived page. The font values live in m_fonts and the
 * switch in m_bShowTitle; SaveData runs the exchange and then StoreData writes both into the
 * sheet's settings for m_nMode.
 */
#include "modesettings/pages/ModeFontPage.h"

#include "modesettings/wizard/WizardPropertySheet.h"

namespace wizpages {

// The two Ids structs differ: this one has the title switch second, so the three font ids are
// picked out by name.
CModeFontPage::CModeFontPage(UINT nIDTemplate, int nStep, int nMode, const Ids& ids)
    : CWizardSettingsPage(nIDTemplate, nStep, FALSE), m_nMode(nMode), m_ids(ids),
      m_fonts({ids.nFontSize, ids.nTextFace, ids.nDigitFace})
{
}

void CModeFontPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_btnShowTitle.GetSafeHwnd() == NULL)
        DDX_Control(pDX, m_ids.nShowTitle, m_btnShowTitle);
    m_fonts.Bind(pDX);
}

BOOL CModeFontPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

BOOL CModeFontPage::SaveData()
{
    if (!UpdateData(TRUE))
        return FALSE;
    StoreData();
    return TRUE;
}

void CModeFontPage::StoreData()
{
    // Under any other parent the cast gives NULL and nothing is stored.
    auto* pSheet = dynamic_cast<CWizardPropertySheet*>(GetParent());
    if (pSheet != NULL)
        WriteModeData(pSheet->GetModeData(m_nMode));
}

void CModeFontPage::LoadData()
{
    SetCheck(m_ids.nShowTitle, m_bShowTitle);
    m_fonts.Load();
    BuildStepTab();
}

BOOL CModeFontPage::ReadModeData(CModeData* pModeData)
{
    // This check must come first, because CModeFontPageOf reaches the title switch through an
    // unchecked static_cast.
    if (!IsOwnClass(pModeData))
        return FALSE;
    m_bShowTitle = GetShowTitleOf(pModeData);
    m_fonts.Read(pModeData);
    return TRUE;
}

void CModeFontPage::WriteModeData(CModeData* pModeData)
{
    if (!IsOwnClass(pModeData))
        return;
    SetShowTitleOf(pModeData, m_bShowTitle);
    m_fonts.Write(pModeData);
}

// The controls' ids are the mode's, so the notifications are told apart here.
BOOL CModeFontPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // A nonzero lParam marks a control's notification, not a menu or accelerator command.
    if (lParam != 0 && !m_fonts.OnCommand(nID, nCode) && nCode == BN_CLICKED && nID == m_ids.nShowTitle)
        m_bShowTitle = IsChecked(m_ids.nShowTitle);
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

} // namespace wizpages
