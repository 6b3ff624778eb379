// The trade login and logout of one service: the login request built from
// the brokerage login dialog's values, its answer stored in the service's
// trading-system object and identity, the logout request and the relogin.
#include "servers/MgrZK2.h"

#include "base/AppContext.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/MgrMsg.h"
#include "servers/ServerModules.h"
#include "trade/LoginQueryTradeDlg.h"
#include "trade/LoginTrade2Dlg.h"
#include "trade/RUVUidList.h"
#include "trade/TradeSvcMuc2.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <pugixml.hpp>

namespace {

const CMULog s_log;

const UINT IDS_LOGIN_TEMPLATE = 37061;
const UINT IDS_WAIT_ANSWERED = 37062;
const UINT IDS_WAIT_TIMEOUT = 37063;
const UINT IDS_LOGOUT_QUESTION = 37024;
const UINT IDS_RELOGIN_OTHER_UID = 38971;
const UINT kDeferredStep = 0x5B1;
const WPARAM kNoticeStep = 0;
const UINT IDS_UPDATE_NOTICE = 37068;
const UINT IDS_CODE_LABEL = 37438;
const UINT IDS_MESSAGE_LABEL = 37439;
const int REQUEST_WAIT_SECONDS = 120;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

// The request's login type of a login method.
int MethodLoginType(int nMethod)
{
    return nMethod == 2 ? 1 : nMethod == 4 ? 2 : nMethod == 8 ? 9 : 0;
}

CString DescAndCode(const CString& strDesc, const CString& strCode)
{
    if (strDesc.IsEmpty() && strCode.IsEmpty())
        return CString();
    CString str;
    str.Format("%s(%s)", strDesc, strCode);
    return str;
}

// The template text stands in when both texts are empty.
CString LabelledCode(const CString& strCode, const CString& strDesc, const CString& strTemplate)
{
    if (strCode.IsEmpty() && strDesc.IsEmpty()) {
        CString str;
        str.Format(strTemplate, "MgrZK", __LINE__);
        return str;
    }
    CString str;
    str.Format("%s:%s\n%s:%s", LoadText(IDS_CODE_LABEL).GetString(), strCode.GetString(),
        LoadText(IDS_MESSAGE_LABEL).GetString(), strDesc.GetString());
    return str;
}

// Keys reach the log only as present or missing.
LPCTSTR SetOrEmpty(const CString& strKey) { return strKey.IsEmpty() ? "empty" : "set"; }

} // namespace

CString CMgrZK2::GetRequestAccount() const
{
    CString strAccount = m_login.GetTradeID();
    if (m_login.m_values.nMethod == 2 || m_login.m_values.nMethod == 4)
        strAccount = m_login.m_values.strBranch + strAccount;
    return strAccount + m_login.m_values.strSerial;
}

CTSPtr<ITSResult> CMgrZK2::RunRequest(ITSRequest* pRequest, LPCTSTR pszPrefix, UINT nTemplateID, BOOL bLabelledCode)
{
    CString strTemplate = LoadText(nTemplateID);
    auto fail = [&](int nLine) {
        m_strLastError.Format(strTemplate, "MgrZK", nLine);
        return CTSPtr<ITSResult>();
    };
    ZKP_NOTIFYPARAM notify = m_tracker.GetNotifyParam();
    int nCall = pRequest->Call(&notify);
    if (nCall < 0) {
        s_log(MULOG_LEVEL_ERROR).Write("%s Call fail.%d", pszPrefix, nCall);
        return fail(__LINE__);
    }
    int nRet = 0;
    if (!m_tracker.Wait(pRequest, REQUEST_WAIT_SECONDS, &nRet)) {
        s_log(MULOG_LEVEL_ERROR).Write("%s RequestTracker.Wait fails.", pszPrefix);
        return fail(__LINE__);
    }
    if (nRet != 0) {
        s_log(MULOG_LEVEL_ERROR).Write("%s RequestTracker.Wait return %d", pszPrefix, nRet);
        if (nRet == 1)
            m_strLastError = LoadText(IDS_WAIT_ANSWERED);
        else if (nRet == REQUESTTRACKER_TIMEOUT)
            m_strLastError = LoadText(IDS_WAIT_TIMEOUT);
        else
            fail(__LINE__);
        return CTSPtr<ITSResult>();
    }
    CTSPtr<ITSResult> pResult;
    if (!pRequest->GetResult(&pResult) || !pResult) {
        s_log(MULOG_LEVEL_ERROR).Write("%s GetResult fail.", pszPrefix);
        return fail(__LINE__);
    }
    int nCode = pResult->GetResultCode();
    if (nCode != 0) {
        s_log(MULOG_LEVEL_ERROR).Write("%s GetResultCode() is %d", pszPrefix, nCode);
        const CString strCode = pResult->GetErrorCode();
        const CString strDesc = pResult->GetErrorText();
        if (!bLabelledCode)
            m_strLastError = DescAndCode(strDesc, strCode);
        else if (!DealMgr()->XferErrorCode(strCode, m_strLastError))
            m_strLastError = LabelledCode(strCode, strDesc, strTemplate);
        return CTSPtr<ITSResult>();
    }
    return pResult;
}

BOOL CMgrZK2::DoTradeConnect(int nIndex, int nMode)
{
    CTradeSvcMuc2* pService = GetService(nIndex);
    if (pService == NULL)
        return FALSE;
    m_strLastError.Empty();
    m_nLoginCode = 0;
    s_log(MULOG_LEVEL_TRACE).Write("** Login ** ZK DoTradeConnect: %s",
        nMode != 0 ? "Silence Mode" : "UserAction Mode");
    if (nMode == 0)
        return RunTradeLoginDialog(nIndex);
    if (!pService->InitTSObject(this, nMode))
        return FALSE;
    if (!HandleConn(nIndex, this, TRUE, -1, -1))
        return FALSE;
    TradeConnState(nIndex, 2, FALSE);
    return TRUE;
}

// The dialog logs in through HandleConn and sets the connected state itself.
BOOL CMgrZK2::RunTradeLoginDialog(int nIndex)
{
    IFrameServices* pFrame = GetFrameServices();
    if (pFrame == NULL || pFrame->IsLoginDlgActive(TRUE) || TradeConnState(nIndex) == 2)
        return FALSE;
    CTradeSvcMuc2* pService = GetService(nIndex);
    if (!pService->InitTSObject(this, 0))
        return FALSE;
    CTSPtr<ITSConfig> pConfig;
    if (pService->GetTSObject()->GetConfig(&pConfig) < 0)
        pConfig = CTSPtr<ITSConfig>();
    CLoginTrade2Dlg dlg(GetFrameWndOf(GetMainWindowAt(pFrame, 0)));
    dlg.SetTradeInfo(nIndex, pConfig.Get());
    if (pFrame->RunModal(&dlg) == IDOK)
        return TRUE;
    if (m_nLoginCode == ZKP_LOGIN_FORCEUPDATE)
        pFrame->ShowPopupLogout(LoadText(IDS_UPDATE_NOTICE));
    return FALSE;
}

BOOL CMgrZK2::HandleConn(int nIndex, CWnd* pWnd, BOOL bNewLogin, int nType, int nTradeOnly)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    if (!pObject) {
        m_strLastError.Format(LoadText(IDS_LOGIN_TEMPLATE), "MgrZK", __LINE__);
        return FALSE;
    }
    static const int s_types[] = { 0, 1, 2, 3, 4, 9 };
    ZKP_LOGIN_INFO info {};
    info.nTradeOnly = nTradeOnly == -1 ? (IsBrokerEdition() ? 0 : 1) : (nTradeOnly != 0 ? 1 : 0);
    if (nType == -1) {
        info.nLoginType = MethodLoginType(m_login.m_values.nMethod);
    } else if (std::find(std::begin(s_types), std::end(s_types), nType) != std::end(s_types)) {
        info.nLoginType = nType;
    } else {
        return FALSE;
    }
    ZKPPutText(info.szBranch, sizeof info.szBranch, m_login.m_values.strBranch);
    ZKPPutText(info.szAccount, sizeof info.szAccount, GetRequestAccount());
    ZKPPutText(info.szPassword, sizeof info.szPassword, m_login.m_values.strPassword);
    CTSPtr<ITSRequest> pRequest;
    if (!ZKPRequest_Login(pObject.Get(), &pRequest, &info) || !pRequest) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::HandleConn() ZKPRequest_Login fail.");
        m_strLastError.Format(LoadText(IDS_LOGIN_TEMPLATE), "MgrZK", __LINE__);
        return FALSE;
    }
    info.nSimulation = DealMgr()->IsTradeSimType(2) ? 1 : 0;
    CTSPtr<ITSResult> pResult = RunRequest(pRequest.Get(), "CMgrZK::HandleConn()", IDS_LOGIN_TEMPLATE);
    if (!pResult)
        return FALSE;
    CTSPtr<ITSResultLogin> pLogin;
    if (!ZKPResult_Login(pResult.Get(), &pLogin) || !pLogin) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::HandleConn() ZKPResult_Login fail.");
        m_strLastError.Format(LoadText(IDS_LOGIN_TEMPLATE), "MgrZK", __LINE__);
        return FALSE;
    }
    return HandleConnResult(nIndex, pLogin.Get(), info.nTradeOnly, pWnd, bNewLogin);
}

void CMgrZK2::SetLoginRefusal(ITSResultLogin& login, LPCTSTR pszPrefix)
{
    const CString strCode = login.GetErrorCode();
    const CString strDesc = login.GetErrorDesc();
    s_log(MULOG_LEVEL_ERROR).Write("%s Login fail:LoginCode=%d ErrCode=%s Desc=%s", pszPrefix, login.GetLoginCode(),
        strCode.GetString(), strDesc.GetString());
    m_strLastError = DescAndCode(strDesc, strCode);
}

BOOL CMgrZK2::GetLoginValue(LPCTSTR pszTag, CString& strText) const
{
    CString strOpen;
    strOpen.Format("<%s>", pszTag);
    CString strClose;
    strClose.Format("</%s>", pszTag);
    CString strEmpty;
    strEmpty.Format("<%s/>", pszTag);
    const int nOpen = m_strLoginInfo.Find(strOpen);
    if (nOpen >= 0) {
        const int nStart = nOpen + strOpen.GetLength();
        const int nEnd = m_strLoginInfo.Find(strClose, nStart);
        if (nEnd >= 0) {
            strText = m_strLoginInfo.Mid(nStart, nEnd - nStart);
            return TRUE;
        }
    }
    if (m_strLoginInfo.Find(strEmpty) < 0)
        return FALSE;
    strText.Empty();
    return TRUE;
}

BOOL CMgrZK2::HandleConnResult(int nIndex, ITSResultLogin* pLogin, BOOL, CWnd* pWnd, BOOL bNewLogin)
{
    s_log(MULOG_LEVEL_TRACE).Write("Login Result:");
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    auto fail = [&](int nLine) {
        m_strLastError.Format(LoadText(IDS_LOGIN_TEMPLATE), "MgrZK", nLine);
        return FALSE;
    };
    if (pLogin == NULL || !pObject)
        return fail(__LINE__);
    m_nLoginCode = pLogin->GetLoginCode();
    if (m_nLoginCode != 0) {
        m_nErrCode = std::atoi(pLogin->GetErrorCode());
        SetLoginRefusal(*pLogin, "CMgrZK::HandleConnResult()");
        if (m_nLoginCode == ZKP_LOGIN_FORCEUPDATE)
            s_log(MULOG_LEVEL_TRACE).Write("CMgrZK::HandleConnResult() Login Force Update");
        return FALSE;
    }
    CString strTradeID = pLogin->GetTradeID();
    strTradeID.Trim();
    if (strTradeID.IsEmpty()) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::HandleConnResult() GetTradeID is empty.");
        return fail(__LINE__);
    }
    if (!bNewLogin && strTradeID != GetSetTradeUID(nIndex, CString())) {
        ShowMessageStr(pWnd, LoadText(IDS_RELOGIN_OTHER_UID), MB_OK);
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::HandleConnResult() Relogin different UID account.");
        return fail(__LINE__);
    }
    s_log(MULOG_LEVEL_TRACE).Write("Trade UID: %s", MULogTyped(strTradeID));
    GetSetTradeUID(nIndex, strTradeID);
    int nAccounts = pLogin->GetAccountCount();
    BOOL bTestAccount = pLogin->IsTestAccount();
    GetAppSettings()->SetTestAccount(bTestAccount);
    if (bTestAccount) {
        s_log(MULOG_LEVEL_TRACE).Write("Test Account !!");
    } else if (nAccounts <= 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::HandleConnResult() GetAccCount return 0.");
        return fail(__LINE__);
    }
    RUVUidInfo* pIdentity = GetRUVUidList()->AddIfMissing(GetServiceID(nIndex));
    if (pIdentity->GetUIDCount() == 0) {
        s_log(MULOG_LEVEL_TRACE).Write("Primary UID: %s", MULogTyped(strTradeID));
        pIdentity->m_strMainUID = strTradeID;
        pIdentity->m_strCurUID = strTradeID;
    }
    ZKP_TRADE_LOGININFO loginInfo {};
    ZKPPutText(loginInfo.szTradeID, sizeof loginInfo.szTradeID, strTradeID);
    ZKPPutText(loginInfo.szPassword, sizeof loginInfo.szPassword, m_login.m_values.strPassword);
    pObject->SetLoginInfo(&loginInfo);
    if (bNewLogin)
        pObject->ResetAccounts();
    ClearLoginQueryFilter();
    EnableLoginQueryFilter();
    for (int i = 0; i < nAccounts; ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (!pLogin->GetAccount(i, &account))
            continue;
        AddLoginQueryAccount(ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE));
        ZKPPutText(account.data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE, m_login.m_values.strPassword);
        pObject->AddAccount(&account);
        pIdentity->AddAccount(account);
        s_log(MULOG_LEVEL_TRACE).Write("[Account] UID:%s TradeID:%s MsgID:%s TradeKey:%s MsgKey:%s",
            ZKPGetText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE),
            ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE),
            ZKPGetText(account.data, ZKP_ACC_MSGID_OFFSET, ZKP_ACC_MSGID_SIZE),
            SetOrEmpty(ZKPGetText(account.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE)),
            SetOrEmpty(ZKPGetText(account.data, ZKP_ACC_MSGKEY_OFFSET, ZKP_ACC_MSGKEY_SIZE)));
    }
    StoreIdentityLogin(*pIdentity, *pLogin, strTradeID);
    s_log(MULOG_LEVEL_TRACE).Write("Handle Trade Date...");
    if (CTradeSvcMuc2* pService = GetService(nIndex))
        pService->ApplyLoginTDate(pLogin);
    for (int nType = 1; nType <= 3; ++nType) {
        ZKP_CA_INFO ca {};
        if (pLogin->GetCAInfo(nType, &ca))
            pObject->SetCAInfo(&ca);
        SecretWipe(&ca, sizeof ca);
    }
    int nPwdResult = 0;
    if (CheckForcedPwdChange(nIndex, &nPwdResult) || !SetupCA(nIndex)) {
        pObject->ResetAccounts();
        pIdentity->ClearAll(TRUE);
        return FALSE;
    }
    // Posted: the windows show the login's notice once the login dialog is gone.
    if (IFrameServices* pFrames = GetFrameServices())
        for (int i = 0; i < pFrames->GetMainFrameCount(); ++i)
            GetFrameWndOf(GetMainWindowAt(pFrames, i))->PostMessage(kDeferredStep, kNoticeStep, 0);
    return TRUE;
}

void CMgrZK2::StoreIdentityLogin(RUVUidInfo& identity, ITSResultLogin& login, const CString& strUID)
{
    identity.SetAssocAuthKey(strUID, login.GetAuthKey());
    identity.ClearCARecords(strUID);
    for (int nType = 1; nType <= 3; ++nType) {
        ZKP_CA_INFO ca {};
        if (login.GetCAInfo(nType, &ca))
            identity.AddCARecord(strUID, ca);
        SecretWipe(&ca, sizeof ca);
    }
    if (strUID == identity.m_strMainUID) {
        pugi::xml_document extra;
        const CString strExtra = login.GetExtraText(ZKP_EXTRA_TRADE);
        m_strLoginInfo = strExtra;
        extra.load_string(strExtra);
        identity.SetMultiUID(extra.child("TradeExtra").child("MultiUID").text().as_int(0));
        identity.LoadOrSave(TRUE);
    }
    identity.SetAssocLoginState(strUID, 1);
}

BOOL CMgrZK2::DoTradeDisconnect(int nIndex, BOOL bSilent)
{
    CTradeSvcMuc2* pService = GetService(nIndex);
    if (pService == NULL)
        return FALSE;
    if (!bSilent && TradeConnState(nIndex) != 0) {
        CString strQuestion = LoadText(IDS_LOGOUT_QUESTION);
        if (!IsBrokerEdition()) {
            CString strText;
            strText.Format("%s\n%s", pService->GetName(), strQuestion);
            strQuestion = strText;
        }
        if (ShowTopMessageStr(strQuestion, this, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDNO)
            return FALSE;
    }
    if (!bSilent)
        ReleaseCAPlugins(nIndex);
    return TradeLogout(nIndex);
}

BOOL CMgrZK2::TradeLogout(int nIndex)
{
    TradeConnState(nIndex, 0, FALSE);
    SendLogoutRequest(nIndex);
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(GetServiceID(nIndex));
    if (pIdentity != NULL) {
        pIdentity->LoadOrSave(FALSE);
        pIdentity->ClearAll(TRUE);
    }
    return TRUE;
}

BOOL CMgrZK2::SendLogoutRequest(int nIndex)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    if (!pObject)
        return FALSE;
    BOOL bBroker = IsBrokerEdition();
    ZKP_LOGOUT_INFO info {};
    info.nTradeOnly = bBroker ? 0 : 1;
    info.nLoginType = MethodLoginType(m_login.m_values.nMethod);
    ZKPPutText(info.szBranch, sizeof info.szBranch, m_login.m_values.strBranch);
    ZKPPutText(info.szAccount, sizeof info.szAccount, m_login.GetTradeID());
    if (bBroker)
        ZKPPutText(info.szLoginID, sizeof info.szLoginID, GetSetTradeUID(nIndex, CString()));
    CTSPtr<ITSRequest> pRequest;
    if (!ZKPRequest_Logout(pObject.Get(), &pRequest, &info) || !pRequest) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::SendLogoutRequest() ZKPRequest_Logout fail.");
        return FALSE;
    }
    int nCall = pRequest->CallNoWait();
    if (nCall < 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::SendLogoutRequest() CallNoWait fail.%d", nCall);
        return FALSE;
    }
    return TRUE;
}

BOOL CMgrZK2::ReloginService(CString strTSID, int nIndex, CWnd* pWnd, int nType)
{
    return RunServiceLogin(strTSID, nIndex, pWnd, nType, FALSE);
}

BOOL CMgrZK2::LoginService(CString strTSID, int nIndex, CWnd* pWnd, int nType)
{
    return RunServiceLogin(strTSID, nIndex, pWnd, nType, TRUE);
}

BOOL CMgrZK2::RunServiceLogin(const CString& strTSID, int nIndex, CWnd* pWnd, int nType, BOOL bNewLogin)
{
    CTradeSvcMuc2* pService = FindService(strTSID);
    if (pService == NULL)
        return FALSE;
    if (!HandleConn(nIndex, pWnd, bNewLogin, nType, 1))
        return FALSE;
    pService->StopProcTradeData(this, nIndex);
    pService->StartProcTradeData(this, nIndex);
    GetMgrMsg()->ReconnectTradeService(strTSID);
    TradeConnState(nIndex, 2, TRUE);
    return TRUE;
}
