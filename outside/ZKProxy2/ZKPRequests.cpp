// The typed requests and results of the trading proxy. Logins, logouts and
// password changes are the trading server's own (the simulated server keeps
// the trade identities in CZKTradeUserStore); certificate checks and named
// queries go to the service's connector.
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKTSParam.h"
#include "outside/ZKProxy2/ZKTSRequest.h"
#include "outside/ZKProxy2/ZKTSResultCASignCheck.h"
#include "outside/ZKProxy2/ZKTSResultChangePwd.h"
#include "outside/ZKProxy2/ZKTSResultLogin.h"
#include "outside/ZKProxy2/ZKTradeUserStore.h"
#include "platform/core/CodePage.h"
#include "platform/core/Time.h"

#include <sys/random.h>

#include <cstring>
#include <memory>

namespace {

const CMULog s_log;

// Markets and sub-commands of the connector.
const int s_nMarketAccount = 1;
const int s_nSubCASignCheck = 8;
const int s_nMarketCross = 6;
const int s_nSubNamedPage = 3;

const char s_szRefusedCode[] = "101";
const char s_szRefusedDesc[] = "帳號或密碼錯誤";
const char s_szStoreCode[] = "102";

CZKTSObject* Implementation(ITSObject* pObject)
{
    return dynamic_cast<CZKTSObject*>(pObject);
}

int HandOut(CZKTSRequest* pRequest, ITSRequest** ppRequest)
{
    *ppRequest = pRequest;
    return 1;
}

CString NewAuthKey()
{
    unsigned char bytes[16] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return CString();
    CString key;
    for (unsigned char c : bytes)
        key.AppendFormat("%02x", c);
    return key;
}

void FillAccount(ZKP_ACCOUNT_INFO& record, const CZKTradeAccount& account, LPCTSTR lpszUID)
{
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_ACC_KIND_OFFSET, account.m_nKind);
    ZKPPutText(record.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, account.m_tradeID.c_str());
    ZKPPutText(record.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE, account.m_tradeKey.c_str());
    ZKPPutText(record.data, ZKP_ACC_NAME_OFFSET, ZKP_ACC_NAME_SIZE, account.m_tradeID.c_str());
    ZKPPutText(record.data, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE, account.m_tradeID.c_str());
    ZKPPutText(record.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, lpszUID);
    ZKPPutText(record.data, ZKP_ACC_DISPUID_OFFSET, ZKP_ACC_DISPUID_SIZE, lpszUID);
    ZKPPutText(record.data, ZKP_ACC_CREATER_OFFSET, ZKP_ACC_CREATER_SIZE, "ZKProxy2");
}

CZKTSResult* Login(CZKTSRequest& request, const ZKP_LOGIN_INFO& info)
{
    CString tsid = request.GetObject()->GetTSID();
    CString account = ZKPGetText(info.szAccount, sizeof info.szAccount);
    CString branch = ZKPGetText(info.szBranch, sizeof info.szBranch);
    CString password = ZKPGetText(info.szPassword, sizeof info.szPassword);

    CZKTradeUserStore store;
    std::vector<CZKTradeAccount> accounts;
    CZKTradeUserStore::Outcome outcome = store.Verify(tsid, account, password, branch, accounts);
    CTSPtr<CZKTSResultLogin> login = CTSPtr<CZKTSResultLogin>::Adopt(new CZKTSResultLogin);
    CZKTSResult* pResult = new CZKTSResult(ZKP_REQ_LOGIN, info.nLoginType);
    if (outcome == CZKTradeUserStore::StoreError) {
        s_log(MULOG_LEVEL_ERROR).Write("ZKPRequest_Login() %s: %s", tsid, store.GetLastErrorText());
        pResult->SetOutcome(ZKP_ERROR_FAILED, s_szStoreCode, store.GetLastErrorText());
        return pResult;
    }
    if (outcome == CZKTradeUserStore::Refused) {
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_Login() %s: login of %s refused", tsid, account);
        login->SetRefused(ZKP_LOGIN_REFUSED, s_szRefusedCode, s_szRefusedDesc);
    } else {
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_Login() %s: %s logged in", tsid, account);
        login->SetIdentity(account, NewAuthKey(), static_cast<long long>(CTime::GetCurrentTime().GetTime()));
        for (const CZKTradeAccount& entry : accounts) {
            ZKP_ACCOUNT_INFO record;
            FillAccount(record, entry, account);
            login->AddAccount(record);
        }
        login->SetExtraText(ZKP_EXTRA_GENERAL, "<Extra/>");
        login->SetExtraText(ZKP_EXTRA_USER, "<UserExtra/>");
        login->SetExtraText(ZKP_EXTRA_TRADE, "<TradeExtra><MultiUID>1</MultiUID></TradeExtra>");
    }
    pResult->SetLogin(login.Get());
    return pResult;
}

CZKTSResult* ChangePwd(CZKTSRequest& request, const ZKP_CHANGEPWD_INFO& info)
{
    CString tsid = request.GetObject()->GetTSID();
    CString id = ZKPGetText(info.szLoginID, sizeof info.szLoginID);
    CZKTradeUserStore store;
    CZKTradeUserStore::Outcome outcome = store.ChangePassword(tsid, id,
        ZKPGetText(info.szOldPassword, sizeof info.szOldPassword),
        ZKPGetText(info.szNewPassword, sizeof info.szNewPassword));
    CZKTSResult* pResult = new CZKTSResult(ZKP_REQ_CHANGEPWD, 0);
    CTSPtr<ITSResultChangePwd> change;
    switch (outcome) {
    case CZKTradeUserStore::Accepted:
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_ChangePwd() %s: password of %s changed", tsid, id);
        change = CTSPtr<ITSResultChangePwd>::Adopt(new CZKTSResultChangePwd(0, "", ""));
        break;
    case CZKTradeUserStore::Refused:
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_ChangePwd() %s: change for %s refused", tsid, id);
        change = CTSPtr<ITSResultChangePwd>::Adopt(
            new CZKTSResultChangePwd(ZKP_LOGIN_REFUSED, s_szRefusedCode, s_szRefusedDesc));
        break;
    case CZKTradeUserStore::StoreError:
        s_log(MULOG_LEVEL_ERROR).Write("ZKPRequest_ChangePwd() %s: %s", tsid, store.GetLastErrorText());
        pResult->SetOutcome(ZKP_ERROR_FAILED, s_szStoreCode, store.GetLastErrorText());
        return pResult;
    }
    pResult->SetChangePwd(change.Get());
    return pResult;
}

// The request's accounts as the connector reads them, in Big5; a record
// without a password takes the one the object keeps for that account.
void BuildAccounts(CZKTSRequest& request, TSAccountList& accounts)
{
    for (const ZKP_ACCOUNT_INFO& record : request.GetAccounts()) {
        TSAccount account;
        CString tradeID = ZKPGetText(record.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
        CString password = ZKPGetText(record.data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE);
        if (password.IsEmpty())
            password = request.GetObject()->GetAccountPassword(tradeID);
        account.m_strAccount = ZulUtf8ToBig5(tradeID);
        account.m_strBranch = ZulUtf8ToBig5(ZKPGetText(record.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE));
        account.m_strPassword = ZulUtf8ToBig5(password);
        account.m_strUserId = ZulUtf8ToBig5(ZKPGetText(record.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE));
        account.m_nKind = ZKPGetInt(record.data, ZKP_ACC_KIND_OFFSET);
        account.m_strType = ZKPGetText(record.data, ZKP_ACC_REQKIND_OFFSET, 2);
        accounts.Add(account);
    }
}

CZKTSResult* GatewayRequest(CZKTSRequest& request, int nKind, int nMarket, int nSub, LPCTSTR lpszTag,
    const TSCertificate& certificate, TSParamRows& rows)
{
    TSAccountList accounts;
    BuildAccounts(request, accounts);
    CString xml;
    BOOL bRan = request.GetObject()->WithGateway([&](ITSGateway* pGateway) {
        MirrorResult mirror;
        pGateway->SetRequestTag(lpszTag != NULL ? lpszTag : "");
        pGateway->Request(nMarket, nSub, &accounts, &certificate, &rows, NULL, &xml, &mirror);
        pGateway->SetRequestTag("");
    });
    CZKTSResult* pResult = new CZKTSResult(nKind, nSub);
    if (!bRan) {
        s_log(MULOG_LEVEL_ERROR).Write("CZKTSRequest request %d: %s has no connector", nKind,
            request.GetObject()->GetTSID());
        pResult->SetOutcome(ZKP_ERROR_TRANSPORT, "", "The trade service's connector is not loaded.");
        return pResult;
    }
    pResult->ReadXml(xml);
    return pResult;
}

BOOL IsLayoutName(LPCSTR pszLayout)
{
    if (pszLayout == NULL || *pszLayout == '\0' || strlen(pszLayout) > 64)
        return FALSE;
    for (LPCSTR p = pszLayout; *p != '\0'; ++p) {
        char c = *p;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return FALSE;
    }
    return TRUE;
}

CZKTSResult* Answer(ITSResult* pResult)
{
    return dynamic_cast<CZKTSResult*>(pResult);
}

}

int ZKPRequest_Login(ITSObject* pObject, ITSRequest** ppRequest, ZKP_LOGIN_INFO* pInfo)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    auto record = std::make_shared<ZKP_LOGIN_INFO>(*pInfo);
    CZKTSRequest* pRequest = new CZKTSRequest(
        ZKP_REQ_LOGIN, pImpl, [record](CZKTSRequest& request) { return Login(request, *record); });
    pRequest->SetPrepare([record, pInfo] { *record = *pInfo; });
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_Logout(ITSObject* pObject, ITSRequest** ppRequest, ZKP_LOGOUT_INFO* pInfo)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    CString account = ZKPGetText(pInfo->szAccount, sizeof pInfo->szAccount);
    CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_LOGOUT, pImpl, [account](CZKTSRequest& request) {
        s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest_Logout() %s: %s logged out", request.GetObject()->GetTSID(), account);
        return new CZKTSResult(ZKP_REQ_LOGOUT, 0);
    });
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_ChangePwd(ITSObject* pObject, ITSRequest** ppRequest, ZKP_CHANGEPWD_INFO* pInfo)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    auto record = std::make_shared<ZKP_CHANGEPWD_INFO>(*pInfo);
    CZKTSRequest* pRequest = new CZKTSRequest(
        ZKP_REQ_CHANGEPWD, pImpl, [record](CZKTSRequest& request) { return ChangePwd(request, *record); });
    pRequest->SetPrepare([record, pInfo] { *record = *pInfo; });
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_CASignCheck(ITSObject* pObject, ITSRequest** ppRequest, ZKP_CASIGNCHECK* pInfo)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    CString signer = ZKPGetText(pInfo->szSigner, sizeof pInfo->szSigner);
    CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_CASIGNCHECK, pImpl, [signer](CZKTSRequest& request) {
        TSCertificate certificate;
        certificate.m_strCa0 = ZulUtf8ToBig5(signer);
        certificate.m_strCa1 = ZulUtf8ToBig5(request.GetInitSignString());
        certificate.m_strCa2 = request.GetSignature();
        TSParamRows rows;
        return GatewayRequest(request, ZKP_REQ_CASIGNCHECK, s_nMarketAccount, s_nSubCASignCheck, NULL, certificate, rows);
    });
    pRequest->SetInitSignString(ZKPGetText(pInfo->szInitSignString, sizeof pInfo->szInitSignString));
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_MIXQueryData(ITSObject* pObject, ITSRequest** ppRequest, LPCSTR pszLayout, ITSParam* pParam)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL)
        return 0;
    // The layout names the service's page: nothing else may reach its address.
    if (!IsLayoutName(pszLayout)) {
        s_log(MULOG_LEVEL_ERROR).Write("ZKPRequest_MIXQueryData() refused layout name");
        return 0;
    }
    CStringArray values;
    for (int i = 0; pParam != NULL && i < pParam->GetCount(); ++i)
        values.Add(ZulUtf8ToBig5(pParam->GetString(i)));
    CString layout(pszLayout);
    auto shared = std::make_shared<CStringArray>();
    shared->Copy(values);
    CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_MIXQUERY, pImpl, [layout, shared](CZKTSRequest& request) {
        TSCertificate certificate;
        TSParamRows rows;
        if (!shared->IsEmpty())
            rows.AddRow().Copy(*shared);
        return GatewayRequest(request, ZKP_REQ_MIXQUERY, s_nMarketCross, s_nSubNamedPage, layout, certificate, rows);
    });
    return HandOut(pRequest, ppRequest);
}

int ZKPRequest_Order(ITSObject* pObject, ITSRequest** ppRequest, int nMarket, int nSubCmd, const CStringArray& row)
{
    CZKTSObject* pImpl = Implementation(pObject);
    if (pImpl == NULL || ppRequest == NULL || row.IsEmpty())
        return 0;
    auto cells = std::make_shared<CStringArray>();
    for (INT_PTR i = 0; i < row.GetSize(); ++i)
        cells->Add(ZulUtf8ToBig5(row[i]));
    CZKTSRequest* pRequest = new CZKTSRequest(ZKP_REQ_ORDER, pImpl, [nMarket, nSubCmd, cells](CZKTSRequest& request) {
        TSCertificate certificate;
        TSParamRows rows;
        rows.AddRow().Copy(*cells);
        return GatewayRequest(request, ZKP_REQ_ORDER, nMarket, nSubCmd, NULL, certificate, rows);
    });
    return HandOut(pRequest, ppRequest);
}

int ZKPResult_Login(ITSResult* pResult, ITSResultLogin** ppLogin)
{
    CZKTSResult* pAnswer = Answer(pResult);
    if (ppLogin == NULL || pAnswer == NULL || pAnswer->GetLogin() == NULL)
        return 0;
    *ppLogin = pAnswer->GetLogin();
    (*ppLogin)->AddRef();
    return 1;
}

int ZKPResult_ChangePwd(ITSResult* pResult, ITSResultChangePwd** ppChangePwd)
{
    CZKTSResult* pAnswer = Answer(pResult);
    if (ppChangePwd == NULL || pAnswer == NULL || pAnswer->GetChangePwd() == NULL)
        return 0;
    *ppChangePwd = pAnswer->GetChangePwd();
    (*ppChangePwd)->AddRef();
    return 1;
}

int ZKPResult_CASignCheck(ITSResult* pResult, ITSResultCASignCheck** ppCheck)
{
    CZKTSResult* pAnswer = Answer(pResult);
    if (ppCheck == NULL || pAnswer == NULL)
        return 0;
    int nKind = 0;
    pAnswer->GetKind(&nKind, NULL);
    CZKTSResultCASignCheck* pCheck = new CZKTSResultCASignCheck;
    if (nKind != ZKP_REQ_CASIGNCHECK || !pCheck->Read(pAnswer->GetData())) {
        pCheck->Release();
        return 0;
    }
    *ppCheck = pCheck;
    return 1;
}

int ZKPCreateTSParam(ITSParam** ppParam)
{
    if (ppParam == NULL)
        return 0;
    *ppParam = new CZKTSParam;
    return 1;
}

ICAPlugin* ZKPGetCAObject(LPCSTR pszCLSID)
{
    s_log(MULOG_LEVEL_TRACE).Write("ZKPGetCAObject() %s: no certificate plug-in available", pszCLSID != NULL ? pszCLSID : "");
    return NULL;
}
