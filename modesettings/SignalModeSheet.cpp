/*
 * Runs the signal settings sheet, whose four pages edit one CSignalModeData held by the sheet.
 * EditSettings copies the caller's settings in, shows the sheet and copies them back on OK; the
 * pages reach the shared data through GetSheetData. The display page writes rotation, tabs and
 * ShowDB at the click and its other values in SaveData. Two static registrations connect the sheet
 * to the pane settings dispatcher. The defaults can replace the working copy, or be overwritten by
 * it once all pages have been applied.
 */
#include "modesettings/SignalModeSheet.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/ListItemHeight.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/SignalColumnList.h"
#include "outside/muCommon/muCommon.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSignalModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "A02525CC-0C58-487b-B3C6-62344183FE66";

constexpr UINT kDisplayTemplate = 314;
constexpr int kScrolling = 1161;
constexpr int kTable = 1162;
constexpr int kSpeed = 1245;
constexpr int kRotate = 1182;
constexpr int kShowTab = 1181;
constexpr int kCycleTime = 1122;
constexpr int kColumns = 1202;
constexpr int kUp = 1101;
constexpr int kDown = 1102;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1244;
constexpr int kDigitFace = 1246;
constexpr int kShowDB = 1183;
constexpr UINT kFirstSpeedText = 44002;
constexpr UINT kNoColumn = 43529;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

// The speed combo's entry of a "Speed", and back: 1 slow, 2 middle, else fast.
int SpeedEntry(int nSpeed)
{
    // A value other than 1 or 2 shows as fast: a stored 0 selects entry 2 and is saved again as 3.
    return nSpeed == 1 ? 0 : nSpeed == 2 ? 1 : 2;
}

// A combo with no selection reports -1, which falls through to 3, fast.
int SpeedOfEntry(int nEntry)
{
    return nEntry == 0 ? 1 : nEntry == 1 ? 2 : 3;
}

// The pane frame's 7108, while the settings show the signal table.
BOOL CanEditInSheet(CModeData* pData, UINT)
{
    // The cast gives NULL for a null pointer and for settings of another mode, so both answer
    // FALSE.
    auto* pSignal = dynamic_cast<CSignalModeData*>(pData);
    return pSignal != NULL && pSignal->GetShowDB() != 0;
}

BOOL EditInSheet(CWnd* pParent, CModeData* pCopy, UINT)
{
    auto* pSignal = dynamic_cast<CSignalModeData*>(pCopy);
    return pSignal != NULL && CSignalModeSheet::EditSettings(pParent, *pSignal);
}

// The initialiser is there for its side effect: registration happens during static initialisation,
// before any sheet is opened.
const BOOL s_bRegistered =
    CPaneSettingsDispatch::RegisterSheet(PANE_SIGNAL_SETTINGS_COMMAND, {CanEditInSheet, EditInSheet});

const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CSignalModeSheet, CSignalModeData>();

} // namespace

CSignalDisplayPage::CSignalDisplayPage() : CModePropertyPage(kDisplayTemplate) {}

CSignalModeData* CSignalDisplayPage::GetSheetData() const
{
    return CSignalModeSheet::GetSheetData(this);
}

void CSignalDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    // The controls are attached on the first exchange only, while the spin box below takes part in
    // each one.
    if (m_listColumns.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kSpeed, m_comboSpeed);
        DDX_Control(pDX, kFontSize, m_comboSize);
        DDX_Control(pDX, kTextFace, m_comboText);
        DDX_Control(pDX, kDigitFace, m_comboDigit);
        DDX_Control(pDX, kColumns, m_listColumns);
        DDX_Control(pDX, kUp, m_btnUp);
        DDX_Control(pDX, kDown, m_btnDown);
        FitItemHeight(m_listColumns);
    }
    DDX_SpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    const CSignalModeData* pData = GetSheetData();
    // The range check of 3 to 180 applies only while the copy has rotation on, the same condition
    // under which SaveData stores the cycle time.
    if (pData != NULL && pData->GetRotate() != 0)
        DDV_MinMaxSpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
}

BOOL CSignalDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    LoadData();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    return TRUE;
}

void CSignalDisplayPage::LoadData()
{
    CSignalModeData* pData = GetSheetData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    // Both layout buttons are cleared first, because a reload may find the other one still set
    // from before.
    SetCheck(kScrolling, FALSE);
    SetCheck(kTable, FALSE);
    // Type 1 is the table; any other value shows as scrolling, and SaveData then stores it as 2.
    SetCheck(pData->GetType() == 1 ? kTable : kScrolling, TRUE);
    m_comboSpeed.ResetContent();
    // The three texts have consecutive ids and must stay in the order slow, middle, fast that
    // SpeedEntry and SpeedOfEntry count on.
    for (UINT n = 0; n < 3; ++n)
        m_comboSpeed.AddString(LoadResString(kFirstSpeedText + n));
    m_comboSpeed.SetCurSel(SpeedEntry(pData->GetSpeed()));
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    FillSignalColumnList(m_listColumns, *pData->GetAllFieldSort(), *pData->GetSelectField());
    UpdateMoveButtons();
    SetCheck(kRotate, pData->GetRotate());
    SetCheck(kShowTab, pData->GetShowTab());
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetDP(0);
    m_spinCycle.SetUseInnerMinMax(TRUE);
    m_nCycleTime = pData->GetCycleTime();
    m_spinCycle.SetValue(m_nCycleTime);
    // Comes after the layout and rotation boxes are set, because it reads both to decide what to
    // enable.
    OnLayoutChanged();
    SetCheck(kShowDB, pData->GetShowDB());
}

// The leading :: in the call picks the free function. Without it the name would find this member,
// which takes no arguments.
void CSignalDisplayPage::UpdateMoveButtons()
{
    ::UpdateMoveButtons(this, kUp, kDown, m_listColumns.GetCurSel(), m_listColumns.GetCount());
}

// The table's controls serve the table layout, the speed the marquee.
void CSignalDisplayPage::OnLayoutChanged()
{
    const BOOL bTable = IsChecked(kTable);
    EnableItem(kSpeed, !bTable);
    for (int nID : {kRotate, kShowTab, kColumns})
        EnableItem(nID, bTable);
    // The cycle time needs both the table layout and rotation, so ticking rotation under the
    // marquee would not enable it.
    EnableItem(kCycleTime, bTable && IsChecked(kRotate));
    // In the table the selected row decides which arrows work; under the marquee both are off
    // whatever is selected.
    if (bTable)
        UpdateMoveButtons();
    else
        for (int nID : {kUp, kDown})
            EnableItem(nID, FALSE);
}

BOOL CSignalDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CSignalModeData* pData = GetSheetData();
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (pData == NULL || lParam == 0)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nID == kColumns && nCode == LBN_SELCHANGE) {
        UpdateMoveButtons();
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CModePropertyPage::OnCommand(wParam, lParam);
    switch (nID) {
    case kScrolling:
    case kTable:
        OnLayoutChanged();
        break;
    case kRotate:
        // Written at once, because DoDataExchange and SaveData ask the copy, not the check box,
        // whether rotation is on.
        pData->SetRotate(IsChecked(kRotate));
        EnableItem(kCycleTime, IsChecked(kTable) && IsChecked(kRotate));
        break;
    case kShowTab:
        pData->SetShowTab(IsChecked(kShowTab));
        break;
    case kShowDB:
        pData->SetShowDB(IsChecked(kShowDB));
        break;
    // Moves the entry in the list control only, -1 up and 1 down. The new order reaches the copy
    // in SaveData.
    case kUp:
    case kDown:
        MoveCheckListEntry(m_listColumns, nID == kUp ? -1 : 1);
        UpdateMoveButtons();
        break;
    default:
        return CModePropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

// Layout, speed, fonts and cycle time are written before the columns are tested, so a refusal for
// lack of a column leaves those already in the working copy. The caller's settings still wait for
// OK.
BOOL CSignalDisplayPage::SaveData()
{
    CSignalModeData* pData = GetSheetData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return TRUE;
    pData->SetType(IsChecked(kScrolling) ? 2 : 1);
    pData->SetSpeed(SpeedOfEntry(m_comboSpeed.GetCurSel()));
    pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
    // A face combo without a choice keeps the stored face.
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    const int nCycle = m_spinCycle.GetValue();
    // The old cycle time stays when the exchange fails or rotation is off.
    if (UpdateData(TRUE) && pData->GetRotate() != 0)
        pData->SetCycleTime(nCycle);
    CUIntArray order;
    CUIntArray chosen;
    CollectSignalColumns(m_listColumns, order, chosen);
    // At least one column must be chosen. The test stands before both setters, so order and choice
    // are stored together or not at all.
    if (chosen.GetSize() == 0) {
        ShowMessageID(this, kNoColumn, MB_OK);
        return FALSE;
    }
    pData->SetAllFieldSort(order);
    pData->SetSelectField(chosen);
    return TRUE;
}

// The order of the AddPage calls must match the PAGE_ values and the mnemonics in OnInitDialog:
// display 0, strategy 1, condition 2, filter 3. The order of the members in the class plays no
// part.
CSignalModeSheet::CSignalModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CSignalModeData::MODE)
{
    AddPage(&m_pageDisplay);
    AddPage(&m_pageStrategy);
    AddPage(&m_pageCondition);
    AddPage(&m_pageFilter);
}

BOOL CSignalModeSheet::EditSettings(CWnd* pParent, CSignalModeData& copy)
{
    CSignalModeSheet sheet(pParent);
    sheet.m_data.CopyFrom(&copy);
    // Any other result leaves before the copy back, so even values written at a click vanish with
    // the sheet.
    if (muDoModal(&sheet) != IDOK)
        return FALSE;
    copy.CopyFrom(&sheet.m_data);
    return TRUE;
}

CSignalModeData* CSignalModeSheet::GetSheetData(const CModePropertyPage* pPage)
{
    // A page without a sheet, or in a sheet of another class, gets NULL, which its load and save
    // methods take as nothing to do.
    auto* pSheet = pPage != NULL ? dynamic_cast<CSignalModeSheet*>(pPage->GetSheet()) : NULL;
    return pSheet != NULL ? &pSheet->m_data : NULL;
}

BOOL CSignalModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    CreatePageMnemonics({"(&G)", "(&F)", "(&H)", "(&N)"});
    return TRUE;
}

// Returns a pointer into the default pane item, not a copy, so OnSaveAsDefault changes the
// defaults by writing through it.
CSignalModeData* CSignalModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CSignalModeData*>(pItem->GetModeData(CSignalModeData::MODE)) : NULL;
}

void CSignalModeSheet::OnRestoreDefaults()
{
    CSignalModeData* pDefaults = GetDefaultSettings();
    // The user is asked only when there are defaults to restore.
    if (pDefaults == NULL || !ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    m_data.CopyFrom(pDefaults);
    // Runs before the reload, so the pages show the values as validated.
    m_data.Validate();
    ReloadShownPages();
}

BOOL CSignalModeSheet::OnSaveAsDefault()
{
    CSignalModeData* pDefaults = GetDefaultSettings();
    // The order matters: a page that refuses its input ends this before the question is asked. If
    // the user then declines, the applied values remain in the working copy.
    if (pDefaults == NULL || !ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    pDefaults->CopyFrom(&m_data);
    pDefaults->SetInitFlag(1);
    // The defaults in memory have already changed at this point; the caller gets the result of
    // storing them.
    return GetAppPaths()->SaveDefaultPaneItem();
}
