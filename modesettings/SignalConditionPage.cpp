#include "modesettings/SignalConditionPage.h"

#include "modesettings/SignalModeSheet.h"

namespace {

constexpr UINT kTemplate = 338;
constexpr int kFirstCheck = 1181;
constexpr int kLastCheck = 1186;
constexpr int kCheck = AlertCondCtrl::CHECK_BOX;
constexpr int kSpin = AlertCondCtrl::DELTA_SPIN;

// Per market (1 Taiwan, 7 Hong Kong, 8 the mainland): kind 0 a volume
// threshold, kind 1 a count of 3 to 10.
std::vector<AlertCondCtrl> ConditionTable()
{
    return {
        {1, 0, kCheck, 1181, -1, 0, 0, -1, -1, -1, 0},
        {1, 2, kSpin, 1121, 1181, 0, 100, 100, 999999, 0, 100},
        {1, 1, kCheck, 1182, -1, 1, 0, -1, -1, -1, 0},
        {1, 2, kSpin, 1122, 1182, 1, 3, 3, 10, 0, 3},
        {7, 0, kCheck, 1183, -1, 2, 0, -1, -1, -1, 0},
        {7, 2, kSpin, 1123, 1183, 4, 15, 15, 999999, 0, 15},
        {7, 1, kCheck, 1184, -1, 3, 0, -1, -1, -1, 0},
        {7, 2, kSpin, 1124, 1184, 5, 3, 3, 10, 0, 3},
        {8, 0, kCheck, 1185, -1, 4, 0, -1, -1, -1, 0},
        {8, 2, kSpin, 1125, 1185, 2, 1000, 1000, 999999, 0, 1000},
        {8, 1, kCheck, 1186, -1, 5, 0, -1, -1, -1, 0},
        {8, 2, kSpin, 1126, 1186, 3, 3, 3, 10, 0, 3},
    };
}

} // namespace

CSignalConditionPage::CSignalConditionPage() : CModePropertyPage(kTemplate), m_controls(this, m_checks, m_spins) {}

CSignalModeData* CSignalConditionPage::GetSheetData() const
{
    return CSignalModeSheet::GetSheetData(this);
}

void CSignalConditionPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    if (m_controls.IsEmpty())
        m_controls.SetTable(ConditionTable());
    m_controls.Exchange(pDX);
}

BOOL CSignalConditionPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    m_spins[0].SetDelta(50);
    m_spins[2].SetDelta(500);
    m_spins[4].SetDelta(5);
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
    pData->SetCondition(m_controls.SaveConditions(*pData->GetCondition()));
    return TRUE;
}
