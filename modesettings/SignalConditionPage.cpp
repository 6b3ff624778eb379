/*
 * Connects the condition controls to the sheet's data and leaves the work on single rows to
 * CConditionControls. The exchange sets up the control table, LoadData fills it from the copy's
 * condition, and SaveData writes the result back.
 */
#include "modesettings/SignalConditionPage.h"

#include "modesettings/SignalModeSheet.h"

namespace {

constexpr UINT kTemplate = 338;
// These bounds must enclose the ids in kCheckIDs, since OnCommand tests the range and not the
// array.
constexpr int kFirstCheck = 1181;
constexpr int kLastCheck = 1186;

constexpr std::array<int, 6> kCheckIDs = {1181, 1182, 1183, 1184, 1185, 1186};
constexpr std::array<int, 6> kSpinIDs = {1121, 1122, 1123, 1124, 1125, 1126};

} // namespace

// The controls object is handed both arrays, which are declared before it and so already
// constructed.
CSignalConditionPage::CSignalConditionPage() : CModePropertyPage(kTemplate), m_controls(this, m_checks, m_spins) {}

CSignalModeData* CSignalConditionPage::GetSheetData() const
{
    return CSignalModeSheet::GetSheetData(this);
}

void CSignalConditionPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    // The exchange runs on every UpdateData, so the table is set only the first time.
    if (m_controls.IsEmpty())
        m_controls.SetTable(CConditionControls::SignalConditionTable(kCheckIDs, kSpinIDs));
    m_controls.Exchange(pDX);
}

BOOL CSignalConditionPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    CConditionControls::SetSignalDeltas(m_spins);
    LoadData();
    return TRUE;
}

void CSignalConditionPage::LoadData()
{
    CSignalModeData* pData = GetSheetData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    m_controls.EnableByEntitlement();
    m_controls.LoadConditions(*pData->GetCondition());
}

BOOL CSignalConditionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nID >= kFirstCheck && nID <= kLastCheck) {
        m_controls.EnableValues(nID);
        return TRUE;
    }
    return CModePropertyPage::OnCommand(wParam, lParam);
}

BOOL CSignalConditionPage::SaveData()
{
    CSignalModeData* pData = GetSheetData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return TRUE;
    // The current condition is passed in and the returned one replaces it.
    pData->SetCondition(m_controls.SaveConditions(*pData->GetCondition()));
    return TRUE;
}
