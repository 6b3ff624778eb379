#include "modesettings/pages/QuoteGroupAlertPage.h"

#include "modesettings/MoveButtons.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/quote/QuoteModeData.h"

namespace wizpages {

namespace {

const UINT kTemplate = 295;
const int kQuoteMode = 4;
const int kConditionCheck = 1181;
const int kShowMessage = 1184;
const int kConditionStep = 50;
const AlertPickerConfig kPicker = {MU_GROUP_QUOTE_ALERT, 1242, 1243, 1204, 1205, 1107, 1108, 1105, 1106, FALSE};

void ToArray(const std::vector<CString>& from, CStringArray& to)
{
    to.RemoveAll();
    for (const CString& str : from)
        to.Add(str);
}

std::vector<CString> FromArray(const CStringArray& from)
{
    std::vector<CString> to;
    for (int i = 0; i < from.GetSize(); ++i)
        to.push_back(from[i]);
    return to;
}

} // namespace

BEGIN_MESSAGE_MAP(CQuoteGroupAlertPage, CWizardSettingsPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQuoteGroupAlertPage::CQuoteGroupAlertPage()
    : CWizardSettingsPage(kTemplate, 4, FALSE), m_groups(this), m_picker(this, kPicker), m_conditions(this, m_aCondBtn, m_aCondSpin)
{
    m_conditions.SetTable(QuoteConditionTable());
}

void CQuoteGroupAlertPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_btnShowMessage.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kShowMessage, m_btnShowMessage);
    m_groups.Bind(pDX);
    m_picker.Bind(pDX);
    m_conditions.Exchange(pDX);
    m_aCondSpin[0].SetDelta(kConditionStep);
}

BOOL CQuoteGroupAlertPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    SetUpMoveButtons(m_ToolTip, this, m_groups.GetUpButton(), m_groups.GetDownButton());
    SetUpMoveButtons(m_ToolTip, this, m_picker.GetUpButton(), m_picker.GetDownButton());
    RefreshControls();
    return TRUE;
}

void CQuoteGroupAlertPage::OnDestroy()
{
    m_picker.FreeAlertCatalogue();
    m_groups.Free();
    CWizardSettingsPage::OnDestroy();
}

void CQuoteGroupAlertPage::LoadData()
{
    BuildStepTab();
    m_groups.Load(m_storedGroups);
    m_picker.Refresh(m_astrChosenID, m_astrCheckedID);
    m_conditions.EnableByEntitlement();
    m_conditions.LoadConditions(m_aCondition);
    UpdateAllOwnedSpins();
    const CQuoteModeData* pSheetData = CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode);
    SetCheck(kShowMessage, pSheetData != NULL && pSheetData->GetShowMessageField() != 0);
}

void CQuoteGroupAlertPage::UpdateAllOwnedSpins()
{
    m_conditions.EnableValues(kConditionCheck);
}

BOOL CQuoteGroupAlertPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0 || m_btnShowMessage.GetSafeHwnd() == NULL)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (m_picker.OnCommand(nID, nCode) || m_groups.OnCommand(nID, nCode))
        return TRUE;
    if (nCode != BN_CLICKED)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    else if (nID == kConditionCheck)
        UpdateAllOwnedSpins();
    else if (nID == kShowMessage) {
        if (auto* pSheetData = CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode))
            pSheetData->SetShowMessageField(IsChecked(kShowMessage));
    } else
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CQuoteGroupAlertPage::SaveData()
{
    if (!UpdateData(TRUE))
        return FALSE;
    m_storedGroups = m_groups.Collect();
    m_picker.CollectChosenAlertIDs(m_astrChosenID);
    m_picker.CollectCheckedAlertIDs(m_astrCheckedID);
    StoreData();
    return TRUE;
}

void CQuoteGroupAlertPage::StoreData()
{
    WriteGroupsAndAlerts(CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode));
}

void CQuoteGroupAlertPage::WriteGroupsAndAlerts(CQuoteModeData* pData)
{
    if (pData == NULL)
        return;
    pData->m_arrGroupID = m_storedGroups.ids;
    pData->m_arrGroupType = m_storedGroups.types;
    pData->m_arrSelectedGroup = m_storedGroups.selected;
    pData->m_arrSelectAlertID = FromArray(m_astrChosenID);
    pData->m_arrCheckedAlertID = FromArray(m_astrCheckedID);
}

BOOL CQuoteGroupAlertPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_storedGroups = {pData->m_arrGroupID, pData->m_arrGroupType, pData->m_arrSelectedGroup};
    ToArray(pData->m_arrSelectAlertID, m_astrChosenID);
    ToArray(pData->m_arrCheckedAlertID, m_astrCheckedID);
    m_aCondition = pData->m_vecAlertCondition;
    return TRUE;
}

void CQuoteGroupAlertPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return;
    WriteGroupsAndAlerts(pData);
    CollectConditions();
    pData->SetAlertConditions(m_aCondition);
}

// An unchecked condition keeps the working copy's threshold.
void CQuoteGroupAlertPage::CollectConditions()
{
    const auto* pSheetData = CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode);
    m_aCondition = m_conditions.SaveConditions(pSheetData != NULL ? pSheetData->m_vecAlertCondition : std::vector<AlertCondItem>());
}

} // namespace wizpages
