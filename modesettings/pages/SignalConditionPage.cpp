/*
 * Carries a set of condition records from the mode data to six pairs of check box and spin box and
 * back. ReadModeData copies the records into m_aCondition, LoadData shows that copy, and
 * WriteModeData rebuilds it from the controls before storing it. The pairing of boxes and spins is
 * installed in DoDataExchange and used by the other methods through m_controls.
 */
#include "modesettings/pages/SignalConditionPage.h"

#include "modesettings/wizard/WizardPropertySheet.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 294;
constexpr int kStep = 3;
constexpr int kFirstCheck = 1181;
constexpr int kLastCheck = 1186;

// The two arrays run in parallel and not in numeric order: index 1 pairs box 1184 with spin 1124,
// index 2 box 1182 with spin 1122. Reorder both together.
constexpr std::array<int, 6> kCheckIDs = {1181, 1184, 1182, 1185, 1183, 1186};
constexpr std::array<int, 6> kSpinIDs = {1121, 1124, 1122, 1125, 1123, 1126};

} // namespace

CSignalConditionPage::CSignalConditionPage()
    : CWizardSettingsPage(kTemplate, kStep, FALSE), m_controls(this, m_aCondBtn, m_aCondSpin)
{
}

CSignalModeData* CSignalConditionPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CSignalModeData>(this, CSignalModeData::MODE);
}

void CSignalConditionPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_controls.IsEmpty())
        m_controls.SetTable(CConditionControls::SignalConditionTable(kCheckIDs, kSpinIDs));
    m_controls.Exchange(pDX);
}

BOOL CSignalConditionPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    CConditionControls::SetSignalDeltas(m_aCondSpin);
    RefreshControls();
    return TRUE;
}

BOOL CSignalConditionPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CSignalModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_aCondition = *pData->GetCondition();
    return TRUE;
}

// An unchecked condition keeps the numbers the copy holds for it.
void CSignalConditionPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CSignalModeData*>(pModeData);
    CSignalModeData* pSheetData = GetSheetModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    // The sheet's records are the base for the merge when the sheet has any; the result still goes
    // to pData.
    m_aCondition = m_controls.SaveConditions(*(pSheetData != NULL ? pSheetData : pData)->GetCondition());
    pData->SetCondition(m_aCondition);
}

void CSignalConditionPage::LoadData()
{
    m_controls.EnableByEntitlement();
    m_controls.LoadConditions(m_aCondition);
    BuildStepTab();
}

BOOL CSignalConditionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    if (lParam != 0 && HIWORD(wParam) == BN_CLICKED && nID >= kFirstCheck && nID <= kLastCheck) {
        m_controls.EnableValues(nID);
        return TRUE;
    }
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

} // namespace wizpages
