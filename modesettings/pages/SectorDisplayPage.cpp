/*
 * Keeps the choices in page members: ReadModeData loads them, LoadData shows them, the click
 * handlers update them and enable the controls that depend on them, and WriteModeData stores them.
 * The two cycle times differ, being read from their spin boxes only when the page is written or
 * checked. The national-index flag comes from the mode data, is fetched again on each activation,
 * and decides what is enabled. SaveData runs the exchange checks first and then asks for at least
 * one field.
 */
#include "modesettings/pages/SectorDisplayPage.h"

#include "base/AppContext.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/sector/SectorModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 276;
constexpr int kShowTab = 1181;
constexpr int kType1 = 1161;
constexpr int kType2 = 1162;
constexpr int kType3 = 1163;
constexpr int kLayout1 = 1166;
constexpr int kLayout2 = 1167;
constexpr int kShowChart = 1183;
constexpr int kShowTable = 1182;
constexpr int kFirstField = 1189;
// Field i has the control id 1189 + i, so the eight ids must stay consecutive, in the order of
// m_abShowField: 1196 is index 7.
constexpr int kLastField = 1196;
// Fields 5 to 8, which a national-index group has not.
constexpr int kFirstGroupField = 1193;
constexpr int kShowHeader = 1188;
constexpr int kShowUpDown = 1187;
constexpr int kShowIdxInfo = 1184;
constexpr int kShowScatter = 1197;
constexpr int kChartRotate = 1186;
constexpr int kChartCycle = 1122;
constexpr int kCycleMode = 1185;
constexpr int kCycle = 1121;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;
constexpr UINT kNothingShown = 43504;
constexpr UINT kNoField = 43522;

} // namespace

BEGIN_MESSAGE_MAP(CSectorDisplayPage, CWizardSettingsPage)
    ON_BN_CLICKED(kShowTable, OnShowTable)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstField, kLastField, OnFieldClick)
    ON_BN_CLICKED(kCycleMode, OnCycleMode)
    ON_BN_CLICKED(kShowHeader, OnShowHeader)
    ON_BN_CLICKED(kShowUpDown, OnShowUpDownSymbol)
    ON_BN_CLICKED(kShowChart, OnShowChart)
    ON_BN_CLICKED(kType1, OnTypeClick)
    ON_BN_CLICKED(kType2, OnTypeClick)
    ON_BN_CLICKED(kType3, OnTypeClick)
    ON_BN_CLICKED(kLayout1, OnLayoutClick)
    ON_BN_CLICKED(kLayout2, OnLayoutClick)
    ON_BN_CLICKED(kChartRotate, OnChartRotate)
    ON_BN_CLICKED(kShowTab, OnShowTab)
    ON_BN_CLICKED(kShowIdxInfo, OnShowIdxInfo)
    ON_BN_CLICKED(kShowScatter, OnShowScatter)
END_MESSAGE_MAP()

CSectorDisplayPage::CSectorDisplayPage() : CWizardSettingsPage(kTemplate, 2, FALSE) {}

CSectorModeData* CSectorDisplayPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CSectorModeData>(this, CSectorModeData::MODE);
}

void CSectorDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // Fail throws, so the checks further down are skipped and UpdateData returns FALSE to
    // SaveData.
    if (pDX->m_bSaveAndValidate) {
        if (!IsChecked(kShowTable) && !IsChecked(kShowChart)) {
            ShowMessageID(this, kNothingShown, MB_OK);
            pDX->Fail();
        }
    } else {
        DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleSec);
        DDX_SpinBox(pDX, kChartCycle, m_spinChartCycle, kMinCycle, kMaxCycle, 0, m_nChartCycleTime);
    }
    // The seconds are checked only while their cycling is on, so a value in a disabled box cannot
    // hold the user on the page.
    if (m_bCycleMode) {
        int nCycleSec = m_spinCycle.GetValue();
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, nCycleSec);
    }
    if (m_bChartRotate) {
        int nChartCycle = m_spinChartCycle.GetValue();
        DDV_MinMaxSpinBox(pDX, kChartCycle, m_spinChartCycle, kMinCycle, kMaxCycle, 0, nChartCycle);
    }
}

BOOL CSectorDisplayPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

// The group page may have changed the group since the page was filled.
BOOL CSectorDisplayPage::OnSetActive()
{
    CSectorModeData* pData = GetSheetModeData();
    // Without the sheet's data, or before the spin boxes have windows, there is nothing to bring
    // up to date and only the base call runs.
    if (pData != NULL && m_spinCycle.GetSafeHwnd() != NULL) {
        m_bNational = pData->GetNationalIndex();
        EnableTable(m_bShowTable);
        for (int i = 0; i < static_cast<int>(m_abShowField.size()); ++i)
            SetCheck(kFirstField + i, m_abShowField[static_cast<size_t>(i)]);
        SetCheck(kShowChart, m_bShowChart);
        EnableChart(m_bShowChart, m_bNational);
        ShowIndexChoices();
        // Has to follow EnableChart, which enables the rotation box for any group while the chart
        // is shown. This call disables it again for a national-index group.
        ShowChartCycle();
    }
    return CWizardSettingsPage::OnSetActive();
}

// The index getters clear both settings, so both always load off.
BOOL CSectorDisplayPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CSectorModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_bShowTable = pData->GetShowTable();
    m_bCycleMode = pData->GetCycleMode();
    m_nCycleSec = pData->GetCycleSec();
    m_bShowHeader = pData->GetShowHeader();
    m_bShowUpDownSymbol = pData->GetShowUpDownSymbol();
    m_bShowChart = pData->GetShowChart();
    m_nType = pData->GetType();
    m_nLayout = pData->GetLayout();
    m_bShowTab = pData->GetShowTab();
    m_bShowIdxInfo = pData->GetShowIdxInfo();
    m_bShowScatter = pData->GetShowScatter();
    m_bNational = pData->GetNationalIndex();
    for (size_t i = 0; i < m_abShowField.size(); ++i)
        m_abShowField[i] = pData->GetShowField(static_cast<int>(i));
    m_bChartRotate = pData->GetChartRotate();
    m_nChartCycleTime = pData->GetChartCycleTime();
    return TRUE;
}

// Seconds whose cycling is off keep their stored value.
void CSectorDisplayPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CSectorModeData*>(pModeData);
    if (pData == NULL)
        return;
    // Taken from the data being written, not from m_bNational, which may be older than the last
    // group change.
    const BOOL bNational = pData->GetNationalIndex();
    pData->SetShowTable(m_bShowTable);
    pData->SetCycleMode(m_bCycleMode);
    // Before the spin box has a window the member still holds what ReadModeData loaded, and that
    // value is used.
    if (m_spinCycle.GetSafeHwnd() != NULL)
        m_nCycleSec = m_spinCycle.GetValue();
    if (m_bCycleMode)
        pData->SetCycleSec(m_nCycleSec);
    for (size_t i = 0; i < m_abShowField.size(); ++i) {
        // The difference is 1193 - 1189 = 4, so indexes 4 to 7 are cleared. The members are
        // cleared as well, so these fields stay off if an ordinary group is chosen later.
        if (bNational && i >= kFirstGroupField - kFirstField)
            m_abShowField[i] = 0;
        pData->SetShowField(static_cast<int>(i), m_abShowField[i]);
    }
    pData->SetShowHeader(m_bShowHeader);
    pData->SetShowUpDownSymbol(m_bShowUpDownSymbol);
    pData->SetShowChart(m_bShowChart);
    pData->SetType(m_nType);
    pData->SetLayout(m_nLayout);
    pData->SetShowTab(m_bShowTab);
    if (m_spinChartCycle.GetSafeHwnd() != NULL)
        m_nChartCycleTime = m_spinChartCycle.GetValue();
    // Times from 3 to 180 are stored while rotation is on. A value such as 2 or 181 leaves the
    // stored time alone.
    if (m_bChartRotate && m_nChartCycleTime >= kMinCycle && m_nChartCycleTime <= kMaxCycle)
        pData->SetChartCycleTime(m_nChartCycleTime);
    // Only the stored values become 0 here. The members keep the user's choice, so a later write
    // for an ordinary group stores it again, unlike the fields above.
    pData->SetChartRotate(bNational ? 0 : m_bChartRotate);
    pData->SetShowIdxInfo(bNational ? 0 : m_bShowIdxInfo);
    pData->SetShowScatter(bNational ? 0 : m_bShowScatter);
}

void CSectorDisplayPage::StoreData()
{
    // Outside the wizard the pointer is NULL, the cast in WriteModeData then yields NULL, and
    // nothing is written.
    WriteModeData(GetSheetModeData());
}

BOOL CSectorDisplayPage::SaveData()
{
    // This runs DoDataExchange in its saving direction, so a hidden table and chart or a bad cycle
    // time has already been reported when it returns FALSE.
    if (!UpdateData(TRUE))
        return FALSE;
    if (AnyFieldShown())
        return TRUE;
    ShowMessageID(this, kNoField, MB_OK);
    // Turns the sheet to this page so that the field ticks the message refers to are in view.
    if (auto* pSheet = dynamic_cast<CPropertySheet*>(GetParent()))
        pSheet->SetActivePage(this);
    return FALSE;
}

BOOL CSectorDisplayPage::AnyFieldShown() const
{
    for (BOOL bShown : m_abShowField) {
        if (bShown)
            return TRUE;
    }
    return FALSE;
}

void CSectorDisplayPage::LoadData()
{
    // Without a sheet the flag loaded by ReadModeData stands.
    if (CSectorModeData* pData = GetSheetModeData())
        m_bNational = pData->GetNationalIndex();
    SetCheck(kShowTable, m_bShowTable);
    EnableTable(m_bShowTable);
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetDP(0);
    m_spinCycle.SetUseInnerMinMax(TRUE);
    m_spinCycle.SetValue(m_nCycleSec);
    // EnableTable above read the cycling tick before it was set from the member, so the seconds
    // box is enabled anew from the member. With the table off it must stay disabled, hence the
    // condition.
    if (m_bShowTable)
        EnableItem(kCycle, m_bCycleMode);
    SetCheck(kCycleMode, m_bCycleMode);
    for (int i = 0; i < static_cast<int>(m_abShowField.size()); ++i)
        SetCheck(kFirstField + i, m_abShowField[static_cast<size_t>(i)]);
    SetCheck(kShowHeader, m_bShowHeader);
    SetCheck(kShowUpDown, m_bShowUpDownSymbol);
    SetCheck(kShowChart, m_bShowChart);
    // Must come before the type ticks are set: with the chart shown for a national-index group it
    // changes m_nType to 1, and the lines below then show that type.
    EnableChart(m_bShowChart, m_bNational);
    // Every value but 2 shows as the first layout, so exactly one of the two is ticked.
    SetCheck(kLayout1, m_nLayout != 2);
    SetCheck(kLayout2, m_nLayout == 2);
    SetCheck(kType1, m_nType == 1);
    SetCheck(kType2, m_nType == 2);
    SetCheck(kType3, m_nType == 3);
    SetCheck(kShowTab, m_bShowTab);
    m_spinChartCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinChartCycle.SetDP(0);
    m_spinChartCycle.SetUseInnerMinMax(TRUE);
    m_spinChartCycle.SetValue(m_nChartCycleTime);
    SetCheck(kChartRotate, m_bChartRotate);
    // EnableChart ran before the rotation tick was set, so the rotation seconds are enabled here
    // from the member.
    ShowChartCycle();
    ShowIndexChoices();
    BuildStepTab();
}

// A national-index group rotates no chart.
void CSectorDisplayPage::ShowChartCycle()
{
    // With the chart off in an ordinary group neither branch runs, because EnableChart has already
    // disabled both controls.
    if (m_bNational) {
        EnableItem(kChartRotate, FALSE);
        EnableItem(kChartCycle, FALSE);
    } else if (m_bShowChart) {
        EnableItem(kChartCycle, m_bChartRotate);
    }
}

void CSectorDisplayPage::ShowIndexChoices()
{
    // The ticks still show the members for a national-index group; the controls are only disabled,
    // and WriteModeData stores 0 for both.
    SetCheck(kShowScatter, m_bShowScatter);
    SetCheck(kShowIdxInfo, m_bShowIdxInfo);
    EnableItem(kShowScatter, !m_bNational);
    EnableItem(kShowIdxInfo, !m_bNational);
}

void CSectorDisplayPage::EnableTable(BOOL bEnable)
{
    for (int nID : {kShowHeader, kShowUpDown, kCycleMode})
        EnableItem(nID, bEnable);
    // The seconds need both the table and its cycling, so the box stays disabled if either is off.
    EnableItem(kCycle, bEnable && IsChecked(kCycleMode));
    for (int nID = kFirstField; nID <= kLastField; ++nID)
        EnableItem(nID, bEnable);
    // The loop above enabled all eight fields, and this pass takes the last four away from a
    // national-index group. It must not run with the table off, or an ordinary group would get
    // those four enabled again.
    if (m_bShowTable) {
        for (int nID = kFirstGroupField; nID <= kLastField; ++nID)
            EnableItem(nID, !m_bNational);
    }
}

void CSectorDisplayPage::EnableChart(BOOL bEnable, BOOL bNational)
{
    // The ticks and members are left as they are, so showing the chart again brings back the
    // earlier type and layout.
    if (!bEnable) {
        for (int nID : {kType1, kType2, kType3, kLayout1, kLayout2, kShowTab, kChartRotate, kChartCycle})
            EnableItem(nID, FALSE);
        return;
    }
    EnableItem(kType1, TRUE);
    if (bNational) {
        SetCheck(kType1, TRUE);
        SetCheck(kType2, FALSE);
        SetCheck(kType3, FALSE);
        EnableItem(kType2, FALSE);
        EnableItem(kType3, FALSE);
        // Setting a tick from code sends no click, so the handler is called by hand to bring
        // m_nType into line. An earlier type 2 or 3 is lost and does not return with an ordinary
        // group.
        OnTypeClick();
    } else {
        EnableItem(kType2, TRUE);
        EnableItem(kType3, TRUE);
    }
    for (int nID : {kLayout1, kLayout2, kShowTab, kChartRotate})
        EnableItem(nID, TRUE);
    EnableItem(kChartCycle, IsChecked(kChartRotate));
}

void CSectorDisplayPage::OnShowTable()
{
    m_bShowTable = IsChecked(kShowTable);
    EnableTable(m_bShowTable);
}

void CSectorDisplayPage::OnFieldClick(UINT nID)
{
    // The message map sends only ids 1189 to 1196 here, which keeps the index within 0 to 7. Id
    // 1191, for example, gives index 2.
    m_abShowField[nID - kFirstField] = IsChecked(static_cast<int>(nID));
}

void CSectorDisplayPage::OnCycleMode()
{
    m_bCycleMode = IsChecked(kCycleMode);
    EnableItem(kCycle, m_bCycleMode);
}

void CSectorDisplayPage::OnShowHeader()
{
    m_bShowHeader = IsChecked(kShowHeader);
}

void CSectorDisplayPage::OnShowUpDownSymbol()
{
    m_bShowUpDownSymbol = IsChecked(kShowUpDown);
}

void CSectorDisplayPage::OnShowChart()
{
    m_bShowChart = IsChecked(kShowChart);
    EnableChart(m_bShowChart, m_bNational);
}

void CSectorDisplayPage::OnTypeClick()
{
    // The first ticked button in order wins, and with none ticked the type falls back to 1.
    m_nType = IsChecked(kType1) ? 1 : IsChecked(kType2) ? 2 : IsChecked(kType3) ? 3 : 1;
}

void CSectorDisplayPage::OnLayoutClick()
{
    // The second layout is taken only when it alone is ticked; any other state gives 1.
    m_nLayout = !IsChecked(kLayout1) && IsChecked(kLayout2) ? 2 : 1;
}

void CSectorDisplayPage::OnChartRotate()
{
    m_bChartRotate = IsChecked(kChartRotate);
    EnableItem(kChartCycle, m_bChartRotate);
}

void CSectorDisplayPage::OnShowTab()
{
    m_bShowTab = IsChecked(kShowTab);
}

void CSectorDisplayPage::OnShowIdxInfo()
{
    m_bShowIdxInfo = IsChecked(kShowIdxInfo);
}

void CSectorDisplayPage::OnShowScatter()
{
    m_bShowScatter = IsChecked(kShowScatter);
}

} // namespace wizpages
