/*
 * Edits the match report's account list by passing the window's messages on to an account editor
 * object. ReadModeData fills m_arAccounts from the settings and LoadData hands that array to the
 * editor; SaveData takes the editor's list back and WriteModeData puts it into the settings.
 * SaveData therefore has to run before WriteModeData for edits to count.
 */
#include "modesettings/pages/MatchReportAccountsPage.h"

#include "panes/reports/MatchReportModeData.h"
#include "quotedata/StockMgr.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 289;
constexpr UINT kVerifyReply = 0x482;

} // namespace

BEGIN_MESSAGE_MAP(CMatchReportAccountsPage, CWizardSettingsPage)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_BN_CLICKED(MATCHREPORT_ADD_BUTTON, OnAddAccount)
    ON_BN_CLICKED(MATCHREPORT_REMOVE_BUTTON, OnDeleteAccount)
    ON_NOTIFY(LVN_ITEMCHANGED, MATCHREPORT_ACCOUNT_LIST, OnListChanged)
    ON_NOTIFY(NM_CLICK, MATCHREPORT_ACCOUNT_LIST, OnListChanged)
    ON_MESSAGE(kVerifyReply, OnVerifyReply)
END_MESSAGE_MAP()

CMatchReportAccountsPage::CMatchReportAccountsPage() : CWizardSettingsPage(kTemplate, 2, FALSE) {}

int CMatchReportAccountsPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWizardSettingsPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The constructor has no window handle yet, so the page enlists for notifications while its
    // window is being created.
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
    return 0;
}

// A verification still out is let go: its reply would find no window.
void CMatchReportAccountsPage::OnDestroy()
{
    m_accounts.Cancel();
    // Delisted while the handle is still valid, before the base class handles the destruction.
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CWizardSettingsPage::OnDestroy();
}

BOOL CMatchReportAccountsPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

void CMatchReportAccountsPage::LoadData()
{
    BuildStepTab();
    m_accounts.Init(this, m_arAccounts);
}

// The list as it stands is the new account list.
BOOL CMatchReportAccountsPage::SaveData()
{
    m_accounts.GetAccounts(m_arAccounts);
    return TRUE;
}

BOOL CMatchReportAccountsPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CMatchReportModeData*>(pModeData);
    // The cast gives NULL for a null pointer as well as for another mode's class; the array then
    // stays as it was.
    if (pData == NULL)
        return FALSE;
    return pData->GetAccounts(&m_arAccounts);
}

void CMatchReportAccountsPage::WriteModeData(CModeData* pModeData)
{
    if (auto* pData = dynamic_cast<CMatchReportModeData*>(pModeData))
        pData->SetListedAccounts(m_arAccounts);
}

BOOL CMatchReportAccountsPage::PreTranslateMessage(MSG* pMsg)
{
    // The editor sees each message first, and one it takes never reaches the base page.
    return m_accounts.PreTranslateMessage(pMsg) || CWizardSettingsPage::PreTranslateMessage(pMsg);
}

void CMatchReportAccountsPage::OnAddAccount()
{
    m_accounts.Add();
}

void CMatchReportAccountsPage::OnDeleteAccount()
{
    m_accounts.Remove();
}

void CMatchReportAccountsPage::OnListChanged(NMHDR*, LRESULT* pResult)
{
    // Bound to both the item change and the click, so a click that changes no item refreshes the
    // button too.
    m_accounts.UpdateRemoveButton();
    *pResult = 0;
}

LRESULT CMatchReportAccountsPage::OnVerifyReply(WPARAM wParam, LPARAM lParam)
{
    m_accounts.OnReply(wParam, lParam);
    return 0;
}

} // namespace wizpages
