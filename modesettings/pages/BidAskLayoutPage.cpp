/*
 * Edits what the bid/ask pane shows: chart, table, columns, items, limits and rotation.
 * ReadModeData copies most settings into members and LoadData puts them into the controls, reading
 * the items and limits straight from the sheet's settings. Clicks then update the members at once
 * through OnCommand, so storing mostly writes members and does not read the controls again; the
 * cycle time is the exception. SaveData validates through DoDataExchange, checks the columns and
 * then calls StoreData, while WriteModeData stores the layout alone.
 */
#include "modesettings/pages/BidAskLayoutPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "modesettings/LineWidthCombo.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/level2/BidAskDataType.h"
#include "panes/level2/BidAskModeData.h"

#include <algorithm>

namespace wizpages {

namespace {

constexpr UINT kTemplate = 269;
constexpr int kShowChart = 1182;
constexpr int kShowTab = 1181;
constexpr int kShowTable = 1183;
constexpr int kChartType = 1243;
constexpr int kFreq101 = 1163;
constexpr int kFreq105 = 1162;
constexpr int kFreq115 = 1170;
constexpr int kDataMode1 = 1164;
constexpr int kDataMode0 = 1165;
constexpr int kAllItems = 1168;
constexpr int kChosenItems = 1169;
constexpr int kLimitOn = 1166;
constexpr int kLimitOff = 1167;
// A box's position here is its item number in m_aItem and in GetBidAskSet and SetBidAskSet, so the
// order must not change. The ids have gaps, which is why they are listed.
constexpr int kItemBoxes[] = {1198, 1199, 1200, 1201, 1285, 1286};
constexpr int kTSEItem = 4;
constexpr int kOTCItem = 5;
constexpr int kCycleTime = 1121;
constexpr int kLineWidth = 1242;
constexpr int kRotate = 1184;
// The column boxes must keep consecutive ids, since column i is box 1185 + i: box 1196 is column
// 11.
constexpr int kFirstColumn = 1185;
constexpr int kLastColumn = 1196;
constexpr int kEtchedLine = 1142;
constexpr UINT kChartNames = 44030;
constexpr int kChartTypes = 10;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;
constexpr UINT kNothingShown = 43504;
constexpr UINT kNoItem = 43533;
constexpr UINT kNoColumn = 43524;

} // namespace

BEGIN_MESSAGE_MAP(CBidAskLayoutPage, CWizardSettingsPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CBidAskLayoutPage::CBidAskLayoutPage() : CWizardSettingsPage(kTemplate, 2, FALSE) {}

CBidAskModeData* CBidAskLayoutPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CBidAskModeData>(this, CBidAskModeData::MODE);
}

// The cycle time goes into the box only: it is read back when stored, and
// checked only while the charts rotate.
void CBidAskLayoutPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The controls are attached on the first exchange only; the chart type combo stands for the
    // whole group.
    if (m_cbChartType.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kChartType, m_cbChartType);
        DDX_Control(pDX, kLineWidth, m_cbLineWidth);
        for (size_t i = 0; i < m_aItemBtn.size(); ++i)
            DDX_Control(pDX, kItemBoxes[i], m_aItemBtn[i]);
        for (size_t i = 0; i < m_aColumnBtn.size(); ++i)
            DDX_Control(pDX, kFirstColumn + static_cast<int>(i), m_aColumnBtn[i]);
    }
    if (pDX->m_bSaveAndValidate) {
        // These checks run only when saving. Fail leaves the exchange by an exception, so
        // UpdateData returns FALSE and SaveData stops before anything is stored.
        if (!IsChecked(kShowChart) && !IsChecked(kShowTable)) {
            ShowMessageID(this, kNothingShown, MB_OK);
            pDX->Fail();
        }
        if (IsChecked(kChosenItems) && std::none_of(std::begin(kItemBoxes), std::end(kItemBoxes), [this](int nID) {
                return IsChecked(nID) != 0;
            })) {
            ShowMessageID(this, kNoItem, MB_OK);
            pDX->Fail();
        }
    } else {
        DDX_SpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    }
    // The check works on a local copy, so m_nCycleTime is left alone until StoreCycleTime reads
    // the box.
    if (m_bRotate) {
        int nCycleTime = m_spinCycle.GetValue();
        DDV_MinMaxSpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, nCycleTime);
    }
}

BOOL CBidAskLayoutPage::OnInitDialog()
{
    // The control only marks a place: it stays hidden and OnPaint draws the line by its id.
    ShowItem(kEtchedLine, FALSE);
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

BOOL CBidAskLayoutPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CBidAskModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_bShowChart = pData->GetShowChart();
    m_bShowTable = pData->GetShowTable();
    m_nChartType = pData->GetChartType();
    m_bShowTab = pData->GetShowTab();
    m_bRotate = pData->GetRotate();
    m_nCycleTime = pData->GetCycleTime();
    for (size_t i = 0; i < m_aShowCol.size(); ++i)
        m_aShowCol[i] = pData->GetShowCol(static_cast<int>(i));
    m_nFreq = pData->GetChartFreq();
    m_nLineWidth = pData->GetLineWidth();
    m_nDataMode = pData->GetDataMode();
    return TRUE;
}

// The items and the limits reach the settings only with the page's commit.
void CBidAskLayoutPage::WriteModeData(CModeData* pModeData)
{
    if (auto* pData = dynamic_cast<CBidAskModeData*>(pModeData))
        WriteLayout(pData);
}

void CBidAskLayoutPage::WriteLayout(CBidAskModeData* pData)
{
    pData->SetShowChart(m_bShowChart);
    pData->SetShowTable(m_bShowTable);
    pData->SetChartType(m_nChartType);
    pData->SetShowTab(m_bShowTab);
    pData->SetRotate(m_bRotate);
    StoreCycleTime(pData);
    for (size_t i = 0; i < m_aShowCol.size(); ++i)
        pData->SetShowCol(static_cast<int>(i), m_aShowCol[i]);
    pData->SetChartFreq(m_nFreq);
    pData->SetLineWidth(m_nLineWidth);
    pData->SetDataMode(m_nDataMode);
}

void CBidAskLayoutPage::StoreCycleTime(CBidAskModeData* pData)
{
    // Without the spin box there is no value to read, so the stored cycle time is left as it was.
    if (m_spinCycle.GetSafeHwnd() == NULL)
        return;
    m_nCycleTime = m_spinCycle.GetValue();
    // The settings take the time only while the charts rotate and only from 3 to 180, both ends
    // included. With 200 in the box the member becomes 200, but the settings keep their former
    // value.
    if (m_bRotate && m_nCycleTime >= kMinCycle && m_nCycleTime <= kMaxCycle)
        pData->SetCycleTime(m_nCycleTime);
}

int CBidAskLayoutPage::CountColumns() const
{
    return static_cast<int>(std::count_if(m_aShowCol.begin(), m_aShowCol.end(), [](int n) { return n != 0; }));
}

BOOL CBidAskLayoutPage::SaveData()
{
    if (!UpdateData(TRUE))
        return FALSE;
    // Columns matter only while the table is shown, so a hidden table may be saved with none
    // ticked. The test follows UpdateData, so its messages come first.
    if (m_bShowTable && CountColumns() == 0) {
        ShowMessageID(this, kNoColumn, MB_OK);
        return FALSE;
    }
    StoreData();
    return TRUE;
}

void CBidAskLayoutPage::StoreData()
{
    CBidAskModeData* pData = GetSheetModeData();
    if (pData == NULL)
        return;
    // The layout is shared with WriteModeData; the item code, the item flags and the limits below
    // are written only here.
    WriteLayout(pData);
    pData->SetDataType(m_nDataType);
    for (size_t i = 0; i < m_aItem.size(); ++i)
        pData->SetBidAskSet(static_cast<int>(i), m_aItem[i]);
    pData->SetUpDownLimit(m_bUpDownLimit);
}

void CBidAskLayoutPage::EnableChartPart()
{
    for (int nID : {kChartType, kShowTab, kRotate, kLineWidth})
        EnableItem(nID, m_bShowChart);
    // The cycle time needs both switches: with the chart hidden it stays disabled even if rotation
    // is on.
    EnableItem(kCycleTime, m_bShowChart && m_bRotate);
}

void CBidAskLayoutPage::EnableTablePart()
{
    EnableItem(kDataMode1, m_bShowTable);
    EnableItem(kDataMode0, m_bShowTable);
    for (int nID = kFirstColumn; nID <= kLastColumn; ++nID)
        EnableItem(nID, m_bShowTable);
}

void CBidAskLayoutPage::LoadData()
{
    SetCheck(kShowChart, m_bShowChart);
    SetCheck(kShowTable, m_bShowTable);
    // This reads m_bShowTable, not the box, so it relies on ReadModeData having run.
    EnableTablePart();
    SetCheck(kDataMode1, m_nDataMode);
    SetCheck(kDataMode0, !m_nDataMode);
    m_cbChartType.ResetContent();
    for (int i = 0; i < kChartTypes; ++i)
        m_cbChartType.AddString(LoadResString(kChartNames + static_cast<UINT>(i)));
    // Chart types count from 1 and combo entries from 0: type 1 selects entry 0, named by string
    // 44030, and OnCommand adds the 1 back.
    m_cbChartType.SetCurSel(m_nChartType - 1);
    SetCheck(kShowTab, m_bShowTab);
    SetCheck(kFreq101, m_nFreq == 101);
    SetCheck(kFreq115, m_nFreq == 115);
    // A frequency other than 101 or 115 shows as 105; m_nFreq itself keeps the value read until
    // one of the three is clicked.
    SetCheck(kFreq105, m_nFreq != 101 && m_nFreq != 115);
    SetCheck(kRotate, m_bRotate);
    EnableChartPart();
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetDP(0);
    m_spinCycle.SetValue(m_nCycleTime);
    LoadLineWidthCombo(m_cbLineWidth, m_nLineWidth);
    for (size_t i = 0; i < m_aShowCol.size(); ++i)
        SetCheck(kFirstColumn + static_cast<int>(i), m_aShowCol[i]);
    BuildStepTab();
    CBidAskModeData* pData = GetSheetModeData();
    // The rest comes from the sheet's settings, so without them the item and limit members and
    // their boxes stay as they are.
    if (pData == NULL)
        return;
    m_nDataType = pData->GetDataType();
    SetCheck(kAllItems, m_nDataType == 0);
    SetCheck(kChosenItems, m_nDataType != 0);
    for (size_t i = 0; i < m_aItem.size(); ++i) {
        m_aItem[i] = pData->GetBidAskSet(static_cast<int>(i));
        SetCheck(kItemBoxes[i], m_aItem[i]);
        // The boxes show their stored ticks even when all items are asked for, but can be changed
        // only in the chosen mode.
        EnableItem(kItemBoxes[i], m_nDataType != 0);
    }
    m_bUpDownLimit = pData->GetUpDownLimit();
    SetCheck(kLimitOn, m_bUpDownLimit);
    SetCheck(kLimitOff, !m_bUpDownLimit);
}

// A market's own item is offered only for its symbol; for any other symbol
// both stay hidden and keep what they hold.
BOOL CBidAskLayoutPage::OnSetActive()
{
    // Both market boxes are hidden first, since the symbol may have changed since the page was
    // last shown.
    ShowItem(kItemBoxes[kTSEItem], FALSE);
    ShowItem(kItemBoxes[kOTCItem], FALSE);
    const CBidAskModeData* pData = GetSheetModeData();
    const CString strID = pData != NULL ? pData->GetID() : CString();
    if (strID == "TSE.TW" || strID == "OTC.TW") {
        const bool bTSE = strID == "TSE.TW";
        ShowItem(kItemBoxes[bTSE ? kTSEItem : kOTCItem], TRUE);
        // The other market's tick is cleared because its box is hidden and would still count in
        // the item code. For "TSE.TW", box 1285 is shown and 1286 cleared; OnItem then brings
        // m_aItem and m_nDataType into line.
        SetCheck(kItemBoxes[bTSE ? kOTCItem : kTSEItem], FALSE);
        OnItem();
    }
    return CWizardSettingsPage::OnSetActive();
}

void CBidAskLayoutPage::OnShowChart()
{
    // The member is set first because EnableChartPart goes by it.
    m_bShowChart = IsChecked(kShowChart);
    EnableChartPart();
}

void CBidAskLayoutPage::OnShowTable()
{
    m_bShowTable = IsChecked(kShowTable);
    EnableTablePart();
}

void CBidAskLayoutPage::OnItemMode()
{
    const BOOL bChosen = !IsChecked(kAllItems);
    for (int nID : kItemBoxes)
        EnableItem(nID, bChosen);
    // Disabled boxes keep their ticks, so going back to chosen items works the code out from them
    // again. Asking for all items resets only the code and leaves m_aItem alone.
    if (bChosen)
        OnItem();
    else
        m_nDataType = 0;
}

// With all items asked for the code stays 0, whatever the boxes hold.
void CBidAskLayoutPage::OnItem()
{
    // The flags are refreshed before the code, which is derived from them.
    for (size_t i = 0; i < m_aItem.size(); ++i)
        m_aItem[i] = IsChecked(kItemBoxes[i]);
    m_nDataType = IsChecked(kAllItems) ? 0 : BidAskDataTypeOf(m_aItem);
}

BOOL CBidAskLayoutPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // Notifications can arrive while the dialog is being built; until the combo is attached they
    // go to the base.
    if (lParam == 0 || m_cbChartType.GetSafeHwnd() == NULL)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (nCode == CBN_SELCHANGE && (nID == kChartType || nID == kLineWidth)) {
        CComboBox& combo = nID == kChartType ? m_cbChartType : m_cbLineWidth;
        // Both values count from 1, so the third entry stores 3. With nothing selected GetCurSel
        // is negative and the old value stays.
        if (combo.GetCurSel() >= 0)
            (nID == kChartType ? m_nChartType : m_nLineWidth) = combo.GetCurSel() + 1;
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    // For an id that is no item box this is the end of the table, which the last branch tests for.
    const int* pItem = std::find(std::begin(kItemBoxes), std::end(kItemBoxes), nID);
    if (nID == kShowChart) {
        OnShowChart();
    } else if (nID == kShowTable) {
        OnShowTable();
    } else if (nID == kShowTab) {
        m_bShowTab = IsChecked(kShowTab);
    } else if (nID == kRotate) {
        m_bRotate = IsChecked(kRotate);
        // The chart switch need not be tested here, as the rotate box is disabled while the chart
        // is hidden and cannot be clicked then.
        EnableItem(kCycleTime, m_bRotate);
    } else if (nID == kDataMode1 || nID == kDataMode0) {
        // Both boxes are read, whichever was clicked; if neither is ticked the mode falls back to
        // 1.
        m_nDataMode = IsChecked(kDataMode1) ? 1 : IsChecked(kDataMode0) ? 0 : 1;
    } else if (nID >= kFirstColumn && nID <= kLastColumn) {
        // The range test above keeps the index from 0 to 11; box 1187, for instance, sets column
        // 2.
        m_aShowCol[static_cast<size_t>(nID - kFirstColumn)] = IsChecked(nID);
    } else if (nID == kFreq101 || nID == kFreq105 || nID == kFreq115) {
        // 105 is tested first and is also the result when none of the three is ticked, matching
        // the default LoadData shows.
        m_nFreq = IsChecked(kFreq105) ? 105 : IsChecked(kFreq101) ? 101 : IsChecked(kFreq115) ? 115 : 105;
    } else if (nID == kLimitOn || nID == kLimitOff) {
        m_bUpDownLimit = IsChecked(kLimitOn);
        SetCheck(kLimitOff, !m_bUpDownLimit);
    } else if (nID == kAllItems || nID == kChosenItems) {
        OnItemMode();
    } else if (pItem != std::end(kItemBoxes)) {
        OnItem();
    } else {
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

void CBidAskLayoutPage::OnPaint()
{
    // Creating the CPaintDC validates the window's update region; without it WM_PAINT would keep
    // coming.
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, kEtchedLine, 7);
    CWizardNavigation::DrawSeparator(this, &dc);
}

} // namespace wizpages
