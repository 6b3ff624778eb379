#include "modesettings/pages/ModeFontPage.h"

#include "app/util/FontSizeCombo.h"
#include "modesettings/FontFaceCombos.h"
#include "modesettings/wizard/WizardPropertySheet.h"

namespace wizpages {

CModeFontPage::CModeFontPage(UINT nIDTemplate, int nStep, int nMode, const Ids& ids)
    : CWizardSettingsPage(nIDTemplate, nStep, FALSE), m_nMode(nMode), m_ids(ids)
{
}

void CModeFontPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_cbFontSize.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, m_ids.nFontSize, m_cbFontSize);
    DDX_Control(pDX, m_ids.nShowTitle, m_btnShowTitle);
    DDX_Control(pDX, m_ids.nTextFace, m_cbTextFace);
    DDX_Control(pDX, m_ids.nDigitFace, m_cbDigitFace);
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
    auto* pSheet = dynamic_cast<CWizardPropertySheet*>(GetParent());
    if (pSheet != NULL)
        WriteModeData(pSheet->GetModeData(m_nMode));
}

// A face no longer installed shows, and is kept, as its fallback.
void CModeFontPage::LoadData()
{
    FillFaceCombos(&m_cbTextFace, &m_cbDigitFace);
    SetCheck(m_ids.nShowTitle, m_bShowTitle);
    FillFontSizeCombo(&m_cbFontSize);
    SelectFontSizeCombo(&m_cbFontSize, m_nFontSize);
    ChooseFaceCombos(&m_cbTextFace, &m_cbDigitFace, m_strTextFace, m_strDigitFace);
    BuildStepTab();
}

BOOL CModeFontPage::ReadModeData(CModeData* pModeData)
{
    if (!IsOwnClass(pModeData))
        return FALSE;
    m_bShowTitle = GetShowTitleOf(pModeData);
    m_nFontSize = pModeData->GetFontSize();
    m_strTextFace = pModeData->GetTextFontFace();
    m_strDigitFace = pModeData->GetDigitFontFace();
    return TRUE;
}

void CModeFontPage::WriteModeData(CModeData* pModeData)
{
    if (!IsOwnClass(pModeData))
        return;
    SetShowTitleOf(pModeData, m_bShowTitle);
    pModeData->SetFontSize(m_nFontSize);
    pModeData->SetTextFontFace(m_strTextFace);
    pModeData->SetDigitFontFace(m_strDigitFace);
}

// A size the combo does not list stays until another is picked.
void CModeFontPage::OnFontSizeChange()
{
    if (m_cbFontSize.GetCurSel() != CB_ERR)
        m_nFontSize = GetFontSizeComboSel(&m_cbFontSize);
}

void CModeFontPage::OnTextFaceChange()
{
    m_strTextFace = GetFaceComboSel(&m_cbTextFace, m_strTextFace);
}

void CModeFontPage::OnDigitFaceChange()
{
    m_strDigitFace = GetFaceComboSel(&m_cbDigitFace, m_strDigitFace);
}

void CModeFontPage::OnShowTitleClick()
{
    m_bShowTitle = IsChecked(m_ids.nShowTitle);
}

// The controls' ids are the mode's, so the notifications are told apart here.
BOOL CModeFontPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam != 0 && nCode == CBN_SELCHANGE) {
        if (nID == m_ids.nFontSize)
            OnFontSizeChange();
        else if (nID == m_ids.nTextFace)
            OnTextFaceChange();
        else if (nID == m_ids.nDigitFace)
            OnDigitFaceChange();
    } else if (lParam != 0 && nCode == BN_CLICKED && nID == m_ids.nShowTitle) {
        OnShowTitleClick();
    }
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

} // namespace wizpages
