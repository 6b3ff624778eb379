#include "modesettings/pages/QuoteTitlePage.h"

#include "modesettings/QuoteTitleControls.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockMgr.h"

#include <memory>

namespace wizpages {

namespace {

const UINT kTemplate = 260;
const int kQuoteMode = 4;
const int kNewTitle = 1102;
const int kEditTitle = 1103;
const int kTitle = 1242;
const int kShowHeader = 1181;
const int kShowUpDown = 1182;
const int kShowSuttle = 1183;
const int kShowCursor = 1184;
const int kFieldList = 1123;
const int kShowSubTitle = 1185;
const int kSortAll = 1161;
const int kSortPartial = 1162;
const int kRow = 1124;
const int kColumn = 1125;
const int kMinBlocks = 1;
const int kMaxBlocks = 5;
const UINT kButtonBitmap = 55;

CMUTitleMgr* TitleMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
}

} // namespace

BEGIN_MESSAGE_MAP(CQuoteTitlePage, CWizardSettingsPage)
    ON_COMMAND_RANGE(kShowHeader, kShowCursor, OnSwitchClick)
    ON_BN_CLICKED(kNewTitle, OnNewTitle)
    ON_BN_CLICKED(kEditTitle, OnEditTitle)
    ON_CBN_SELCHANGE(kTitle, OnTitleChange)
    ON_BN_CLICKED(kShowSubTitle, OnShowSubTitleClick)
    ON_BN_CLICKED(kSortAll, OnSortScopeClick)
    ON_BN_CLICKED(kSortPartial, OnSortScopeClick)
END_MESSAGE_MAP()

CQuoteTitlePage::CQuoteTitlePage() : CWizardSettingsPage(kTemplate, 2, FALSE) {}

void CQuoteTitlePage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_cbTitle.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kNewTitle, m_btnNewTitle);
        DDX_Control(pDX, kEditTitle, m_btnEditTitle);
        DDX_Control(pDX, kTitle, m_cbTitle);
        DDX_Control(pDX, kShowHeader, m_btnShowHeader);
        DDX_Control(pDX, kShowUpDown, m_btnShowUpDown);
        DDX_Control(pDX, kShowSuttle, m_btnShowSuttle);
        DDX_Control(pDX, kFieldList, m_editFieldList);
        DDX_Control(pDX, kShowCursor, m_btnShowCursor);
        DDX_Control(pDX, kShowSubTitle, m_btnShowSubTitle);
        DDX_Control(pDX, kSortAll, m_btnSortAll);
        DDX_Control(pDX, kSortPartial, m_btnSortPartial);
    }
    DDX_SpinBox(pDX, kRow, m_spinRow, kMinBlocks, kMaxBlocks, 0, m_nRow);
    DDV_MinMaxSpinBox(pDX, kRow, m_spinRow, kMinBlocks, kMaxBlocks, 0, m_nRow);
    DDX_SpinBox(pDX, kColumn, m_spinColumn, kMinBlocks, kMaxBlocks, 0, m_nColumn);
    DDV_MinMaxSpinBox(pDX, kColumn, m_spinColumn, kMinBlocks, kMaxBlocks, 0, m_nColumn);
}

BOOL CQuoteTitlePage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    m_btnNewTitle.SetNoFocus(FALSE);
    m_btnEditTitle.SetNoFocus(FALSE);
    m_btnNewTitle.SetBitmap(kButtonBitmap, 16, 16, 5, RGB(192, 192, 192));
    m_btnNewTitle.SetXButtonStyle(BS_XT_SHOWFOCUS, TRUE);
    m_btnEditTitle.SetBitmap(kButtonBitmap, 16, 16, 6, RGB(192, 192, 192));
    m_btnEditTitle.SetXButtonStyle(BS_XT_SHOWFOCUS, TRUE);
    RefreshControls();
    return TRUE;
}

BOOL CQuoteTitlePage::OnWizardFinish()
{
    return UpdateData(TRUE) && CWizardSettingsPage::OnWizardFinish();
}

BOOL CQuoteTitlePage::SaveData()
{
    StoreData();
    return TRUE;
}

void CQuoteTitlePage::StoreData()
{
    WriteModeData(CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode));
}

void CQuoteTitlePage::LoadData()
{
    FillTitleCombo();
    for (CMUSpinBox* pSpin : {&m_spinRow, &m_spinColumn}) {
        pSpin->SetRange(kMinBlocks, kMaxBlocks);
        pSpin->SetDP(0);
        pSpin->SetUseInnerMinMax(TRUE);
    }
    m_spinRow.SetValue(m_nRow);
    m_spinColumn.SetValue(m_nColumn);
    BuildStepTab();
    SetCheck(kShowHeader, m_bShowHeader);
    SetCheck(kShowUpDown, m_bShowUpDownSymbol);
    SetCheck(kShowSuttle, m_bShowSuttle);
    SetCheck(kShowCursor, m_bShowCursor);
    UpdateSubTitleCheck();
    UpdateSortScope();
    CQuoteTitleControls::ShowFieldList(this, m_cbTitle, kFieldList);
}

void CQuoteTitlePage::FillTitleCombo()
{
    CQuoteTitleControls::FillTitleCombo(m_cbTitle, m_strTitleID);
    CQuoteTitleControls::UpdateEditButton(this, m_cbTitle, kEditTitle);
}

// Sub-titles belong to the default and user lists of a title that has them.
void CQuoteTitlePage::UpdateSubTitleCheck()
{
    SetCheck(kShowSubTitle, m_bShowSubTitle);
    CQuoteModeData* pSheetData = CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode);
    CListID* pID = pSheetData != NULL ? pSheetData->GetListID(1) : NULL;
    if (pID != NULL)
        EnableItem(kShowSubTitle, pSheetData->m_nSubTitleCount > 0 && (pID->GetType() == 0 || pID->GetType() == 1));
}

void CQuoteTitlePage::UpdateSortScope()
{
    SetCheck(kSortAll, m_bPartialSort == 0);
    SetCheck(kSortPartial, m_bPartialSort != 0);
    CQuoteModeData* pSheetData = CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode);
    CWnd* pSubTitle = GetDlgItem(kShowSubTitle);
    const BOOL bEnable = pSubTitle != NULL && pSubTitle->IsWindowEnabled() && m_bShowSubTitle && pSheetData != NULL
        && pSheetData->m_nSubTitleCount > 0;
    EnableItem(kSortAll, bEnable);
    EnableItem(kSortPartial, bEnable);
}

BOOL CQuoteTitlePage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_strTitleID = pData->GetTitleID();
    m_bShowHeader = pData->m_nShowHeader;
    m_bShowUpDownSymbol = pData->m_nShowUpDownSymbol;
    m_bShowSuttle = pData->m_nShowSuttle;
    m_bShowCursor = pData->GetShowCursor();
    m_bShowSubTitle = pData->m_nShowSubTitle;
    m_bPartialSort = pData->m_bPartialSort ? 1 : 0;
    m_nRow = pData->m_nRow;
    m_nColumn = pData->m_nColumn;
    return TRUE;
}

void CQuoteTitlePage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetTitleID(m_strTitleID);
    pData->m_nShowHeader = m_bShowHeader;
    pData->m_nShowUpDownSymbol = m_bShowUpDownSymbol;
    pData->m_nShowSuttle = m_bShowSuttle;
    pData->SetShowCursor(m_bShowCursor);
    pData->m_nShowSubTitle = m_bShowSubTitle;
    pData->m_bPartialSort = m_bPartialSort != 0;
    StoreRowColumn(pData);
}

// A count the boxes do not hold keeps the settings' own.
void CQuoteTitlePage::StoreRowColumn(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (m_spinRow.GetSafeHwnd() != NULL)
        m_nRow = m_spinRow.GetValue();
    if (m_spinColumn.GetSafeHwnd() != NULL)
        m_nColumn = m_spinColumn.GetValue();
    if (m_nRow < kMinBlocks || m_nRow > kMaxBlocks)
        m_nRow = pData->m_nRow;
    if (m_nColumn < kMinBlocks || m_nColumn > kMaxBlocks)
        m_nColumn = pData->m_nColumn;
    pData->m_nRow = m_nRow;
    pData->m_nColumn = m_nColumn;
}

void CQuoteTitlePage::OnSwitchClick(UINT nID)
{
    const int bOn = IsChecked(static_cast<int>(nID));
    switch (nID) {
    case kShowHeader:
        m_bShowHeader = bOn;
        break;
    case kShowUpDown:
        m_bShowUpDownSymbol = bOn;
        break;
    case kShowSuttle:
        m_bShowSuttle = bOn;
        break;
    default:
        m_bShowCursor = bOn;
        break;
    }
}

void CQuoteTitlePage::OnTitleChange()
{
    if (!CQuoteTitleControls::GetChosenTitleID(m_cbTitle, m_strTitleID))
        return;
    CQuoteTitleControls::UpdateEditButton(this, m_cbTitle, kEditTitle);
    CQuoteTitleControls::ShowFieldList(this, m_cbTitle, kFieldList);
}

void CQuoteTitlePage::OnNewTitle()
{
    CMUTitleMgr* pMgr = TitleMgr();
    if (pMgr == NULL || !pMgr->DoTitleNewUI(m_hWnd))
        return;
    FillTitleCombo();
    m_cbTitle.SetCurSel(m_cbTitle.GetCount() - 1);
    OnTitleChange();
}

void CQuoteTitlePage::OnEditTitle()
{
    CMUTitleMgr* pMgr = TitleMgr();
    if (pMgr == NULL || !pMgr->DoTitleEditUI(m_hWnd, CQuoteTitleControls::KnownTitleID(m_strTitleID)))
        return;
    const int nItem = m_cbTitle.GetCurSel();
    std::unique_ptr<CMUTitle> pTitle(nItem >= 0 ? pMgr->GetTitle(nItem) : NULL);
    if (pTitle == NULL)
        return;
    m_cbTitle.DeleteString(static_cast<UINT>(nItem));
    m_cbTitle.InsertString(nItem, pTitle->GetDispName());
    m_cbTitle.SetCurSel(nItem);
    CQuoteTitleControls::UpdateEditButton(this, m_cbTitle, kEditTitle);
    CQuoteTitleControls::ShowFieldList(this, m_cbTitle, kFieldList);
}

void CQuoteTitlePage::OnShowSubTitleClick()
{
    m_bShowSubTitle = IsChecked(kShowSubTitle);
    const BOOL bOn = m_bShowSubTitle != 0;
    EnableItem(kSortAll, bOn);
    EnableItem(kSortPartial, bOn);
}

void CQuoteTitlePage::OnSortScopeClick()
{
    m_bPartialSort = IsChecked(kSortPartial) && !IsChecked(kSortAll) ? 1 : 0;
}

} // namespace wizpages
