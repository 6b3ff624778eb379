/*
 * Edits how the option chain is shown, holding the choices in members between ReadModeData and
 * WriteModeData. LoadData sets the controls from the members and the click handlers write back to
 * them; the cycle seconds are instead read from the spin box when the page is written. The show
 * type governs which other choices are enabled, through UpdateShowTypeRules. SaveData runs the
 * dialog's data exchange, which checks the seconds only while cycling is on. The font controls are
 * left to m_fonts, which is bound, loaded, read and written along with the rest.
 */
#include "modesettings/pages/OptionDisplayPage.h"

#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/option/OptionModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 266;
constexpr int kType1 = 1161;
constexpr int kType2 = 1162;
constexpr int kShowType1 = 1163;
constexpr int kShowType2 = 1164;
constexpr int kShowType3 = 1165;
constexpr int kShowType4 = 1170;
constexpr int kPriceSort1 = 1166;
constexpr int kPriceSort2 = 1167;
constexpr int kFieldType1 = 1168;
constexpr int kFieldType2 = 1169;
constexpr int kShowQuote = 1181;
constexpr int kShowArbitrage = 1182;
constexpr int kCycle = 1185;
constexpr int kCycleSec = 1121;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1242;
constexpr int kDigitFace = 1244;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

} // namespace

BEGIN_MESSAGE_MAP(COptionDisplayPage, CWizardSettingsPage)
    ON_BN_CLICKED(kType1, OnTypeButton)
    ON_BN_CLICKED(kType2, OnTypeButton)
    ON_BN_CLICKED(kShowType1, OnShowTypeButton)
    ON_BN_CLICKED(kShowType2, OnShowTypeButton)
    ON_BN_CLICKED(kShowType3, OnShowTypeButton)
    ON_BN_CLICKED(kShowType4, OnShowTypeButton)
    ON_BN_CLICKED(kPriceSort1, OnPriceSortButton)
    ON_BN_CLICKED(kPriceSort2, OnPriceSortButton)
    ON_BN_CLICKED(kFieldType1, OnFieldTypeButton)
    ON_BN_CLICKED(kFieldType2, OnFieldTypeButton)
    ON_BN_CLICKED(kShowQuote, OnShowQuote)
    ON_BN_CLICKED(kShowArbitrage, OnShowArbitrage)
    ON_BN_CLICKED(kCycle, OnCycle)
END_MESSAGE_MAP()

COptionDisplayPage::COptionDisplayPage()
    : CWizardSettingsPage(kTemplate, 2, FALSE), m_fonts({kFontSize, kTextFace, kDigitFace})
{
}

COptionModeData* COptionDisplayPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<COptionModeData>(this, COptionModeData::MODE);
}

void COptionDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    m_fonts.Bind(pDX);
    // The spin box is set from the member only when loading. On the way back this exchange just
    // validates, and WriteModeData fetches the value.
    if (!pDX->m_bSaveAndValidate)
        DDX_SpinBox(pDX, kCycleSec, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleSec);
    // The range of 3 to 180 is enforced only while cycling is on, so an odd value in the disabled
    // box cannot block the page. A failed check makes UpdateData, and so SaveData, return FALSE.
    if (m_bCycle) {
        int nCycleSec = m_spinCycle.GetValue();
        DDV_MinMaxSpinBox(pDX, kCycleSec, m_spinCycle, kMinCycle, kMaxCycle, 0, nCycleSec);
    }
}

BOOL COptionDisplayPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

BOOL COptionDisplayPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<COptionModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nType = pData->GetType();
    m_nShowType = pData->GetShowType();
    m_nPriceSortType = pData->GetPriceSortType();
    m_nFieldType = pData->GetFieldType();
    m_bShowQuote = pData->GetShowQuote();
    m_bShowArbitrage = pData->GetShowArbitrage();
    m_bCycle = pData->GetCycleMode();
    m_nCycleSec = pData->GetCycleSec();
    m_fonts.Read(pData);
    return TRUE;
}

// With cycling off the stored seconds stay, whatever the spin shows.
void COptionDisplayPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<COptionModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetType(m_nType);
    pData->SetCycleMode(m_bCycle);
    // The member takes the spin's value even with cycling off: with 30 stored and 45 in the spin,
    // the page holds 45 while pData keeps 30. Before the spin has a window, the value from
    // ReadModeData stands.
    if (m_spinCycle.GetSafeHwnd() != NULL)
        m_nCycleSec = m_spinCycle.GetValue();
    if (m_bCycle)
        pData->SetCycleSec(m_nCycleSec);
    m_fonts.Write(pData);
    pData->SetShowType(m_nShowType);
    pData->SetPriceSortType(m_nPriceSortType);
    pData->SetFieldType(m_nFieldType);
    pData->SetShowQuote(m_bShowQuote);
    pData->SetShowArbitrage(m_bShowArbitrage);
}

void COptionDisplayPage::StoreData()
{
    // WriteModeData ignores a null pointer, so no check is needed here when the sheet has no
    // option data.
    WriteModeData(GetSheetModeData());
}

void COptionDisplayPage::LoadData()
{
    SetCheck(kType1, m_nType == 1);
    SetCheck(kType2, m_nType == 2);
    SetCheck(kCycle, m_bCycle);
    // The range is set before the value, so that the value meets the limits it is held to.
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetDP(0);
    m_spinCycle.SetUseInnerMinMax(TRUE);
    m_spinCycle.SetValue(m_nCycleSec);
    EnableItem(kCycleSec, m_bCycle);
    m_fonts.Load();
    BuildStepTab();
    SetCheck(kShowType1, m_nShowType == 1);
    SetCheck(kShowType2, m_nShowType == 2);
    SetCheck(kShowType3, m_nShowType == 3);
    SetCheck(kShowType4, m_nShowType == 4);
    // This must follow the show type buttons, because the rules read the kShowType4 button as well
    // as m_nShowType.
    UpdateShowTypeRules();
    SetCheck(kPriceSort1, m_nPriceSortType == 1);
    SetCheck(kPriceSort2, m_nPriceSortType == 2);
    SetCheck(kFieldType1, m_nFieldType == 1);
    SetCheck(kFieldType2, m_nFieldType == 2);
    SetCheck(kShowQuote, m_bShowQuote);
    SetCheck(kShowArbitrage, m_bShowArbitrage);
}

// One table of both sides has no layout, sort, field or band choice; the
// arbitrage columns go only with show type 1.
void COptionDisplayPage::UpdateShowTypeRules()
{
    const BOOL bOpen = !IsChecked(kShowType4);
    for (int nID : {kType1, kType2, kPriceSort1, kPriceSort2, kFieldType1, kFieldType2, kShowQuote})
        EnableItem(nID, bOpen);
    // Show type 2 or 3 leaves the other seven controls on and this one off; type 4 turns off all
    // eight. Disabling changes no member, so WriteModeData still writes the hidden choices and
    // they return with the show type.
    EnableItem(kShowArbitrage, bOpen && m_nShowType == 1);
}

void COptionDisplayPage::OnTypeButton()
{
    // Type 2 needs its own button checked and the other clear; any other state counts as type 1.
    m_nType = IsChecked(kType2) && !IsChecked(kType1) ? 2 : 1;
}

void COptionDisplayPage::OnShowTypeButton()
{
    // The first checked button wins, and 4 is what remains when none of the first three is
    // checked. The member must be set before the rules run, since they read it.
    m_nShowType = IsChecked(kShowType1) ? 1 : IsChecked(kShowType2) ? 2 : IsChecked(kShowType3) ? 3 : 4;
    UpdateShowTypeRules();
}

void COptionDisplayPage::OnPriceSortButton()
{
    // If neither button is checked the old sort stays, unlike the layout type, which falls back to
    // 1.
    if (IsChecked(kPriceSort1))
        m_nPriceSortType = 1;
    else if (IsChecked(kPriceSort2))
        m_nPriceSortType = 2;
}

void COptionDisplayPage::OnFieldTypeButton()
{
    if (IsChecked(kFieldType1))
        m_nFieldType = 1;
    else if (IsChecked(kFieldType2))
        m_nFieldType = 2;
}

void COptionDisplayPage::OnShowQuote()
{
    m_bShowQuote = IsChecked(kShowQuote);
}

void COptionDisplayPage::OnShowArbitrage()
{
    m_bShowArbitrage = IsChecked(kShowArbitrage);
}

BOOL COptionDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A nonzero lParam is the window handle of the control that sent the notification; menus and
    // accelerators send 0. The low word is the control id and the high word the notification code.
    // What m_fonts handles does not reach the message map.
    if (lParam != 0 && m_fonts.OnCommand(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

void COptionDisplayPage::OnCycle()
{
    // This flag also decides whether DoDataExchange validates the seconds and whether
    // WriteModeData stores them.
    m_bCycle = IsChecked(kCycle);
    EnableItem(kCycleSec, m_bCycle);
}

} // namespace wizpages
