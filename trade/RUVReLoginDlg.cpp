#include "trade/RUVReLoginDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/RUVUidList.h"
#include "trade/TradeLoginSettings.h"

namespace {
const UINT IDS_KIND_STOCK = 37497;
const UINT IDS_KIND_FUTURES = 37498;
const UINT IDS_NO_ACCOUNT = 59394;
const UINT IDS_NO_PASSWORD = 59388;
const UINT IDS_NO_BRANCH = 37092;
const UINT IDS_LOGGED_IN = 37050;
const int kKindStock = 2;
const int kKindFutures = 4;
const int kAccountDigits = 7;
const int kAbortCode = 1;
}

BEGIN_MESSAGE_MAP(RUVReLoginDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_RELOGIN_KIND, OnKindChange)
END_MESSAGE_MAP()

RUVReLoginDlg::RUVReLoginDlg(CWnd* pParent) : CDialog(IDD_TRADE_RELOGIN, pParent) {}

RUVReLoginDlg::~RUVReLoginDlg() = default;

void RUVReLoginDlg::SetReloginInfo(int, const CTSPtr<ITSConfig>& pConfig, const CString& strTSID)
{
    m_pConfig = pConfig;
    m_strTSID = strTSID;
}

CString RUVReLoginDlg::PadAccount(const CString& strAccount)
{
    CString str = strAccount;
    while (str.GetLength() < kAccountDigits)
        str.Insert(0, '0');
    return str;
}

void RUVReLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RELOGIN_BRANCH, m_cmbBranch);
    DDX_Control(pDX, IDC_RELOGIN_KIND, m_cmbKind);
}

BOOL RUVReLoginDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int nStored = GetMgrZK() != NULL ? GetMgrZK()->GetLoginSettings().m_values.nMethod : 0;
    int nSelect = 0;
    for (const auto& kind : {std::make_pair(IDS_KIND_STOCK, kKindStock), std::make_pair(IDS_KIND_FUTURES, kKindFutures)}) {
        const int nItem = m_cmbKind.AddString(LoadResString(kind.first));
        m_cmbKind.SetItemData(nItem, static_cast<DWORD_PTR>(kind.second));
        if (kind.second == nStored)
            nSelect = nItem;
    }
    m_cmbKind.SetCurSel(nSelect);
    FillBranches();
    return TRUE;
}

int RUVReLoginDlg::GetKind() const
{
    const int nItem = m_cmbKind.GetCurSel();
    return nItem >= 0 ? static_cast<int>(m_cmbKind.GetItemData(nItem)) : 0;
}

void RUVReLoginDlg::OnKindChange()
{
    FillBranches();
}

void RUVReLoginDlg::FillBranches()
{
    const int nKind = GetKind();
    const char cMarket = nKind == kKindStock ? 'S' : nKind == kKindFutures ? 'F' : '\0';
    m_cmbBranch.ResetContent();
    for (int i = 0; m_pConfig && cMarket != '\0' && i < m_pConfig->GetBranchCount(); ++i) {
        ZKP_BRANCH_RECORD branch {};
        if (!m_pConfig->GetBranch(i, &branch) || branch.szCode[0] == '\0' || branch.cMarket != cMarket)
            continue;
        CString strItem;
        strItem.Format("%s-%s", ZKPGetText(branch.szName, sizeof branch.szName).GetString(),
            ZKPGetText(branch.szCode, sizeof branch.szCode).GetString());
        const int nItem = m_cmbBranch.AddString(strItem);
        m_cmbBranch.SetItemData(nItem, static_cast<DWORD_PTR>(i));
    }
    m_cmbBranch.SetCurSel(0);
}

BOOL RUVReLoginDlg::ReadBranch(ZKP_BRANCH_RECORD& branch)
{
    const int nItem = m_cmbBranch.GetCurSel();
    if (nItem < 0 || !m_pConfig || !m_pConfig->GetBranch(static_cast<int>(m_cmbBranch.GetItemData(nItem)), &branch)) {
        ShowMessageStr(this, LoadResString(IDS_NO_BRANCH), MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL RUVReLoginDlg::IsLoggedIn(const CString& strAccount)
{
    CMgrZK2* pTrade = GetMgrZK();
    const RUVUidInfo* pInfo = pTrade != NULL ? GetRUVUidList()->Find(pTrade->GetServiceID(0)) : NULL;
    const RUVUidAssoc* pEntry = pInfo != NULL ? pInfo->FindAssoc(pInfo->GetUID()) : NULL;
    for (int i = 0; pEntry != NULL && i < pEntry->GetAccountCount(); ++i) {
        ZKP_BRANCH_RECORD branch {};
        if (!ReadBranch(branch))
            return FALSE;
        const ZKP_ACCOUNT_INFO* pAccount = pEntry->GetAccountAt(i);
        if (ZKPGetText(pAccount->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE)
            == ZKPGetText(branch.szCode, sizeof branch.szCode) + "-" + strAccount)
            return TRUE;
    }
    return FALSE;
}

void RUVReLoginDlg::OnOK()
{
    m_bBusy = TRUE;
    CString strAccount;
    CString strPassword;
    GetDlgItemText(IDC_RELOGIN_ACCOUNT, strAccount);
    GetDlgItemText(IDC_RELOGIN_PASSWORD, strPassword);
    strAccount.Trim();
    strPassword.Trim();
    auto refuse = [&](UINT nTextID, int nFocusID) {
        ShowMessageStr(this, LoadResString(nTextID), MB_OK);
        if (CWnd* pFocus = GetDlgItem(nFocusID))
            GotoDlgCtrl(pFocus);
        SecretWipe(strPassword);
    };
    if (strAccount.IsEmpty())
        return refuse(IDS_NO_ACCOUNT, IDC_RELOGIN_ACCOUNT);
    if (strPassword.IsEmpty())
        return refuse(IDS_NO_PASSWORD, IDC_RELOGIN_PASSWORD);
    strAccount = PadAccount(strAccount);
    SetDlgItemText(IDC_RELOGIN_ACCOUNT, strAccount);
    if (IsLoggedIn(strAccount)) {
        ShowMessageStr(this, LoadResString(IDS_LOGGED_IN), MB_OK);
        SecretWipe(strPassword);
        return;
    }
    ZKP_BRANCH_RECORD branch {};
    CMgrZK2* pTrade = GetMgrZK();
    if (!ReadBranch(branch) || pTrade == NULL) {
        SecretWipe(strPassword);
        return;
    }
    CTradeLoginValues& values = pTrade->GetLoginSettings().m_values;
    values.strBranch = ZKPGetText(branch.szCode, sizeof branch.szCode);
    if (GetKind() == kKindStock) {
        values.nMethod = kKindStock;
        values.strIVACNO = strAccount;
    } else {
        values.nMethod = kKindFutures;
        values.strFOID = strAccount;
    }
    SecretWipe(values.strPassword);
    values.strPassword = strPassword;
    SecretWipe(strPassword);
    if (pTrade->LoginService(m_strTSID, pTrade->FindServiceIndex(m_strTSID), this, -1)) {
        EndDialog(IDOK);
        return;
    }
    ShowMessageStr(this, pTrade->GetLastError(), MB_OK);
}

void RUVReLoginDlg::OnCancel()
{
    CMgrZK2* pTrade = GetMgrZK();
    if (m_bBusy && pTrade != NULL && pTrade->GetTracker().IsPending())
        pTrade->GetTracker().Abort(kAbortCode);
    m_bBusy = FALSE;
    CDialog::OnCancel();
}
