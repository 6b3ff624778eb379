// The trade password change of a login.
#include "servers/MgrZK2.h"

#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/ServerModules.h"
#include "trade/PasswordChangeDlg.h"
#include "trade/RUVUidList.h"
#include "trade/TradeSvcMuc2.h"

namespace {

const CMULog s_log;

const UINT IDS_CHANGEPWD_TEMPLATE = 37195;
const UINT IDS_PWD_CHANGED = 38256;

BOOL NeedsPasswordChange(const ZKP_ACCOUNT_INFO& account)
{
    return ZKPGetInt(account.data, ZKP_ACC_CHANGEPSW_OFFSET) == 1;
}

} // namespace

BOOL CMgrZK2::ChangePwd(int nIndex, LPCTSTR pszNewPwd, LPCTSTR pszAccount, BOOL bUseID, LPCTSTR pszID)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    if (!pObject)
        return FALSE;
    ZKP_CHANGEPWD_INFO info {};
    CString strLoginID;
    if (bUseID && pszID != NULL)
        strLoginID = pszID;
    else if (!bUseID)
        strLoginID = GetSetTradeUID(nIndex, CString());
    ZKPPutText(info.szLoginID, sizeof info.szLoginID, strLoginID);
    ZKPPutText(info.szOldPassword, sizeof info.szOldPassword, m_login.m_values.strPassword);
    ZKPPutText(info.szNewPassword, sizeof info.szNewPassword, pszNewPwd);
    if (pszAccount != NULL)
        ZKPPutText(info.szAccount, sizeof info.szAccount, pszAccount);
    m_strLastError.Empty();
    CTSPtr<ITSRequest> pRequest;
    auto fail = [&info](LPCTSTR pszLog) {
        if (pszLog != NULL)
            s_log(MULOG_LEVEL_ERROR).Write(pszLog);
        SecretWipe(&info, sizeof info);
        return FALSE;
    };
    if (!ZKPRequest_ChangePwd(pObject.Get(), &pRequest, &info) || !pRequest)
        return fail("CMgrZK::ChangePwd() ZKPRequest_ChangePwd fail.");
    CTSPtr<ITSResult> pResult = RunRequest(pRequest.Get(), "CMgrZK::ChangePwd()", IDS_CHANGEPWD_TEMPLATE);
    if (!pResult)
        return fail(NULL);
    CTSPtr<ITSResultChangePwd> pChange;
    if (!ZKPResult_ChangePwd(pResult.Get(), &pChange) || !pChange)
        return fail("CMgrZK::ChangePwd() ZKPResult_ChangePwd fail.");
    SecretWipe(&info, sizeof info);
    if (pChange->GetCode() != 0) {
        CString strDesc = pChange->GetErrorDesc();
        CString strCode = pChange->GetErrorCode();
        if (!strDesc.IsEmpty() || !strCode.IsEmpty())
            m_strLastError.Format("%s(%s)", strDesc, strCode);
        return FALSE;
    }
    UpdateAccountPassword(nIndex, pszAccount, pszID, pszNewPwd);
    SecretWipe(m_login.m_values.strPassword);
    m_login.m_values.strPassword = pszNewPwd;
    // Outside the broker edition the login server's password is another
    // account's.
    if (IsBrokerEdition())
        MUSChangePwd(pszNewPwd, 0);
    return TRUE;
}

BOOL CMgrZK2::UpdateAccountPassword(int nIndex, LPCTSTR pszAccount, LPCTSTR pszID, LPCTSTR pszNewPwd)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(GetServiceID(nIndex));
    if (!pObject || pIdentity == NULL)
        return FALSE;
    CString strWanted;
    if (pszAccount != NULL && *pszAccount != '\0')
        strWanted.Format("%s-%s", pszAccount, pszID != NULL ? pszID : "");
    else
        strWanted = pszID;
    int nAccounts = pObject->GetAccountCount();
    for (int i = 0; i < nAccounts; ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (!pObject->GetAccount(i, &account))
            continue;
        if (ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE) != strWanted)
            continue;
        ZKPPutText(account.data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE, pszNewPwd);
        pIdentity->AddAccount(account);
        pObject->UpdateAccount(&account);
        SecretWipe(&account, sizeof account);
        break;
    }
    return TRUE;
}

BOOL CMgrZK2::PostChangePwdIfRequired(int nIndex, BOOL bMatchOnly, const ZKP_ACCOUNT_INFO* pAccount)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    if (!pObject)
        return FALSE;
    int nAccounts = pObject->GetAccountCount();
    for (int i = 0; i < nAccounts; ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (!pObject->GetAccount(i, &account) || !NeedsPasswordChange(account))
            continue;
        if (bMatchOnly && pAccount == NULL)
            return TRUE;
        if (bMatchOnly &&
            ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE) !=
                ZKPGetText(pAccount->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE))
            continue;
        PostMessage(WM_ZK2_CHANGEPWD, 0, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL CMgrZK2::CheckForcedPwdChange(int nIndex, int* pnResult)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    if (!pObject)
        return FALSE;
    int nAccounts = pObject->GetAccountCount();
    for (int i = 0; i < nAccounts; ++i) {
        ZKP_ACCOUNT_INFO account {};
        BOOL bNeeded = pObject->GetAccount(i, &account) && NeedsPasswordChange(account);
        SecretWipe(&account, sizeof account);
        if (bNeeded) {
            // The login fails either way; the dialog works on service 0.
            int nResult = ShowChangePwdDialog(0, TRUE, 0, FALSE);
            if (pnResult != NULL)
                *pnResult = nResult;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CMgrZK2::ShowChangePwdDialog(int nIndex, BOOL bForced, LPARAM, BOOL bKeepResult)
{
    CPasswordChangeDlg dlg(GetMainFrameWndOf(NULL));
    dlg.SetForcedChange(bForced);
    dlg.SetServiceIndex(nIndex);
    dlg.SetCurrentPassword(m_login.m_values.strPassword);
    IFrameServices* pFrame = GetFrameServices();
    INT_PTR nResult = pFrame != NULL ? pFrame->RunModal(&dlg) : IDCANCEL;
    if (nResult == IDOK && IsBrokerEdition())
        GetAppSettings()->GetSetPassword(m_login.m_values.strPassword);
    if (bForced && bKeepResult) {
        TradeDefaultSetting setting;
        DealMgr()->GetTradeDefaultSetting(DealMgr()->GetActServiceTSID(), setting);
        if (setting.m_nValues[MUT_TDS_PWDCHANGE_POLICY] == 1 || (nResult != IDOK && nResult != IDYES))
            PostMessage(WM_ZK2_CHANGEPWD, 1, 0);
    }
    if (bKeepResult)
        return TRUE;
    if (nResult == IDOK)
        m_strLastError.LoadString(IDS_PWD_CHANGED);
    return FALSE;
}

LRESULT CMgrZK2::OnChangePwdRequest(WPARAM wParam, LPARAM lParam)
{
    // wParam 1: the policy or a refused forced change logs the user out.
    if (wParam == 0)
        ShowChangePwdDialog(0, TRUE, lParam, TRUE);
    else if (wParam == 1)
        ConnectService(0, FALSE, 1);
    return 1;
}
