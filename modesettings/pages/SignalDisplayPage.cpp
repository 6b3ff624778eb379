/*
 * Edits a working copy of the signal display settings and writes it to mode data on request.
 * ReadModeData and LoadData fill the members and controls, OnCommand keeps the members in step
 * with clicks, and SaveData takes the interval and the column list, refusing an empty choice.
 * StoreData and WriteModeData then share StoreDisplay, which reads the members and not the column
 * list, so SaveData has to come first for list changes to be stored.
 */
#include "modesettings/pages/SignalDisplayPage.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "modesettings/ListItemHeight.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/SignalColumnList.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/signal/SignalModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 274;
constexpr int kStep = 4;
constexpr int kMarquee = 1161;
constexpr int kTable = 1162;
constexpr int kSpeed = 1245;
constexpr int kShowTab = 1181;
constexpr int kRotate = 1182;
constexpr int kCycleTime = 1122;
constexpr int kColumns = 1202;
constexpr int kUp = 1101;
constexpr int kDown = 1102;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1244;
constexpr int kDigitFace = 1246;
// Base of three consecutive string ids: speeds 1, 2 and 3 take 44002, 44003 and 44004.
constexpr UINT kFirstSpeedText = 44002;
constexpr UINT kNoColumn = 43529;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

} // namespace

CSignalDisplayPage::CSignalDisplayPage()
    : CWizardSettingsPage(kTemplate, kStep, FALSE), m_fonts({kFontSize, kTextFace, kDigitFace})
{
}

CSignalModeData* CSignalDisplayPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CSignalModeData>(this, CSignalModeData::MODE);
}

// The interval is checked whenever the page's own rotation box is on: that
// is the value saved.
void CSignalDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The controls are attached on the first pass only; the list's window handle stands for all
    // four, and OnCommand and StoreDisplay use the same test.
    if (m_lbColumn.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kSpeed, m_cbSpeed);
        DDX_Control(pDX, kColumns, m_lbColumn);
        DDX_Control(pDX, kUp, m_btnUp);
        DDX_Control(pDX, kDown, m_btnDown);
        FitItemHeight(m_lbColumn);
    }
    m_fonts.Bind(pDX);
    DDX_SpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    if (m_bRotate)
        DDV_MinMaxSpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
}

BOOL CSignalDisplayPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    SetUpMoveButtons(m_ToolTip, this, m_btnUp, m_btnDown);
    return TRUE;
}

BOOL CSignalDisplayPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CSignalModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nType = pData->GetType();
    m_nSpeed = pData->GetSpeed();
    m_bShowTab = pData->GetShowTab();
    m_bRotate = pData->GetRotate();
    m_nCycleTime = pData->GetCycleTime();
    m_fonts.Read(pData);
    m_aSelectField.Copy(*pData->GetSelectField());
    return TRUE;
}

void CSignalDisplayPage::LoadData()
{
    m_fonts.Load();
    // This runs before the column list is refilled, so the move buttons it may set reflect the old
    // contents. UpdateMoveButtons is called again after the fill for that reason.
    ApplyType(m_nType);
    m_cbSpeed.ResetContent();
    for (UINT n = 0; n < 3; ++n)
        m_cbSpeed.AddString(LoadResString(kFirstSpeedText + n));
    // Speeds count from 1 and combo items from 0, so speed 3 selects item 2. OnCommand adds the 1
    // back.
    m_cbSpeed.SetCurSel(m_nSpeed - 1);
    SetCheck(kShowTab, m_bShowTab);
    SetCheck(kRotate, m_bRotate);
    m_spinCycle.SetValue(m_nCycleTime);
    // The column order comes from here and not from ReadModeData. Without sheet data both arrays
    // stay as they are.
    if (const CSignalModeData* pData = GetSheetModeData()) {
        m_aFieldSort.Copy(*pData->GetAllFieldSort());
        m_aSelectField.Copy(*pData->GetSelectField());
    }
    FillSignalColumnList(m_lbColumn, m_aFieldSort, m_aSelectField);
    UpdateMoveButtons();
    BuildStepTab();
}

// The table's controls serve type 1; the speed list is left as it is.
void CSignalDisplayPage::ApplyType(int nType)
{
    SetCheck(kMarquee, nType == 2);
    SetCheck(kTable, nType == 1);
    const BOOL bTable = nType == 1;
    for (int nID : {kShowTab, kRotate, kColumns, kUp, kDown})
        EnableItem(nID, bTable);
    // The interval needs both the table type and rotation: with type 2 it stays disabled even when
    // m_bRotate is set.
    EnableItem(kCycleTime, bTable && m_bRotate);
    if (nType == 2)
        EnableItem(kSpeed, TRUE);
    else if (bTable)
        UpdateMoveButtons();
}

void CSignalDisplayPage::UpdateMoveButtons()
{
    ::UpdateMoveButtons(this, kUp, kDown, m_lbColumn.GetCurSel(), m_lbColumn.GetCount());
}

BOOL CSignalDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // Notifications can arrive before the controls are attached, and the handlers below use those
    // controls, so such messages go to the base class.
    if (lParam == 0 || m_lbColumn.GetSafeHwnd() == NULL)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (m_fonts.OnCommand(nID, nCode))
        return TRUE;
    if (nID == kSpeed && (nCode == CBN_SELCHANGE || nCode == CBN_SELENDOK)) {
        // CB_ERR is -1 and would turn into speed 0; with nothing selected the old speed stays.
        if (m_cbSpeed.GetCurSel() != CB_ERR)
            m_nSpeed = m_cbSpeed.GetCurSel() + 1;
        return TRUE;
    }
    if (nID == kColumns && nCode == LBN_SELCHANGE) {
        UpdateMoveButtons();
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    switch (nID) {
    case kMarquee:
    case kTable:
        // Both radios are read, whichever was clicked. If neither is checked, the type does not
        // change.
        m_nType = IsChecked(kMarquee) ? 2 : IsChecked(kTable) ? 1 : m_nType;
        ApplyType(m_nType);
        break;
    case kShowTab:
        m_bShowTab = IsChecked(kShowTab);
        break;
    case kRotate:
        m_bRotate = IsChecked(kRotate);
        // The type needs no test here, since ApplyType disables the rotation box for the marquee.
        EnableItem(kCycleTime, m_bRotate);
        break;
    case kUp:
    case kDown:
        // The move changes the list box alone. The new order reaches m_aFieldSort when SaveData
        // collects the columns.
        MoveCheckListEntry(m_lbColumn, nID == kUp ? -1 : 1);
        UpdateMoveButtons();
        break;
    default:
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

BOOL CSignalDisplayPage::SaveData()
{
    if (!UpdateData(TRUE))
        return FALSE;
    CollectSignalColumns(m_lbColumn, m_aFieldSort, m_aSelectField);
    if (m_aSelectField.GetSize() == 0) {
        ShowMessageID(this, kNoColumn, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CSignalDisplayPage::StoreData()
{
    StoreDisplay(GetSheetModeData());
}

void CSignalDisplayPage::WriteModeData(CModeData* pModeData)
{
    StoreDisplay(dynamic_cast<CSignalModeData*>(pModeData));
}

// The interval is kept only while rotation is on; the tabs then start at
// the first column shown from 2 on.
void CSignalDisplayPage::StoreDisplay(CSignalModeData* pData)
{
    // LoadData, which needs the controls, is what brings in the column order. A page that was
    // never opened would otherwise store an empty order over the one in pData.
    if (pData == NULL || m_lbColumn.GetSafeHwnd() == NULL)
        return;
    pData->SetType(m_nType);
    pData->SetSpeed(m_nSpeed);
    pData->SetShowTab(m_bShowTab);
    pData->SetRotate(m_bRotate);
    if (m_bRotate)
        pData->SetCycleTime(m_nCycleTime);
    pData->SetAllFieldSort(m_aFieldSort);
    pData->SetSelectField(m_aSelectField);
    // Has to follow SetSelectField, because the start columns are picked from the columns shown.
    pData->ResetStartColumns();
    m_fonts.Write(pData);
}

} // namespace wizpages
