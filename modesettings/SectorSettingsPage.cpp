/*
 * Moves settings between the sheet's working copy and the page's controls, and keeps the enabled
 * state of the controls in step with the chosen group. LoadData rebuilds the page from the copy;
 * after that OnCommand writes the clicks and selections it handles straight into the copy, and
 * SaveData adds what is read only when the sheet applies. One shared flag, m_bNoSubgroups, steers
 * the sub-group combo, the later field boxes and the chart options. It has to be renewed for a
 * group before the methods that enable controls run.
 */
#include "modesettings/SectorSettingsPage.h"

#include "base/DialogDrawUtil.h"
#include "base/AppContext.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/SectorModeSheet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "panes/sector/SectorModeData.h"

namespace {

constexpr UINT kTemplate = 317;
constexpr int kGroup = 1244;
constexpr int kSubgroup = 1242;
constexpr int kShowTitle = 1184;
constexpr int kShowTable = 1182;
constexpr int kCycleMode = 1185;
constexpr int kCycleSec = 1121;
constexpr int kShowHeader = 1188;
constexpr int kShowUpDown = 1189;
// The position in this array is the field number passed to GetShowField and SetShowField, so
// reordering the ids would swap stored fields. Index 0 is box 1187 and index 4, the first that
// needs sub-groups, is box 1194.
constexpr int kFieldBoxes[] = {1187, 1191, 1192, 1193, 1194, 1195, 1196, 1197};
constexpr int kShowChart = 1183;
// The index plus one is the stored type: box 1162 stands for type 2. The case labels in OnCommand
// repeat these ids and must change with them.
constexpr int kTypes[] = {1161, 1162, 1163};
constexpr int kLayout1 = 1166;
constexpr int kLayout2 = 1167;
constexpr int kShowTab = 1181;
constexpr int kChartRotate = 1186;
constexpr int kChartCycleSec = 1122;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1245;
constexpr int kDigitFace = 1246;
// Controls hidden at start; OnPaint hands the same ids to DrawEtchedLine.
constexpr int kSeparators[] = {1141, 1142};
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;
// Fields 5 to 8 need sub-groups.
constexpr int kFirstSubgroupField = 4;
constexpr UINT kNothingShown = 43504;
constexpr UINT kNoField = 43522;

} // namespace

BEGIN_MESSAGE_MAP(CSectorSettingsPage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CSectorSettingsPage::CSectorSettingsPage() : CModePropertyPage(kTemplate) {}

// The copy belongs to the sheet, so the page asks for it each time and keeps no pointer. NULL
// comes back when the owner is another kind of sheet; LoadData, OnCommand and SaveData test for
// that, and the helpers they call rely on the test.
CSectorModeData* CSectorSettingsPage::GetSectorModeData() const
{
    auto* pSheet = dynamic_cast<CSectorModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetSectorModeData() : NULL;
}

void CSectorSettingsPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    // The exchange runs again on every UpdateData, but the combos are attached once; the group
    // combo's handle stands for all five.
    if (m_comboGroup.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kGroup, m_comboGroup);
        DDX_Control(pDX, kSubgroup, m_comboSubgroup);
        DDX_Control(pDX, kFontSize, m_comboSize);
        DDX_Control(pDX, kTextFace, m_comboText);
        DDX_Control(pDX, kDigitFace, m_comboDigit);
    }
    const CSectorModeData* pData = GetSectorModeData();
    DDX_SpinBox(pDX, kCycleSec, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleSec);
    // The range is validated only while cycling is on, so a number that is not in use is not held
    // to it.
    if (pData != NULL && pData->GetCycleMode() != 0)
        DDV_MinMaxSpinBox(pDX, kCycleSec, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleSec);
    DDX_SpinBox(pDX, kChartCycleSec, m_spinChartCycle, kMinCycle, kMaxCycle, 0, m_nChartCycleSec);
    if (pData != NULL && pData->GetChartRotate() != 0)
        DDV_MinMaxSpinBox(pDX, kChartCycleSec, m_spinChartCycle, kMinCycle, kMaxCycle, 0, m_nChartCycleSec);
}

BOOL CSectorSettingsPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    // The combos must be attached by now, because LoadData does nothing without them.
    LoadData();
    return TRUE;
}

// Combo position and group position are taken to be the same number, which holds only while the
// combo keeps insertion order. No selection, or an index past the ids, gives an empty string.
CString CSectorSettingsPage::SelectedGroup() const
{
    const int nSel = m_comboGroup.GetCurSel();
    const std::vector<CString>& ids = m_groups.GetGroupIds();
    return nSel >= 0 && nSel < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(nSel)] : CString();
}

// Sets the page's flag and the copy's national index together, so the two agree. Enabling the
// controls is left to the caller.
void CSectorSettingsPage::TakeGroupMarker(const CString& strGroup)
{
    m_bNoSubgroups = m_groups.GetGroupMarker(strGroup) == "0";
    GetSectorModeData()->SetNationalIndex(m_bNoSubgroups);
}

void CSectorSettingsPage::FillGroups()
{
    CSectorModeData* pData = GetSectorModeData();
    m_comboGroup.ResetContent();
    m_bNoSubgroups = FALSE;
    const std::vector<CString>& ids = m_groups.GetGroupIds();
    // Without groups the combo stays empty and the flag stays FALSE, so the enabling code does not
    // apply the limits of a group without sub-groups.
    if (ids.empty()) {
        pData->SetNationalIndex(0);
        return;
    }
    int nSelect = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        m_comboGroup.AddString(m_groups.GetGroupName(ids[i]));
        if (ids[i] == pData->GetGroupIdx())
            nSelect = static_cast<int>(i);
    }
    m_comboGroup.SetCurSel(nSelect);
    TakeGroupMarker(ids[static_cast<size_t>(nSelect)]);
}

// Needs the group selected and its marker taken. With no group or no keys it returns early,
// leaving the combo empty and the copy's sub-group as it was.
void CSectorSettingsPage::FillSubgroups()
{
    CSectorModeData* pData = GetSectorModeData();
    m_comboSubgroup.ResetContent();
    if (m_comboGroup.GetCurSel() < 0)
        return;
    const std::vector<CString>* pKeys = m_groups.GetSubgroupKeys(SelectedGroup());
    if (pKeys == NULL || pKeys->empty())
        return;
    int nSelect = 0;
    for (size_t i = 0; i < pKeys->size(); ++i) {
        m_comboSubgroup.AddString(m_groups.GetSubgroupName((*pKeys)[i]));
        if ((*pKeys)[i] == pData->GetGroupSubIdx())
            nSelect = static_cast<int>(i);
    }
    // Written back because the stored key may belong to another group. If nothing matched, nSelect
    // is still 0 and the copy takes the first key of the group now selected.
    pData->SetGroupSubIdx((*pKeys)[static_cast<size_t>(nSelect)]);
    m_comboSubgroup.SetCurSel(nSelect);
    EnableItem(kSubgroup, !m_bNoSubgroups);
}

void CSectorSettingsPage::EnableTablePart()
{
    const BOOL bTable = IsChecked(kShowTable);
    for (int nID : {kShowHeader, kShowUpDown, kCycleMode})
        EnableItem(nID, bTable);
    EnableItem(kCycleSec, bTable && IsChecked(kCycleMode));
    for (int nID : kFieldBoxes)
        EnableItem(nID, bTable);
    // The loop above has just enabled all eight boxes, so fields 5 to 8 are narrowed here. With
    // the table off they have to stay disabled, hence the test.
    if (bTable)
        for (size_t i = kFirstSubgroupField; i < std::size(kFieldBoxes); ++i)
            EnableItem(kFieldBoxes[i], !m_bNoSubgroups);
}

// Serves a click on the box as well as EnableChartPart. For a group without sub-groups the copy's
// rotation is forced off whatever the box shows.
void CSectorSettingsPage::OnChartRotate()
{
    CSectorModeData* pData = GetSectorModeData();
    if (m_bNoSubgroups) {
        pData->SetChartRotate(0);
        return;
    }
    pData->SetChartRotate(IsChecked(kChartRotate));
    EnableItem(kChartCycleSec, IsChecked(kChartRotate));
}

void CSectorSettingsPage::EnableChartPart()
{
    EnableItem(kTypes[0], TRUE);
    if (m_bNoSubgroups) {
        SetCheck(kTypes[0], TRUE);
        for (int nID : {kTypes[1], kTypes[2]}) {
            SetCheck(nID, FALSE);
            EnableItem(nID, FALSE);
        }
        // Ticking a box from code sends no click through OnCommand, so the copy's type has to be
        // set here as well.
        GetSectorModeData()->SetType(1);
        EnableItem(kChartRotate, FALSE);
        EnableItem(kChartCycleSec, FALSE);
        OnChartRotate();
    } else {
        for (int nID : {kTypes[1], kTypes[2], kChartRotate})
            EnableItem(nID, TRUE);
        EnableItem(kChartCycleSec, IsChecked(kChartRotate));
    }
    for (int nID : {kLayout1, kLayout2, kShowTab})
        EnableItem(nID, TRUE);
}

void CSectorSettingsPage::DisableChartPart()
{
    for (int nID : {kTypes[0], kTypes[1], kTypes[2], kLayout1, kLayout2, kShowTab, kChartRotate, kChartCycleSec})
        EnableItem(nID, FALSE);
}

// Works from the boxes, not the copy, so LoadData must set the chart and layout boxes before
// calling it. Switching the chart off leaves the copy's layout alone.
void CSectorSettingsPage::SwitchChartPart()
{
    CSectorModeData* pData = GetSectorModeData();
    if (IsChecked(kShowChart)) {
        EnableChartPart();
        pData->SetShowChart(1);
        pData->SetLayout(IsChecked(kLayout1) ? 1 : IsChecked(kLayout2) ? 2 : 0);
    } else {
        DisableChartPart();
        pData->SetShowChart(0);
    }
}

// The order matters: the group flag comes first, then the boxes that the enabling methods read,
// then those methods, and last the states they could not yet know. The page can be loaded again,
// so each combo is refilled before its selection is set.
void CSectorSettingsPage::LoadData()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || m_comboGroup.GetSafeHwnd() == NULL)
        return;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    // Emptied first, so that when the library returns no rows the page shows no groups instead of
    // those of an earlier load.
    m_groups.RemoveAll();
    if (const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_MONEYFLOW))
        m_groups.Load(*pRows);
    FillGroups();
    SetCheck(kShowTitle, pData->GetShowTitle());
    SetCheck(kShowChart, pData->GetShowChart());
    // Any layout but 2 ticks the first box. A stored 0 with the chart shown therefore becomes 1:
    // this box is ticked, and SwitchChartPart reads it and writes 1 to the copy.
    SetCheck(kLayout1, pData->GetLayout() != 2);
    SetCheck(kLayout2, pData->GetLayout() == 2);
    if (pData->GetLayout() == 1 || pData->GetLayout() == 2)
        EnableChartPart();
    else
        DisableChartPart();
    SwitchChartPart();
    // Comes after SwitchChartPart, since enabling the chart part may just have set the copy's type
    // to 1.
    for (int i = 0; i < 3; ++i)
        SetCheck(kTypes[i], pData->GetType() == i + 1);
    SetCheck(kShowTable, pData->GetShowTable());
    EnableTablePart();
    FillSubgroups();
    SetCheck(kShowTab, pData->GetShowTab());
    for (CMUSpinBox* pSpin : {&m_spinCycle, &m_spinChartCycle}) {
        pSpin->SetRange(kMinCycle, kMaxCycle);
        pSpin->SetDP(0);
        pSpin->SetUseInnerMinMax(TRUE);
    }
    m_nCycleSec = pData->GetCycleSec();
    m_spinCycle.SetValue(m_nCycleSec);
    // EnableTablePart judged the seconds box by a cycle box that had not been loaded yet, so the
    // state is set again from the copy.
    if (pData->GetShowTable() != 0)
        EnableItem(kCycleSec, pData->GetCycleMode() != 0);
    SetCheck(kCycleMode, pData->GetCycleMode());
    SetCheck(kShowHeader, pData->GetShowHeader());
    SetCheck(kShowUpDown, pData->GetShowUpDownSymbol());
    m_nChartCycleSec = pData->GetChartCycleTime();
    m_spinChartCycle.SetValue(m_nChartCycleSec);
    if (m_bNoSubgroups) {
        EnableItem(kChartCycleSec, FALSE);
        EnableItem(kChartRotate, FALSE);
    } else if (pData->GetShowChart() != 0) {
        // The same correction for rotation: EnableChartPart read the rotation box before its tick
        // was loaded.
        EnableItem(kChartCycleSec, pData->GetChartRotate() != 0);
    }
    SetCheck(kChartRotate, pData->GetChartRotate());
    for (size_t i = 0; i < std::size(kFieldBoxes); ++i)
        SetCheck(kFieldBoxes[i], pData->GetShowField(static_cast<int>(i)));
    if (IsChecked(kShowTable))
        for (size_t i = kFirstSubgroupField; i < std::size(kFieldBoxes); ++i)
            EnableItem(kFieldBoxes[i], !m_bNoSubgroups);
    // These two settings have no control on this page, so they are cleared directly in the copy.
    if (m_bNoSubgroups)
        pData->SetShowIdxInfo(0)->SetShowScatter(0);
}

// The marker is taken before anything is enabled, because the field boxes, FillSubgroups and
// SwitchChartPart all go by the flag. SwitchChartPart then forces type 1 and no rotation if the
// chart is shown and the new group has no sub-groups.
void CSectorSettingsPage::OnGroupChange()
{
    CSectorModeData* pData = GetSectorModeData();
    const int nSel = m_comboGroup.GetCurSel();
    if (nSel < 0 || nSel >= static_cast<int>(m_groups.GetGroupIds().size()))
        return;
    pData->SetGroupIdx(SelectedGroup());
    TakeGroupMarker(SelectedGroup());
    if (IsChecked(kShowTable))
        for (size_t i = kFirstSubgroupField; i < std::size(kFieldBoxes); ++i)
            EnableItem(kFieldBoxes[i], !m_bNoSubgroups);
    FillSubgroups();
    SwitchChartPart();
    if (m_bNoSubgroups)
        pData->SetShowIdxInfo(0)->SetShowScatter(0);
}

void CSectorSettingsPage::OnSubgroupChange()
{
    const std::vector<CString>* pKeys = m_comboGroup.GetCurSel() >= 0 ? m_groups.GetSubgroupKeys(SelectedGroup()) : NULL;
    const int nSel = m_comboSubgroup.GetCurSel();
    if (pKeys != NULL && nSel >= 0 && nSel < static_cast<int>(pKeys->size()))
        GetSectorModeData()->SetGroupSubIdx((*pKeys)[static_cast<size_t>(nSel)]);
}

BOOL CSectorSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    CSectorModeData* pData = GetSectorModeData();
    // Control notifications carry the control's window handle in lParam; zero means a menu or an
    // accelerator, which goes to the base class.
    if (pData == NULL || lParam == 0 || m_comboGroup.GetSafeHwnd() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nCode == CBN_SELCHANGE && (nID == kGroup || nID == kSubgroup || nID == kFontSize)) {
        if (nID == kGroup)
            OnGroupChange();
        else if (nID == kSubgroup)
            OnSubgroupChange();
        else
            pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CModePropertyPage::OnCommand(wParam, lParam);
    switch (nID) {
    case kShowTitle:
        pData->SetShowTitle(IsChecked(kShowTitle));
        break;
    case kShowTab:
        pData->SetShowTab(IsChecked(kShowTab));
        break;
    case 1161:
    case 1162:
    case 1163:
        // Read from the highest type down, so no tick at all counts as type 1.
        pData->SetType(IsChecked(kTypes[2]) ? 3 : IsChecked(kTypes[1]) ? 2 : 1);
        break;
    case kLayout1:
    case kLayout2:
        pData->SetLayout(IsChecked(kLayout2) ? 2 : 1);
        break;
    case kShowTable:
        pData->SetShowTable(IsChecked(kShowTable));
        EnableTablePart();
        break;
    case kShowChart:
        SwitchChartPart();
        break;
    case kCycleMode:
        pData->SetCycleMode(IsChecked(kCycleMode));
        EnableItem(kCycleSec, IsChecked(kCycleMode));
        break;
    case kChartRotate:
        OnChartRotate();
        break;
    case kShowHeader:
        pData->SetShowHeader(IsChecked(kShowHeader));
        break;
    case kShowUpDown:
        pData->SetShowUpDownSymbol(IsChecked(kShowUpDown));
        break;
    default:
        return CModePropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

// Returning FALSE refuses the apply. The first refusal comes before anything is written; the
// second comes after the seconds, fields and faces have gone into the copy.
BOOL CSectorSettingsPage::SaveData()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || m_comboGroup.GetSafeHwnd() == NULL)
        return TRUE;
    if (!IsChecked(kShowTable) && !IsChecked(kShowChart)) {
        ShowMessageID(this, kNothingShown, MB_OK);
        return FALSE;
    }
    const int nCycle = m_spinCycle.GetValue();
    // The seconds are stored only when the exchange succeeds and cycling is on; otherwise the copy
    // keeps its earlier number.
    if (UpdateData(TRUE) && pData->GetCycleMode() != 0)
        pData->SetCycleSec(nCycle);
    const int nChartCycle = m_spinChartCycle.GetValue();
    if (UpdateData(TRUE) && pData->GetChartRotate() != 0)
        pData->SetChartCycleTime(nChartCycle);
    for (size_t i = 0; i < std::size(kFieldBoxes); ++i) {
        // A disabled box can still be ticked, so fields 5 to 8 are stored as 0 for a group without
        // sub-groups. With such a group, a tick in box 1194 (index 4) is dropped while one in 1193
        // (index 3) is kept.
        const BOOL bSubgroupField = i >= static_cast<size_t>(kFirstSubgroupField);
        pData->SetShowField(static_cast<int>(i), bSubgroupField && m_bNoSubgroups ? 0 : IsChecked(kFieldBoxes[i]));
    }
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    // Tested on the copy after the loop, so ticks dropped there do not count. It applies even when
    // only the chart is shown.
    if (!pData->HasShownField()) {
        ShowMessageID(this, kNoField, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CSectorSettingsPage::OnPaint()
{
    // Constructing the CPaintDC validates the update region; without it WM_PAINT would keep
    // coming.
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}
