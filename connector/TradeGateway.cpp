#include "connector/TradeGateway.h"

#include "connector/BrokerCall.h"
#include "connector/BrokerCrypto.h"
#include "connector/BrokerTransport.h"
#include "connector/ConnectorStrings.h"
#include "connector/RequestFactory.h"
#include "connector/ServerClock.h"
#include "connector/TSResources.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser.h"
#include "connector/XmlElementRef.h"
#include "connector/XmlUtil.h"

#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"

#include "platform/kernel/AppPaths.h"

#include <cstring>
#include <exception>
#include <new>

namespace {

const CMULog s_log(MULOG_CHANNEL_MU);
const CMULog s_requestLog(MULOG_CHANNEL_TS);

const UINT kResourceIds[TS_RESOURCE_TEXTS] = { IDR_TS_TRADE_LAYOUT, IDR_TS_COLORSET, IDR_TS_EMPTY_LAYOUT,
    IDR_TS_EMPTY_LAYOUT2 };

const int kProbeTimeout = 120;

time_t Now()
{
    return CTime::GetCurrentTime().GetTime();
}

// Today at HHMM local time, or tomorrow when that has passed.
time_t NextDaily(int nHHMM)
{
    CTime now = CTime::GetCurrentTime();
    CTime moment(now.GetYear(), now.GetMonth(), now.GetDay(), nHHMM / 100, nHHMM % 100, 0, -1);
    if (moment < now)
        moment += CTimeSpan(1, 0, 0, 0);
    return moment.GetTime();
}

// The service's multi-order and multi-cancel pages wait longer.
BOOL IsMultiTrade(int nMarket, int nSubCmd)
{
    return (nMarket == 2 && (nSubCmd == 10 || nSubCmd == 12)) || (nMarket == 4 && (nSubCmd == 10 || nSubCmd == 11))
        || (nMarket == 6 && (nSubCmd == 1 || nSubCmd == 2));
}

void FailWith(CTradeResult& result, int nCode, int nClientError)
{
    result.Reset();
    result.SetCode(nCode, nClientError);
    result.SetErrCodeNumber(nCode);
}

} // namespace

CTradeGateway::CTradeGateway() = default;

CTradeGateway::~CTradeGateway() = default;

CTradeGateway& CTradeGateway::Instance()
{
    static CTradeGateway gateway;
    return gateway;
}

void CTradeGateway::Term()
{
    m_pTransport.reset();
    for (int i = 0; i < TS_RESOURCE_TEXTS; ++i) {
        m_resourceTexts[i].Empty();
        m_bResourceLoaded[i] = FALSE;
    }
}

int CTradeGateway::GetServiceName(char* pszBuffer)
{
    if (pszBuffer == NULL)
        return 0;
    if (m_strServiceName.IsEmpty())
        m_strServiceName = LoadConnectorString(IDS_TS_SERVICE_NAME);
    std::strcpy(pszBuffer, m_strServiceName);
    return 1;
}

int CTradeGateway::GetServiceId(char* pszBuffer)
{
    if (pszBuffer == NULL)
        return 0;
    std::strcpy(pszBuffer, LoadConnectorString(IDS_TS_SERVICE_ID));
    return 1;
}

CString CTradeGateway::GetServiceValue1()
{
    if (m_strValue1.IsEmpty())
        m_strValue1 = LoadConnectorString(IDS_TS_SERVICE_VALUE1);
    return m_strValue1;
}

CString CTradeGateway::GetServiceValue2()
{
    if (m_strValue2.IsEmpty())
        m_strValue2 = LoadConnectorString(IDS_TS_SERVICE_VALUE2);
    return m_strValue2;
}

void CTradeGateway::ReadText(pugi::xml_node root, LPCTSTR lpszKey, CString& strField)
{
    CString text;
    if (SelectNodeText(root, lpszKey, text))
        strField = text;
}

void CTradeGateway::ReadInt(pugi::xml_node root, LPCTSTR lpszKey, int& nField)
{
    int value = 0;
    if (SelectNodeInt(root, lpszKey, value))
        nField = value;
}

void CTradeGateway::ReadSettings(pugi::xml_node root)
{
    ReadText(root, "/TSInitData/StockServer", m_strStockServer);
    ReadText(root, "/TSInitData/HKStockServer", m_strHKServer);
    ReadInt(root, "/TSInitData/StockTradeCheckPeriod", m_nStockCheckPeriod);
    ReadInt(root, "/TSInitData/HKStockTradeCheckPeriod", m_nHKCheckPeriod);
    ReadInt(root, "/TSInitData/StockPwdLevel", m_nStockPwdLevel);
    ReadInt(root, "/TSInitData/FuturePwdLevel", m_nFuturePwdLevel);
    ReadInt(root, "/TSInitData/HKPwdLevel", m_nHKPwdLevel);
    ReadInt(root, "/TSInitData/Encrypt", m_nEncrypt);
    ReadText(root, "/TSInitData/EncryptMethod", m_strEncryptMethod);
    ReadInt(root, "/TSInitData/LogLevel", m_nLogLevel);
    ReadInt(root, "/TSInitData/SocketOrder", m_nSocketOrder);
    ReadInt(root, "/TSInitData/SocketEncrypt", m_nSocketEncrypt);
    ReadInt(root, "/TSInitData/StockOrderExpireTime", m_nStockOrderExpiry);
    ReadInt(root, "/TSInitData/FutureOrderExpireTime", m_nFutureOrderExpiry);
    ReadInt(root, "/TSInitData/StockResetTime", m_nStockResetTime);
    ReadInt(root, "/TSInitData/FutureResetTime", m_nFutureResetTime);
    ScheduleResets();
    ReadInt(root, "/TSInitData/MUSEncrypt", m_nMusEncrypt);
    ReadText(root, "/TSInitData/MUSEncryptMethod", m_strMusEncryptMethod);
    m_strStockTradeServer = m_strStockServer;
    ReadText(root, "/TSInitData/StockServerForTrade", m_strStockTradeServer);
    m_strHKTradeServer = m_strHKServer;
    ReadText(root, "/TSInitData/HKStockServerForTrade", m_strHKTradeServer);
    ReadText(root, "/TSInitData/StockServerSim", m_strSimServer);
    m_strSimTradeServer = m_strSimServer;
    ReadText(root, "/TSInitData/StockServerSimForTrade", m_strSimTradeServer);
    ReadInt(root, "/TSInitData/SocketTimeout", m_nSocketTimeout);
    ReadInt(root, "/TSInitData/HttpTimeout", m_nHttpTimeout);
    m_nTradeSocketTimeout = m_nSocketTimeout;
    ReadInt(root, "/TSInitData/TradeSocketTimeout", m_nTradeSocketTimeout);
    m_nTradeHttpTimeout = m_nHttpTimeout;
    ReadInt(root, "/TSInitData/TradeHttpTimeout", m_nTradeHttpTimeout);
    m_nMultiSocketTimeout = m_nSocketTimeout;
    ReadInt(root, "/TSInitData/MultiTradeSocketTimeout", m_nMultiSocketTimeout);
    m_nMultiHttpTimeout = m_nHttpTimeout;
    ReadInt(root, "/TSInitData/MultiTradeHttpTimeout", m_nMultiHttpTimeout);
}

void CTradeGateway::ScheduleResets()
{
    m_nextStockReset = NextDaily(m_nStockResetTime);
    m_nextFutureReset = NextDaily(m_nFutureResetTime);
}

// The design maps the library's sibling "Log" folder to the writable root's.
void CTradeGateway::OpenLogs()
{
    CString folder = ZulWritableRootWindows() + "\\Log";
    CString name;
    char buffer[64] = {};
    GetServiceName(buffer);
    name = buffer;
    CMULog::storage(folder, MULOG_CHANNEL_MU, name, TRUE, FALSE);
    CMULog::storage(folder, MULOG_CHANNEL_TS, name, TRUE, TRUE);
    s_log(MULOG_LEVEL_TRACE).Write("TSDLL Init OK Enc=%d EncMethod=%s", m_nEncrypt, m_strEncryptMethod);
}

int CTradeGateway::Init(const char* pszSettings)
{
    if (!AcquireBrokerCrypto())
        return 0;
    try {
        CXmlElementRef root;
        if (!root.LoadText(pszSettings))
            return 0;
        ReadSettings(root.GetElement());
        // A request must never find a transport built for older settings.
        m_pTransport.reset();
        m_pTransport.reset(new (std::nothrow) CBrokerTransport(m_nEncrypt, m_nSocketEncrypt, m_strEncryptMethod));
        if (m_pTransport == NULL)
            return 0;
        OpenLogs();
    } catch (CException* e) {
        e->Delete();
        return 0;
    } catch (const std::exception&) {
        return 0;
    }
    return 1;
}

int CTradeGateway::SetProxyInfo(const char* pszProxy, const char* pszBypass, const char* pszText1, const char* pszText2)
{
    if (m_pTransport == NULL)
        return 0;
    m_pTransport->SetProxyInfo(pszProxy, pszBypass, pszText1, pszText2);
    return 1;
}

CTradeGateway::RequestRoute CTradeGateway::ChooseRoute(int nMarket, BOOL bUseSimulation) const
{
    RequestRoute route;
    if (nMarket == 5) {
        route.strQueryServer = m_strHKServer;
        route.strTradeServer = m_strHKTradeServer;
    } else if (bUseSimulation && m_nSimulation != 0) {
        route.strQueryServer = m_strSimServer;
        route.strTradeServer = m_strSimTradeServer;
    } else {
        route.strQueryServer = m_strStockServer;
        route.strTradeServer = m_strStockTradeServer;
    }
    route.nPwdLevel = nMarket == 4 ? m_nFuturePwdLevel : nMarket == 5 ? m_nHKPwdLevel : m_nStockPwdLevel;
    return route;
}

int CTradeGateway::ChooseTimeout(int nMarket, int nSubCmd, BOOL bTrade, BOOL bSocket) const
{
    if (!bTrade)
        return bSocket ? m_nSocketTimeout : m_nHttpTimeout;
    if (IsMultiTrade(nMarket, nSubCmd))
        return bSocket ? m_nMultiSocketTimeout : m_nMultiHttpTimeout;
    return bSocket ? m_nTradeSocketTimeout : m_nTradeHttpTimeout;
}

int CTradeGateway::TradeSlot(int nMarket)
{
    if (nMarket == 2 || nMarket == 4)
        return 0;
    return nMarket == 5 ? 1 : -1;
}

void CTradeGateway::RecordTradeTime(int nMarket)
{
    int slot = TradeSlot(nMarket);
    if (slot < 0)
        return;
    CSingleLock lock(&m_tradeTimeLock, TRUE);
    m_lastTradeTime[slot] = Now();
}

time_t CTradeGateway::GetTradeTime(int nMarket)
{
    CSingleLock lock(&m_tradeTimeLock, TRUE);
    return m_lastTradeTime[TradeSlot(nMarket)];
}

void CTradeGateway::PassSettings(CXMLParser& endpoint, CStringArray* pExtras, LPCTSTR lpszBlockMode) const
{
    if (pExtras != NULL)
        endpoint.SetRowExtras(pExtras);
    if (!m_strRequestTag.IsEmpty())
        endpoint.SetRequestTag(m_strRequestTag);
    endpoint.SetLists(m_listA, m_listB, m_strTextC);
    endpoint.SetLotSizeProvider(m_pLotSizeProvider);
    if (lpszBlockMode != NULL)
        endpoint.SetBlockMode(lpszBlockMode);
}

BOOL CTradeGateway::WantsReplyLogged(const CXMLParser& endpoint) const
{
    return endpoint.WantsReplyLogged(m_nLogLevel);
}

// The body in the line is the transport's masked form: passwords, check
// tokens and certificate fields never reach a log. Reply texts only when the
// log level asks for them.
void CTradeGateway::LogCall(const CBrokerCall& call, const CTradeResult& result, BOOL bFailed, BOOL bWithReply,
    LPCTSTR lpszKind, LPCTSTR lpszTarget) const
{
    CString form = call.LoggedBody();
    CString line;
    line.Format("Dur=[%6d] %s=[%s?%s] Err=[%d] Code=[%s] Msg=[%s]", call.m_nDuration, lpszKind, lpszTarget, form,
        result.GetCode(), result.GetErrCode(), result.GetDesc());
    const CMULog log = s_requestLog(bFailed ? MULOG_LEVEL_ERROR : MULOG_LEVEL_TRACE);
    if (bWithReply)
        log.Write("%s Reply=[%s]", MULogTyped(line, MULOG_RECORD_MAX), MULogTyped(call.m_strReply, 0));
    else
        log.Write("%s", MULogTyped(line, MULOG_RECORD_MAX));
}

void CTradeGateway::Finish(const CTradeResult& result, CString* pResult)
{
    if (pResult != NULL)
        *pResult = result.GetXml();
}

void CTradeGateway::DeleteEndpoints(CPtrArray& endpoints)
{
    for (INT_PTR i = 0; i < endpoints.GetSize(); ++i)
        delete static_cast<CXMLParser*>(endpoints[i]);
    endpoints.RemoveAll();
}

void CTradeGateway::SendAndParse(CPtrArray& calls, int nMarket, CTradeResult& result)
{
    BOOL bFailed = FALSE;
    try {
        for (INT_PTR i = 0; i < calls.GetSize(); ++i) {
            CBrokerCall* pCall = static_cast<CBrokerCall*>(calls[i]);
            if (!m_pTransport->Send(*pCall)) {
                int code = pCall->m_nErrorCode != 0 ? pCall->m_nErrorCode : TS_ERROR_FAILED;
                result.SetCode(code, 1);
                result.SetErrCodeNumber(code);
                result.SetDesc(pCall->m_strErrorText);
                LogCall(*pCall, result, TRUE, FALSE, "Url", pCall->m_strURL);
                return;
            }
            if (pCall->m_pEndpoint->IsTrade())
                RecordTradeTime(nMarket);
        }
    } catch (CException* e) {
        e->Delete();
        FailWith(result, TS_ERROR_EXCEPTION, 1);
        return;
    } catch (const std::exception&) {
        FailWith(result, TS_ERROR_EXCEPTION, 1);
        return;
    }

    for (INT_PTR i = 0; i < calls.GetSize() && !bFailed; ++i) {
        CBrokerCall* pCall = static_cast<CBrokerCall*>(calls[i]);
        CXMLParser* pEndpoint = pCall->m_pEndpoint;
        try {
            if (!pEndpoint->HandleReply(pCall, &result)) {
                bFailed = TRUE;
                if (result.GetCode() == 0)
                    FailWith(result, TS_ERROR_FAILED, 0);
            }
        } catch (CException* e) {
            e->Delete();
            bFailed = TRUE;
            FailWith(result, TS_ERROR_EXCEPTION, 0);
        } catch (const std::exception&) {
            bFailed = TRUE;
            FailWith(result, TS_ERROR_EXCEPTION, 0);
        }
        LogCall(*pCall, result, bFailed, WantsReplyLogged(*pEndpoint), "Url", pCall->m_strURL);
    }
}

int CTradeGateway::Request(int nMarket, int nSubCmd, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
    TSParamRows* pRows, CStringArray* pExtras, CString* pResult, MirrorResult* pMirror)
{
    if (m_pTransport == NULL)
        return 0;
    RequestRoute route = ChooseRoute(nMarket, TRUE);
    return RunEndpoints(nMarket, nSubCmd, pResult, pMirror, [&](CXMLParser& endpoint, CTradeResult& result) {
        PassSettings(endpoint, pExtras, NULL);
        return endpoint.Prepare(route.nPwdLevel, endpoint.IsTrade() ? route.strTradeServer : route.strQueryServer,
            pAccounts, pCertificate, pRows, &result);
    });
}

int CTradeGateway::RequestBlocks(int nMarket, int nSubCmd, const char* pszBlockMode, const TSAccountList* pAccounts,
    TSParamRows* pRows, TSBlockMap* pBlocks, CString* pResult, MirrorResult* pMirror)
{
    if (m_pTransport == NULL)
        return 0;
    RequestRoute route = ChooseRoute(nMarket, FALSE);
    return RunEndpoints(nMarket, nSubCmd, pResult, pMirror, [&](CXMLParser& endpoint, CTradeResult& result) {
        PassSettings(endpoint, NULL, pszBlockMode != NULL ? pszBlockMode : "");
        return endpoint.PrepareBlocks(route.nPwdLevel,
            endpoint.IsTrade() ? route.strTradeServer : route.strQueryServer, pAccounts, pRows, pBlocks, &result);
    });
}

// The request cycle shared by row and block requests: every endpoint of the
// market and sub-command is prepared, then all are sent and parsed.
int CTradeGateway::RunEndpoints(int nMarket, int nSubCmd, CString* pResult, MirrorResult* pMirror,
    const std::function<BOOL(CXMLParser&, CTradeResult&)>& prepare)
{
    CTradeResult result;
    result.SetMirror(pMirror);
    CPtrArray endpoints;
    CPtrArray calls;
    if (!CreateEndpoints(m_nCapabilities, nMarket, nSubCmd, endpoints)) {
        FailWith(result, TS_ERROR_REFUSED, 1);
    } else {
        BOOL bPrepared = TRUE;
        try {
            for (INT_PTR i = 0; i < endpoints.GetSize() && bPrepared; ++i) {
                CXMLParser* pEndpoint = static_cast<CXMLParser*>(endpoints[i]);
                bPrepared = prepare(*pEndpoint, result);
                if (!bPrepared) {
                    if (result.GetCode() == 0)
                        FailWith(result, TS_ERROR_FAILED, 1);
                    break;
                }
                calls.Add(new CBrokerCall(pEndpoint->GetURL(), pEndpoint->GetBody(),
                    pEndpoint->GetLoggedBody(),
                    ChooseTimeout(nMarket, nSubCmd, pEndpoint->IsTrade(), FALSE), pEndpoint->GetEncodeFlag(),
                    pEndpoint));
            }
        } catch (CException* e) {
            e->Delete();
            bPrepared = FALSE;
            FailWith(result, TS_ERROR_EXCEPTION, 1);
        } catch (const std::exception&) {
            bPrepared = FALSE;
            FailWith(result, TS_ERROR_EXCEPTION, 1);
        }
        if (bPrepared)
            SendAndParse(calls, nMarket, result);
    }
    for (INT_PTR i = 0; i < calls.GetSize(); ++i)
        delete static_cast<CBrokerCall*>(calls[i]);
    DeleteEndpoints(endpoints);
    Finish(result, pResult);
    return result.ReturnValue();
}

CXMLParser* CTradeGateway::SingleTradeEndpoint(CPtrArray& endpoints, CTradeResult& result, int nClientError) const
{
    if (endpoints.GetSize() != 1 || !static_cast<CXMLParser*>(endpoints[0])->IsTrade()) {
        FailWith(result, TS_ERROR_EXCEPTION, nClientError);
        return NULL;
    }
    return static_cast<CXMLParser*>(endpoints[0]);
}

int CTradeGateway::PrepareSocketRequest(int nMarket, int nSubCmd, const TSAccountList* pAccounts,
    const TSCertificate* pCertificate, TSParamRows* pRows, CStringArray* pExtras, SocketRequest* pSocket,
    CString* pResult, MirrorResult* pMirror)
{
    if (m_pTransport == NULL || pSocket == NULL)
        return 0;
    RequestRoute route = ChooseRoute(nMarket, TRUE);
    CTradeResult result;
    result.SetMirror(pMirror);
    CPtrArray endpoints;
    BOOL bFailed = TRUE;
    if (!CreateEndpoints(m_nCapabilities, nMarket, nSubCmd, endpoints)) {
        FailWith(result, TS_ERROR_REFUSED, 1);
    } else if (CXMLParser* pEndpoint = SingleTradeEndpoint(endpoints, result, 1)) {
        try {
            pSocket->m_strApiName = pEndpoint->GetApiName();
            PassSettings(*pEndpoint, pExtras, NULL);
            CString body;
            if (!pEndpoint->BuildParams(route.nPwdLevel, pAccounts, pCertificate, pRows, &result, TRUE, body)) {
                if (result.GetCode() == 0)
                    FailWith(result, TS_ERROR_FAILED, 1);
            } else {
                bFailed = !PackSocketCall(*pEndpoint, nMarket, nSubCmd, body, *pSocket, result);
            }
        } catch (CException* e) {
            e->Delete();
            FailWith(result, TS_ERROR_EXCEPTION, 1);
        } catch (const std::exception&) {
            FailWith(result, TS_ERROR_EXCEPTION, 1);
        }
    }
    DeleteEndpoints(endpoints);
    if (bFailed) {
        CBrokerCall logged;
        logged.m_strBody = pSocket->m_strBody;
        LogCall(logged, result, FALSE, FALSE, "API", pSocket->m_strApiName);
        Finish(result, pResult);
    }
    return result.ReturnValue();
}

// Fills the socket request with the body, its log form, the time-out and
// the transport's packed bytes; a failure is written into the result.
BOOL CTradeGateway::PackSocketCall(CXMLParser& endpoint, int nMarket, int nSubCmd, const CString& body,
    SocketRequest& socket, CTradeResult& result)
{
    socket.m_strBody = body;
    socket.m_strDecodedBody = CBrokerTransport::LogForm(body);
    socket.m_nTimeout = ChooseTimeout(nMarket, nSubCmd, TRUE, TRUE);
    CBrokerCall call("", body, socket.m_strDecodedBody, socket.m_nTimeout, endpoint.GetEncodeFlag(), &endpoint);
    BYTE* pData = NULL;
    DWORD dwLength = 0;
    if (m_pTransport->PrepareSocketCall(call, socket.m_headers, pData, dwLength)) {
        socket.m_pData = pData;
        socket.m_dwDataLength = dwLength;
        return TRUE;
    }
    int code = call.m_nErrorCode != 0 ? call.m_nErrorCode : TS_ERROR_FAILED;
    result.SetCode(code, 1);
    result.SetErrCodeNumber(code);
    result.SetDesc(call.m_strErrorText);
    return FALSE;
}

int CTradeGateway::PrepareSocketBlocks(int nMarket, int nSubCmd, const char* pszBlockMode,
    const TSAccountList* pAccounts, TSParamRows* pRows, TSBlockMap* pBlocks, SocketRequest* pSocket,
    CString* pResult, MirrorResult* pMirror)
{
    if (m_pTransport == NULL || pSocket == NULL)
        return 0;
    RequestRoute route = ChooseRoute(nMarket, FALSE);
    CTradeResult result;
    result.SetMirror(pMirror);
    CPtrArray endpoints;
    BOOL bFailed = TRUE;
    if (!CreateEndpoints(m_nCapabilities, nMarket, nSubCmd, endpoints)) {
        FailWith(result, TS_ERROR_REFUSED, 1);
    } else if (CXMLParser* pEndpoint = SingleTradeEndpoint(endpoints, result, 1)) {
        try {
            pSocket->m_strApiName = pEndpoint->GetApiName();
            PassSettings(*pEndpoint, NULL, pszBlockMode != NULL ? pszBlockMode : "");
            if (!pEndpoint->PrepareBlocks(route.nPwdLevel, "", pAccounts, pRows, pBlocks, &result)) {
                if (result.GetCode() == 0)
                    FailWith(result, TS_ERROR_FAILED, 1);
            } else {
                bFailed = !PackSocketCall(*pEndpoint, nMarket, nSubCmd, pEndpoint->GetBody(), *pSocket, result);
            }
        } catch (CException* e) {
            e->Delete();
            FailWith(result, TS_ERROR_EXCEPTION, 1);
        } catch (const std::exception&) {
            FailWith(result, TS_ERROR_EXCEPTION, 1);
        }
    }
    DeleteEndpoints(endpoints);
    if (bFailed) {
        CBrokerCall logged;
        logged.m_strBody = pSocket->m_strBody;
        LogCall(logged, result, FALSE, FALSE, "API", pSocket->m_strApiName);
        Finish(result, pResult);
    }
    return result.ReturnValue();
}

int CTradeGateway::ParseSocketReply(int nMarket, int nSubCmd, SocketRequest* pSocket, CString* pResult,
    MirrorResult* pMirror)
{
    if (m_pTransport == NULL || pSocket == NULL)
        return 0;
    CTradeResult result;
    result.SetMirror(pMirror);
    CPtrArray endpoints;
    CBrokerCall call;
    call.m_strBody = pSocket->m_strBody;
    call.m_nDuration = static_cast<int>(pSocket->m_dwDuration);
    BOOL bFailed = TRUE;
    BOOL bWithReply = FALSE;
    if (!CreateEndpoints(m_nCapabilities, nMarket, nSubCmd, endpoints)) {
        FailWith(result, TS_ERROR_REFUSED, 0);
    } else if (CXMLParser* pEndpoint = SingleTradeEndpoint(endpoints, result, 0)) {
        bWithReply = WantsReplyLogged(*pEndpoint);
        try {
            call.m_pEndpoint = pEndpoint;
            call.m_pRawReply = pSocket->m_pData;
            call.m_nRawReplyLength = static_cast<int>(pSocket->m_dwDataLength);
            if (!m_pTransport->DecodeSocketReply(call, pSocket->m_headers)) {
                int code = call.m_nErrorCode != 0 ? call.m_nErrorCode : TS_ERROR_FAILED;
                result.SetCode(code, 0);
                result.SetErrCodeNumber(code);
                result.SetDesc(call.m_strErrorText);
            } else if (!pEndpoint->HandleReply(&call, &result)) {
                if (result.GetCode() == 0)
                    FailWith(result, TS_ERROR_FAILED, 0);
            } else {
                bFailed = FALSE;
            }
        } catch (CException* e) {
            e->Delete();
            FailWith(result, TS_ERROR_EXCEPTION, 0);
        } catch (const std::exception&) {
            FailWith(result, TS_ERROR_EXCEPTION, 0);
        }
    }
    LogCall(call, result, bFailed, bWithReply, "API", pSocket->m_strApiName);
    DeleteEndpoints(endpoints);
    Finish(result, pResult);
    return result.ReturnValue();
}

void CTradeGateway::CheckTradeConnection(int nMarket)
{
    if (TradeSlot(nMarket) < 0 || m_pTransport == NULL)
        return;
    int period = nMarket == 5 ? m_nHKCheckPeriod : m_nStockCheckPeriod;
    CString server = nMarket == 5 ? m_strHKTradeServer : m_nSimulation != 0 ? m_strSimTradeServer : m_strStockTradeServer;
    if (period <= 0 || GetTradeTime(nMarket) + period >= Now())
        return;
    CString url;
    url.Format("%s/check.aspx", server);
    CBrokerCall call(url, "", "", kProbeTimeout, FALSE, NULL);
    if (!m_pTransport->Send(call))
        s_requestLog(MULOG_LEVEL_ERROR).Write("CheckTradeConnection Fail Cmd=[%d] Url=[%s]", nMarket, url);
    RecordTradeTime(nMarket);
}

time_t CTradeGateway::GetNextReset(int nMarket) const
{
    if (nMarket == 2)
        return m_nextStockReset;
    return nMarket == 4 ? m_nextFutureReset : 0;
}

int CTradeGateway::IsResetDue(int nMarket)
{
    time_t* pNext = nMarket == 2 ? &m_nextStockReset : nMarket == 4 ? &m_nextFutureReset : NULL;
    if (pNext == NULL || *pNext == 0 || Now() < *pNext)
        return 0;
    *pNext += 24 * 60 * 60;
    return 1;
}

HBITMAP CTradeGateway::LoadLogo()
{
    return CTSResources::LoadLogo();
}

const char* CTradeGateway::GetResourceText(int nKind)
{
    if (nKind < 0 || nKind >= TS_RESOURCE_TEXTS || !m_bResourceLoaded[nKind])
        return NULL;
    return m_resourceTexts[nKind];
}

int CTradeGateway::LoadResourceTexts()
{
    for (int i = 0; i < TS_RESOURCE_TEXTS; ++i)
        m_bResourceLoaded[i] = CTSResources::FindText(kResourceIds[i], m_resourceTexts[i]);
    return 1;
}

void CTradeGateway::GetCapabilities(int* pnFlags)
{
    if (pnFlags != NULL)
        *pnFlags = m_nCapabilities;
}

void CTradeGateway::SetClockOffset(int nSeconds)
{
    SetServerClockOffset(nSeconds);
}

void CTradeGateway::SetRequestLists(const CStringArray& listA, const CStringArray& listB, const char* pszTextC)
{
    m_listA.Copy(listA);
    m_listB.Copy(listB);
    m_strTextC = pszTextC;
}
