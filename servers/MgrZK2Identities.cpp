// Additional trade identities: further UIDs of one trade service, logged in
// and out beside the main one and kept in the service's trade identity, and
// the switch of the service to one of them.
#include "servers/MgrZK2.h"

#include "base/AppContext.h"
#include "servers/UidInputDlg.h"
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/MgrMsg.h"
#include "servers/ServerModules.h"
#include "trade/LoginQueryTradeDlg.h"
#include "trade/RUVUidList.h"
#include "trade/TradeSvcMuc2.h"

#include <vector>

namespace {

const CMULog s_log;
const UINT IDS_LOGIN_TEMPLATE = 37061;

} // namespace

BOOL CMgrZK2::ConnectUID(LPCTSTR pszTSID, LPCTSTR pszID, LPCTSTR pszPwd, BOOL bConnect, CWnd* pWnd)
{
    m_strLastError.Empty();
    if (!bConnect)
        return HandleDisconnUID(pszTSID, pszID, pWnd);
    if (pszPwd != NULL && *pszPwd != '\0')
        return HandleConnUID(pszTSID, pszID, pszPwd, pWnd);
    BOOL bResult = FALSE;
    for (;;) {
        CUidInputDlg dlg(pWnd);
        dlg.m_strPrompt = pszID;
        if (dlg.DoModal() != IDOK) {
            SecretWipe(dlg.m_strInput);
            break;
        }
        bResult = HandleConnUID(pszTSID, pszID, dlg.m_strInput, pWnd);
        SecretWipe(dlg.m_strInput);
        if (bResult)
            break;
        if (!m_strLastError.IsEmpty())
            ShowMessageStr(pWnd, m_strLastError, MB_OK);
    }
    return bResult;
}

BOOL CMgrZK2::HandleConnUID(LPCTSTR pszTSID, LPCTSTR pszID, LPCTSTR pszPwd, CWnd*)
{
    CString strTemplate;
    strTemplate.LoadString(IDS_LOGIN_TEMPLATE);
    auto fail = [&](int nLine) {
        m_strLastError.Format(strTemplate, "MgrZK", nLine);
        return FALSE;
    };
    CTSPtr<ITSObject> pObject = GetServiceTSObject(pszTSID);
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(pszTSID);
    if (!pObject || pIdentity == NULL)
        return fail(__LINE__);
    ZKP_LOGIN_INFO info {};
    info.nTradeOnly = 1;
    ZKPPutText(info.szAccount, sizeof info.szAccount, pszID);
    ZKPPutText(info.szPassword, sizeof info.szPassword, pszPwd);
    CTSPtr<ITSRequest> pRequest;
    // The request reads the record again when it is sent.
    CTSPtr<ITSResult> pResult;
    if (ZKPRequest_Login(pObject.Get(), &pRequest, &info) == 0 || !pRequest) {
        SecretWipe(&info, sizeof info);
        return fail(__LINE__);
    }
    pResult = RunRequest(pRequest.Get(), "CMgrZK::HandleConnUID()", IDS_LOGIN_TEMPLATE, TRUE);
    SecretWipe(&info, sizeof info);
    if (!pResult)
        return FALSE;
    CTSPtr<ITSResultLogin> pLogin;
    if (!ZKPResult_Login(pResult.Get(), &pLogin) || !pLogin)
        return fail(__LINE__);
    if (pLogin->GetLoginCode() != 0) {
        SetLoginRefusal(*pLogin.Get(), "CMgrZK::HandleConnUID()");
        if (m_strLastError.IsEmpty())
            fail(__LINE__);
        return FALSE;
    }
    CString strTradeID = pLogin->GetTradeID();
    strTradeID.Trim();
    if (strTradeID.IsEmpty()) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::HandleConnUID() GetTradeID is empty.");
        return fail(__LINE__);
    }
    const int nAccounts = pLogin->GetAccountCount();
    if (nAccounts <= 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::HandleConnUID() GetAccCount return 0.");
        return fail(__LINE__);
    }
    for (int i = 0; i < nAccounts; ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (pLogin->GetAccount(i, &account)) {
            ZKPPutText(account.data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE, pszPwd);
            pIdentity->AddAccount(account);
        }
        SecretWipe(&account, sizeof account);
    }
    StoreIdentityLogin(*pIdentity, *pLogin.Get(), strTradeID);
    return TRUE;
}

BOOL CMgrZK2::HandleDisconnUID(LPCTSTR pszTSID, LPCTSTR pszID, CWnd*)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(pszTSID);
    if (!pObject)
        return FALSE;
    ZKP_LOGOUT_INFO info {};
    info.nTradeOnly = 1;
    ZKPPutText(info.szAccount, sizeof info.szAccount, pszID);
    CTSPtr<ITSRequest> pRequest;
    if (ZKPRequest_Logout(pObject.Get(), &pRequest, &info) == 0 || !pRequest) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::HandleDisconnUID() ZKPRequest_Logout fail.");
        return FALSE;
    }
    const int nCall = pRequest->CallNoWait();
    if (nCall < 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::HandleDisconnUID() CallNoWait fail.%d", nCall);
        return FALSE;
    }
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(pszTSID);
    RUVUidAssoc* pEntry = pIdentity != NULL ? pIdentity->FindAssoc(pszID) : NULL;
    if (pEntry != NULL) {
        // A later login of the same UID must find it logged out.
        std::vector<ZKP_ACCOUNT_INFO> accounts;
        for (int i = 0; i < pEntry->GetAccountCount(); ++i)
            accounts.push_back(*pEntry->GetAccountAt(i));
        for (ZKP_ACCOUNT_INFO& account : accounts) {
            pIdentity->RemoveAccount(account);
            SecretWipe(&account, sizeof account);
        }
        pIdentity->ClearCARecords(pszID);
        pIdentity->SetAssocLoginState(pszID, 0);
    }
    return TRUE;
}

BOOL CMgrZK2::SwitchUID(LPCTSTR pszTSID, LPCTSTR pszUID)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(pszTSID);
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(pszTSID);
    RUVUidAssoc* pEntry = pIdentity != NULL ? pIdentity->FindAssoc(pszUID) : NULL;
    int nIndex = FindServiceIndex(pszTSID);
    // Checked first: stopping the service's trade processing for a UID it
    // cannot take would leave the service without it.
    if (!pObject || pEntry == NULL || pEntry->GetLoginState() == 0 || pEntry->GetAccountCount() == 0 || nIndex < 0)
        return FALSE;
    CMgrMsg* pMsg = GetMgrMsg();
    if (pMsg != NULL)
        pMsg->RebindTradeService(pszTSID, pszUID, TRUE);
    CTradeSvcMuc2* pService = GetService(nIndex);
    pService->StopProcTradeData(this, nIndex);
    pObject->ResetAccounts();
    for (int i = 0; i < pEntry->GetAccountCount(); ++i)
        pObject->AddAccount(pEntry->GetAccountAt(i));
    for (int i = 0; i < pEntry->GetCARecordCount(); ++i)
        pObject->SetCAInfo(pEntry->GetCARecordAt(i));
    pIdentity->SetUID(pszUID);
    {
        CLoginQueryTradeDlg notice(NULL);
        notice.DoModal();
    }
    // The services may have changed while the notice ran.
    nIndex = FindServiceIndex(pszTSID);
    pService = GetService(nIndex);
    if (pService != NULL)
        pService->StartProcTradeData(this, nIndex);
    if (pMsg != NULL)
        pMsg->RebindTradeService(pszTSID, pszUID, FALSE);
    s_log(MULOG_LEVEL_TRACE).Write("CMgrZK::SwitchUID() %s now trades as %s", pszTSID, MULogTyped(CString(pszUID)));
    return TRUE;
}
