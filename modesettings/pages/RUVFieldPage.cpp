/*
 * Edits the sheet's working copy in two ways. The column lists belong to m_fields, which reaches
 * the copy through the callback given in the constructor. The two column flags and the name form
 * are held in page members: ReadModeData fills them, LoadData shows them, OnCommand follows the
 * clicks, and WriteModeData puts them back. The lists are also stored whenever the page is left
 * and filled again whenever it is entered.
 */
#include "modesettings/pages/RUVFieldPage.h"

#include "base/AppContext.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/tick/RUVModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 263;
constexpr int kShowID = 1181;
constexpr int kShowName = 1182;
constexpr int kNameField = 1242;
constexpr UINT kNothingShown = 43521;

} // namespace

BEGIN_MESSAGE_MAP(RUVFieldPage, CWizardSettingsPage)
END_MESSAGE_MAP()

RUVFieldPage::RUVFieldPage()
    : CWizardSettingsPage(kTemplate, 2, FALSE),
      m_fields(this, m_lbAvailable, m_lbSelected, [this] { return GetSheetModeData(); })
{
}

RUVModeData* RUVFieldPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<RUVModeData>(this, RUVModeData::MODE);
}

void RUVFieldPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The exchange can run many times, but a control may be attached to its window only once, so a
    // combo that already has a window is passed over.
    if (m_cbNameField.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kNameField, m_cbNameField);
    m_fields.Bind(pDX, m_btnAdd, m_btnRemove, m_btnUp, m_btnDown);
}

BOOL RUVFieldPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    // The base call above runs the first data exchange, which binds the two arrow buttons, so this
    // has to follow it.
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    RefreshControls();
    return TRUE;
}

BOOL RUVFieldPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<RUVModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_bShowSymbolID = pData->GetShowSymbolIDField();
    m_bShowSymbolName = pData->GetShowSymbolNameField();
    m_nNameField = pData->GetNameField();
    return TRUE;
}

// The lists are in the copy already; the name form only while it is shown.
void RUVFieldPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<RUVModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetShowSymbolIDField(m_bShowSymbolID);
    pData->SetShowSymbolNameField(m_bShowSymbolName);
    if (m_bShowSymbolName)
        pData->SetNameField(m_nNameField);
    m_fields.Store();
}

BOOL RUVFieldPage::SaveData()
{
    if (m_bShowSymbolID || m_bShowSymbolName)
        return TRUE;
    ShowMessageID(this, kNothingShown, MB_OK);
    return FALSE;
}

void RUVFieldPage::LoadData()
{
    SetCheck(kShowID, m_bShowSymbolID);
    SetCheck(kShowName, m_bShowSymbolName);
    FillNameFieldCombo();
    m_fields.Fill();
    m_fields.UpdateAddRemove();
    BuildStepTab();
}

// A form outside the five leaves the combo without a choice.
void RUVFieldPage::FillNameFieldCombo()
{
    RUVFieldLists::FillNameForms(m_cbNameField, m_nNameField);
    EnableItem(kNameField, m_bShowSymbolName);
}

// The display page may have changed the layout kind meanwhile.
BOOL RUVFieldPage::OnSetActive()
{
    m_fields.Fill();
    return CWizardSettingsPage::OnSetActive();
}

BOOL RUVFieldPage::OnKillActive()
{
    // Stored before the page is left, because the next activation fills the lists afresh.
    m_fields.Store();
    return CWizardSettingsPage::OnKillActive();
}

BOOL RUVFieldPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // A control's notification carries its window in lParam. Zero means a menu or accelerator
    // command, whose id must not be taken for one of the controls here.
    if (lParam == 0)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (nCode == BN_CLICKED && nID == kShowID) {
        m_bShowSymbolID = IsChecked(kShowID);
        return TRUE;
    }
    if (nCode == BN_CLICKED && nID == kShowName) {
        m_bShowSymbolName = IsChecked(kShowName);
        EnableItem(kNameField, m_bShowSymbolName);
        return TRUE;
    }
    if (nCode == CBN_SELCHANGE && nID == kNameField) {
        // GetCurSel gives -1 when nothing is chosen, and the form then stays as it was. The form
        // number is the item's data, not its position in the list.
        if (m_cbNameField.GetCurSel() >= 0)
            m_nNameField = static_cast<int>(m_cbNameField.GetItemData(m_cbNameField.GetCurSel()));
        return TRUE;
    }
    if (m_fields.OnCommand(nID, nCode))
        return TRUE;
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

} // namespace wizpages
