#include "modesettings/pages/RUVDisplayPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/SymbolEditInput.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muSymbol/ListID.h"
#include "panes/tick/RUVModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 262;
constexpr int kChooseList = 1101;
constexpr int kChooseListAlt = 1102;
constexpr int kListName = 1121;
constexpr int kListNameAlt = 1122;
constexpr int kMarquee = 1161;
constexpr int kList = 1162;
constexpr int kSortFirst = 1163;
constexpr int kSortSecond = 1164;
constexpr int kShowHeader = 1181;
constexpr int kShowTitle = 1182;
constexpr int kShowUpDown = 1183;
constexpr int kLockSymbol = 1184;
constexpr int kFilterProd = 1185;
constexpr int kTextFace = 1242;
constexpr int kMarqueeData = 1243;
constexpr int kFontSize = 1244;
constexpr int kColumn = 1245;
constexpr int kDigitFace = 1246;
constexpr int kUIType = 1247;
constexpr int kSeparators[] = {1146, 1147};
constexpr int kKindZeroItems[] = {1141, 1142, 1143, kListName, kChooseList, kColumn, kMarqueeData, kShowHeader,
    kShowTitle, kShowUpDown, kLockSymbol, kMarquee, kList};
constexpr int kKindOneItems[] = {kSortFirst, kSortSecond, kFilterProd, kListNameAlt, kChooseListAlt};
constexpr UINT kMarqueeTexts = 44002;
constexpr UINT kUITypeTexts = 63595;
constexpr int kMarqueeStep = 3;

} // namespace

BEGIN_MESSAGE_MAP(RUVDisplayPage, CWizardSettingsPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

RUVDisplayPage::RUVDisplayPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

RUVModeData* RUVDisplayPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<RUVModeData>(this, RUVModeData::MODE);
}

void RUVDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_cbUIType.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kColumn, m_cbColumn);
    DDX_Control(pDX, kMarqueeData, m_cbMarquee);
    DDX_Control(pDX, kUIType, m_cbUIType);
    DDX_Control(pDX, kFontSize, m_cbFontSize);
    DDX_Control(pDX, kTextFace, m_cbTextFace);
    DDX_Control(pDX, kDigitFace, m_cbDigitFace);
}

BOOL RUVDisplayPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    RefreshControls();
    return TRUE;
}

BOOL RUVDisplayPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<RUVModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nType = pData->GetType();
    m_nMarqueeData = pData->GetMarqueeData();
    m_nColumn = pData->GetColumn();
    m_bShowHeader = pData->GetShowHeader();
    m_bShowUpDown = pData->GetShowUpDownSymbol();
    m_bShowTitle = pData->GetShowTitle();
    m_nFontSize = pData->GetFontSize();
    m_strTextFace = pData->GetTextFontFace();
    m_strDigitFace = pData->GetDigitFontFace();
    m_bLockSymbol = pData->IsSymbolLocked();
    m_bFilterProd = pData->GetFilterProd();
    return TRUE;
}

void RUVDisplayPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<RUVModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetType(m_nType);
    pData->SetMarqueeData(m_nMarqueeData);
    pData->SetColumn(m_nColumn);
    pData->SetShowHeader(m_bShowHeader);
    pData->SetShowTitle(m_bShowTitle);
    pData->SetShowUpDownSymbol(m_bShowUpDown);
    pData->SetFontSize(m_nFontSize);
    pData->SetTextFontFace(m_strTextFace);
    pData->SetDigitFontFace(m_strDigitFace);
    pData->SetLockSymbol(m_bLockSymbol);
    pData->SetFilterProd(m_bFilterProd);
}

void RUVDisplayPage::LoadData()
{
    RUVModeData* pData = GetSheetModeData();
    if (pData == NULL || m_cbUIType.GetSafeHwnd() == NULL)
        return;
    FillFaceCombos(&m_cbTextFace, &m_cbDigitFace);
    ShowTypeControls();
    m_cbMarquee.ResetContent();
    for (UINT i = 0; i < 3; ++i)
        m_cbMarquee.AddString(LoadResString(kMarqueeTexts + i));
    m_cbMarquee.SetCurSel(m_nMarqueeData / kMarqueeStep);
    m_cbColumn.ResetContent();
    for (int i = 1; i <= 5; ++i) {
        CString strText;
        strText.Format("%d", i);
        m_cbColumn.AddString(strText);
    }
    m_cbColumn.SetCurSel(m_nColumn >= 1 && m_nColumn <= 5 ? m_nColumn - 1 : -1);
    ShowSettingsList();
    SetCheck(kShowHeader, m_bShowHeader);
    SetCheck(kShowUpDown, m_bShowUpDown);
    SetCheck(kShowTitle, m_bShowTitle);
    SetCheck(kLockSymbol, m_bLockSymbol);
    FillFontSizeCombo(&m_cbFontSize);
    SelectFontSizeCombo(&m_cbFontSize, m_nFontSize);
    SelectFaceCombos(&m_cbTextFace, &m_cbDigitFace, m_strTextFace, m_strDigitFace);
    FillUITypeCombo();
    SetCheck(kSortFirst, pData->GetSortField() == 0);
    SetCheck(kSortSecond, pData->GetSortField() != 0);
    SetCheck(kFilterProd, m_bFilterProd);
    BuildStepTab();
}

// Type 1 the list with its columns, header and arrows, type 2 the marquee
// with its speed; any other type leaves all four off.
void RUVDisplayPage::ShowTypeControls()
{
    SetCheck(kList, m_nType == 1);
    SetCheck(kMarquee, m_nType == 2);
    for (int nID : {kShowHeader, kShowUpDown, kColumn})
        EnableItem(nID, m_nType == 1);
    EnableItem(kMarqueeData, m_nType == 2);
}

void RUVDisplayPage::FillUITypeCombo()
{
    RUVModeData* pData = GetSheetModeData();
    m_cbUIType.ResetContent();
    for (int nKind = 0; nKind <= 1; ++nKind) {
        if (!pData->IsUITypeAvailable(nKind))
            continue;
        const int nItem = m_cbUIType.AddString(LoadResString(kUITypeTexts + static_cast<UINT>(nKind)));
        m_cbUIType.SetItemData(nItem, static_cast<DWORD_PTR>(nKind));
        if (nKind == pData->GetUIType())
            m_cbUIType.SetCurSel(nItem);
    }
    if (m_cbUIType.GetCurSel() < 0 && m_cbUIType.GetCount() > 0)
        m_cbUIType.SetCurSel(0);
    ShowUITypeGroups(pData->GetUIType());
}

void RUVDisplayPage::ShowUITypeGroups(int nKind)
{
    for (int nID : kKindZeroItems)
        ShowItem(nID, nKind == 0);
    for (int nID : kKindOneItems)
        ShowItem(nID, nKind != 0);
}

void RUVDisplayPage::ShowSettingsList()
{
    EnableItem(kListName, FALSE);
    RUVModeData* pData = GetSheetModeData();
    const CListID* pID = pData->GetListID(1);
    if (pID != NULL)
        ShowListName(pID->GetType(), pID->GetID());
}

// Types 1, 2, 3 and 6 keep the shown text when the name is not found.
void RUVDisplayPage::ShowListName(int nType, const CString& strKey)
{
    CString strName;
    if (nType == 4)
        strName = strKey;
    else if (nType == 1 || nType == 2 || nType == 3 || nType == 6) {
        if (!GetListShownName(nType, strKey, FALSE, strName))
            return;
    } else
        strName = GetDefaultListCaption();
    SetDlgItemText(kListName, strName);
    SetDlgItemText(kListNameAlt, strName);
}

void RUVDisplayPage::OnChooseList()
{
    int nType = 0;
    CString strID;
    if (ChooseModeList(this, GetSheetModeData(), 0, nType, strID))
        ShowListName(nType, strID);
}

void RUVDisplayPage::OnTypeButton()
{
    if (IsChecked(kMarquee))
        m_nType = 2;
    else if (IsChecked(kList))
        m_nType = 1;
    else
        return;
    ShowTypeControls();
}

void RUVDisplayPage::OnUITypeChange()
{
    const int nItem = m_cbUIType.GetCurSel();
    if (nItem < 0 || nItem >= m_cbUIType.GetCount())
        return;
    const int nKind = static_cast<int>(m_cbUIType.GetItemData(nItem));
    GetSheetModeData()->SetUIType(nKind);
    ShowUITypeGroups(nKind);
}

BOOL RUVDisplayPage::OnSelChange(int nID)
{
    CString strText;
    switch (nID) {
    case kMarqueeData:
        if (m_cbMarquee.GetCurSel() >= 0)
            m_nMarqueeData = m_cbMarquee.GetCurSel() * kMarqueeStep;
        return TRUE;
    case kColumn:
        if (m_cbColumn.GetCurSel() >= 0) {
            m_cbColumn.GetLBText(m_cbColumn.GetCurSel(), strText);
            m_nColumn = atoi(strText);
        }
        return TRUE;
    case kUIType:
        OnUITypeChange();
        return TRUE;
    case kFontSize:
        m_nFontSize = GetFontSizeComboSel(&m_cbFontSize);
        return TRUE;
    case kTextFace:
        m_strTextFace = GetFaceComboSel(&m_cbTextFace, m_strTextFace);
        return TRUE;
    case kDigitFace:
        m_strDigitFace = GetFaceComboSel(&m_cbDigitFace, m_strDigitFace);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL RUVDisplayPage::OnClicked(int nID)
{
    switch (nID) {
    case kChooseList:
    case kChooseListAlt:
        OnChooseList();
        break;
    case kMarquee:
    case kList:
        OnTypeButton();
        break;
    case kSortFirst:
    case kSortSecond:
        GetSheetModeData()->SetSortField(nID == kSortSecond ? 1 : 0);
        break;
    case kShowHeader:
        m_bShowHeader = IsChecked(nID);
        break;
    case kShowTitle:
        m_bShowTitle = IsChecked(nID);
        break;
    case kShowUpDown:
        m_bShowUpDown = IsChecked(nID);
        break;
    case kLockSymbol:
        m_bLockSymbol = IsChecked(nID);
        break;
    case kFilterProd:
        m_bFilterProd = IsChecked(nID);
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

BOOL RUVDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0 || GetSheetModeData() == NULL || m_cbUIType.GetSafeHwnd() == NULL)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if ((nCode == CBN_SELCHANGE && OnSelChange(nID)) || (nCode == BN_CLICKED && OnClicked(nID)))
        return TRUE;
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

void RUVDisplayPage::OnPaint()
{
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
    CWizardNavigation::DrawSeparator(this, &dc);
}

} // namespace wizpages
