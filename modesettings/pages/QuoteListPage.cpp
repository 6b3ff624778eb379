#include "modesettings/pages/QuoteListPage.h"

#include "modesettings/QuoteTitleControls.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockMgr.h"

namespace wizpages {

namespace {

const UINT kTemplate = 259;
const int kQuoteMode = 4;
const int kListName = 1121;
const int kLockSymbol = 1181;
const int kLockGroup = 1182;
const int kChooseList = 1101;
const int kEditGroups = 1102;
const int kUserList = 1;

} // namespace

BEGIN_MESSAGE_MAP(CQuoteListPage, CWizardSettingsPage)
    ON_BN_CLICKED(kLockSymbol, OnLockSymbolClick)
    ON_BN_CLICKED(kLockGroup, OnLockGroupClick)
    ON_BN_CLICKED(kChooseList, OnChooseList)
    ON_BN_CLICKED(kEditGroups, OnEditGroupList)
END_MESSAGE_MAP()

CQuoteListPage::CQuoteListPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

void CQuoteListPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_editListName.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kListName, m_editListName);
    DDX_Control(pDX, kLockSymbol, m_btnLockSymbol);
    DDX_Control(pDX, kLockGroup, m_btnLockGroup);
    DDX_Control(pDX, kEditGroups, m_btnEditGroups);
}

BOOL CQuoteListPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

void CQuoteListPage::StoreData()
{
    WriteModeData(CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode));
}

void CQuoteListPage::LoadData()
{
    UpdateListControls();
    SetCheck(kLockSymbol, m_bLockSymbol);
    SetCheck(kLockGroup, m_bLockGroup);
    BuildStepTab();
}

void CQuoteListPage::UpdateListControls()
{
    EnableItem(kListName, FALSE);
    CQuoteTitleControls::ShowListName(this, kListName, m_nListType, m_strListName);
    EnableItem(kEditGroups, m_nListType == kUserList);
}

// The list is read through its text "type,key", one digit of type.
BOOL CQuoteListPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    CListID* pID = pData->GetListID(1);
    CString strText;
    if (pID != NULL)
        strText.Format("%d,%s", pID->GetType(), static_cast<LPCTSTR>(pID->GetID()));
    m_nListType = !strText.IsEmpty() && strText[0] >= '0' && strText[0] <= '9' ? strText[0] - '0' : 0;
    m_strListName = strText.GetLength() > 2 ? strText.Mid(2) : CString();
    m_bLockSymbol = pData->IsSymbolLocked();
    m_bLockGroup = pData->m_bLockGroup ? 1 : 0;
    return TRUE;
}

void CQuoteListPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return;
    CListID id;
    id.SetData(m_nListType, m_strListName, 1);
    pData->SetListID(id);
    pData->m_nLockSymbol = m_bLockSymbol;
    pData->m_bLockGroup = m_bLockGroup != 0;
}

void CQuoteListPage::OnLockSymbolClick()
{
    m_bLockSymbol = IsChecked(kLockSymbol);
}

void CQuoteListPage::OnLockGroupClick()
{
    m_bLockGroup = IsChecked(kLockGroup) ? 1 : 0;
}

void CQuoteListPage::OnChooseList()
{
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pMgr == NULL
        || !CMUSymbolListMgr::DoSelectUI(pMgr, g_pStockMgr->GetSymbolTableMgr(), m_hWnd, &m_nListType, m_strListName, 1,
            false))
        return;
    CQuoteTitleControls::ShowListName(this, kListName, m_nListType, m_strListName);
    EnableItem(kEditGroups, m_nListType == kUserList);
}

void CQuoteListPage::OnEditGroupList()
{
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    CSymbolList* pList = NULL;
    if (pMgr == NULL || pTable == NULL || m_nListType != kUserList
        || !pMgr->GetSymbolList(m_strListName, &pList, m_nListType) || pList == NULL)
        return;
    CMUSymbolListMgr::DoGroupListUI(pMgr, pTable, pList, 0, this, 1);
}

} // namespace wizpages
