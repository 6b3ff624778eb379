/*
 * Leaves the choosing to the alert picker and holds just two id arrays, the chosen alerts and the
 * checked ones. LoadData feeds the picker straight from the sheet's copy, and SaveData collects
 * both arrays, refuses if either is empty, and otherwise stores them through WriteModeData.
 */
#include "modesettings/pages/SignalAlertPage.h"

#include "base/AppContext.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "panes/signal/SignalModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 272;
constexpr int kStep = 1;
constexpr UINT kNoneChosen = 43523;
constexpr UINT kNoneChecked = 43509;
const AlertPickerConfig kPicker = {MU_GROUP_ALERT, 1243, 1242, 1204, 1202, 1103, 1104, 1101, 1102, TRUE};

} // namespace

BEGIN_MESSAGE_MAP(CSignalAlertPage, CWizardSettingsPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSignalAlertPage::CSignalAlertPage() : CWizardSettingsPage(kTemplate, kStep, TRUE), m_picker(this, kPicker) {}

CSignalModeData* CSignalAlertPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CSignalModeData>(this, CSignalModeData::MODE);
}

void CSignalAlertPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    m_picker.Bind(pDX);
}

BOOL CSignalAlertPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    // The picker's buttons are bound during the exchange that the base call runs, so this cannot
    // come earlier.
    SetUpMoveButtons(m_ToolTip, this, m_picker.GetUpButton(), m_picker.GetDownButton());
    RefreshControls();
    return TRUE;
}

void CSignalAlertPage::OnDestroy()
{
    m_picker.FreeAlertCatalogue();
    CWizardSettingsPage::OnDestroy();
}

// The lists come from the sheet's copy each time, so a page rebuilt after a
// return to the mode choice shows what the sheet holds.
void CSignalAlertPage::LoadData()
{
    if (const CSignalModeData* pData = GetSheetModeData())
        m_picker.Refresh(*pData->GetAlertSelectID(), *pData->GetAlertID());
    BuildStepTab();
}

BOOL CSignalAlertPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only control notifications, which carry a window in lParam, are offered to the picker.
    if (lParam != 0 && m_picker.OnCommand(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

BOOL CSignalAlertPage::SaveData()
{
    m_picker.CollectChosenAlertIDs(m_astrChosenID);
    if (m_astrChosenID.GetSize() == 0) {
        ShowMessageID(this, kNoneChosen, MB_OK);
        return FALSE;
    }
    // A list can be chosen and still have nothing ticked: three alerts with no tick pass the first
    // test and are refused here.
    m_picker.CollectCheckedAlertIDs(m_astrCheckedID);
    if (m_astrCheckedID.GetSize() == 0) {
        ShowMessageID(this, kNoneChecked, MB_OK);
        return FALSE;
    }
    StoreData();
    return TRUE;
}

void CSignalAlertPage::StoreData()
{
    WriteModeData(GetSheetModeData());
}

BOOL CSignalAlertPage::ReadModeData(CModeData* pModeData)
{
    // There is nothing to load into members, so this only reports whether the data is of the
    // signal pane's type.
    return dynamic_cast<CSignalModeData*>(pModeData) != NULL;
}

void CSignalAlertPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CSignalModeData*>(pModeData);
    // The chosen array is empty until SaveData has collected it. Storing before then leaves the
    // alert lists in the copy alone instead of wiping them.
    if (pData == NULL || m_astrChosenID.GetSize() == 0)
        return;
    pData->SetAlertSelectIDs(m_astrChosenID);
    pData->SetAlertIDs(m_astrCheckedID);
    // The count is that of the ticked alerts, not the chosen ones: five chosen with three ticked
    // passes 3.
    pData->ResetTabLayouts(static_cast<int>(m_astrCheckedID.GetSize()));
}

} // namespace wizpages
