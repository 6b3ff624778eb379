// The signing steps of a certificate login: the sign check the certificate
// dialog runs for each required certificate, and the two-stage verification
// reported once the plug-in vouched for the certificate.
#include "servers/MgrZK2.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/CAPlugin.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/SecretWipe.h"

namespace {

const CMULog s_log;

const int kSignWaitSeconds = 120;
const UINT IDS_SIGN_TEMPLATE = 37222;
const UINT IDS_SIGN_REQUEST = 37211;
const UINT IDS_SIGN_PLUGIN = 37212;
const UINT IDS_SIGN_PLUGIN_INIT = 37213;
const UINT IDS_SIGN_UNSIGNED = 37214;
const UINT IDS_SIGN_CALL = 37215;
const UINT IDS_SIGN_ANSWERED = 37216;
const UINT IDS_SIGN_TIMEOUT = 37217;
const UINT IDS_SIGN_RESULT = 37218;
const UINT IDS_SIGN_CHECK_RESULT = 37219;
const char kDoubleVerifyLog[] = "eDoubleVerifyLog";
const char kTradeKeyKind = '5';

CString LoadSignText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

} // namespace

BOOL CMgrZK2::SignCheck(ITSObject* pObject, const ZKP_CA_INFO* pCA)
{
    if (pCA == NULL)
        return FALSE;
    ZKP_CASIGNCHECK info {};
    ZKPPutText(info.szSigner, sizeof info.szSigner, ZKPGetText(pCA->szSigner, sizeof pCA->szSigner));
    ZKPPutText(info.szInitSignString, sizeof info.szInitSignString,
        ZKPGetText(pCA->szInitSignString, sizeof pCA->szInitSignString));
    const CString strTemplate = LoadSignText(IDS_SIGN_TEMPLATE);
    m_strLastError.Empty();
    auto fail = [&](LPCTSTR pszLog, const CString& strStep) {
        s_log(MULOG_LEVEL_ERROR).Write("%s", pszLog);
        m_strLastError.Format(strTemplate, strStep.GetString());
        return FALSE;
    };

    CTSPtr<ITSRequest> pRequest;
    if (ZKPRequest_CASignCheck(pObject, &pRequest, &info) == 0 || !pRequest)
        return fail("CMgrZK::SignCheck() ZKPRequest_CASignCheck fail.", LoadSignText(IDS_SIGN_REQUEST));
    ICAPlugin* pPlugin = ZKPGetCAObject(pCA->szCLSID);
    if (pPlugin == NULL)
        return fail("CMgrZK::SignCheck() ZKPGetCAObject fail.", LoadSignText(IDS_SIGN_PLUGIN));
    if (!pPlugin->Init(pCA->szParam))
        return fail("CMgrZK::SignCheck() ICAPlugin init fail.", LoadSignText(IDS_SIGN_PLUGIN_INIT));

    pRequest->SetInitSignString(info.szInitSignString);
    if (pRequest->Sign(pPlugin, pCA->szSigner, pCA->szSignerKey, pCA->szCLSID) < 0) {
        const CString strError = pRequest->GetErrorText();
        if (strError.IsEmpty())
            m_strLastError.Format(strTemplate, LoadSignText(IDS_SIGN_UNSIGNED).GetString());
        else
            m_strLastError.Format("%s(%d)", strError.GetString(), pRequest->GetErrorNumber());
        return FALSE;
    }

    ZKP_NOTIFYPARAM notify = m_tracker.GetNotifyParam();
    const int nCall = pRequest->Call(&notify);
    if (nCall < 0) {
        CString strLog;
        strLog.Format("CMgrZK::SignCheck() Call fail.%d", nCall);
        return fail(strLog, LoadSignText(IDS_SIGN_CALL));
    }
    int nWait = 0;
    if (!m_tracker.Wait(pRequest.Get(), kSignWaitSeconds, &nWait))
        return fail("CMgrZK::SignCheck() RequestTracker.Wait fails.", LoadSignText(IDS_SIGN_CALL));
    if (nWait != 0) {
        CString strLog;
        strLog.Format("CMgrZK::SignCheck() RequestTracker.Wait return %d", nWait);
        const CString strStep = nWait == 1 ? LoadSignText(IDS_SIGN_ANSWERED)
            : nWait == REQUESTTRACKER_TIMEOUT ? LoadSignText(IDS_SIGN_TIMEOUT)
                                              : CString("Undefined error");
        return fail(strLog, strStep);
    }
    CTSPtr<ITSResult> pResult;
    if (!pRequest->GetResult(&pResult) || !pResult)
        return fail("CMgrZK::SignCheck() GetResult fail.", LoadSignText(IDS_SIGN_RESULT));
    const int nCode = pResult->GetResultCode();
    if (nCode != 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::SignCheck() GetResultCode() is %d", nCode);
        const CString strCode = pResult->GetErrorCode();
        const CString strDesc = pResult->GetErrorText();
        if (!DealMgr()->XferErrorCode(strCode, m_strLastError)) {
            if (strCode.IsEmpty() && strDesc.IsEmpty())
                m_strLastError = "Remote undefined error";
            else
                m_strLastError.Format("%s[%s]", strDesc.GetString(), strCode.GetString());
        }
        return FALSE;
    }
    CTSPtr<ITSResultCASignCheck> pCheck;
    if (ZKPResult_CASignCheck(pResult.Get(), &pCheck) == 0 || !pCheck)
        return fail("CMgrZK::SignCheck() ZKPResult_CASignCheck fail.", LoadSignText(IDS_SIGN_CHECK_RESULT));
    const CString strMessage = pCheck->GetMessage();
    if (pCheck->GetState() != 0 || !strMessage.IsEmpty())
        m_strLastError = strMessage;
    return TRUE;
}

void CMgrZK2::SendTwoStageCertificationLog(CString strCASeqno)
{
    const CString strTSID = GetActiveTSID();
    CTSPtr<ITSObject> pObject = GetServiceTSObject(strTSID);
    if (!pObject)
        return;
    const int nService = FindServiceIndex(strTSID);
    const CString strUID = nService >= 0 ? GetSetTradeUID(nService, CString()) : CString();
    ZKP_ACCOUNT_INFO account {};
    const int nAccounts = pObject->GetAccountCount();
    for (int i = 0; i < nAccounts; ++i) {
        if (!pObject->GetAccount(i, &account))
            continue;
        if (strUID.CompareNoCase(ZKPGetText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE)) == 0)
            break;
    }
    const CString strTradeID = ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
    const CString strTradeKey = ZKPGetText(account.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE);
    SecretWipe(&account, sizeof account);
    ZKP_ACCOUNT_INFO request {};
    auto done = [&request](LPCTSTR pszLog) {
        if (pszLog != NULL)
            s_log(MULOG_LEVEL_ERROR).Write("CMgrZK2::SendTwoStageCertificationLog() %s", pszLog);
        SecretWipe(&request, sizeof request);
    };
    if (!DealMgr()->BuildRequestAccInfo(pObject.Get(), &request, strTradeID, strTradeKey, kTradeKeyKind))
        return done("!DealMgr()->BuildRequestAccInfo");
    CTSPtr<ITSParam> pParams;
    if (ZKPCreateTSParam(&pParams) == 0 || !pParams)
        return done("!ZKPCreateTSParam");
    if (strCASeqno.IsEmpty())
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK2::SendTwoStageCertificationLog() strCASeqno NULL");
    pParams->SetCount(2);
    pParams->SetString(0, "");
    pParams->SetString(1, strCASeqno);
    CTSPtr<ITSRequest> pRequest;
    if (ZKPRequest_MIXQueryData(pObject.Get(), &pRequest, kDoubleVerifyLog, pParams.Get()) == 0 || !pRequest)
        return done("!ZKPRequest_MIXQueryData");
    if (pRequest->SetAccountInfo(&request) < 0)
        return done("FAILED(pRequest->SetAccountInfo");
    CTSPtr<ITSResult> pResult;
    if (!DealMgr()->HandleRequest(pRequest.Get(), &pResult, 1, 1) || !pResult)
        return done("!DealMgr()->HandleRequest");
    done(NULL);
}
