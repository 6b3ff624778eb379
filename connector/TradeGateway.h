// CTradeGateway: the library's one trading-system object. The proxy drives
// every request of one brokerage service through it: settings from the
// TSInitData XML, the transport, the request cycle from factory to result
// XML, and the proxy's socket path.
#pragma once

#include "outside/ZKProxy2/include/TSGateway.h"

#include "platform/afx.h"

#include <pugixml.hpp>

#include <ctime>
#include <functional>
#include <memory>

class CBrokerCall;
class CBrokerTransport;
class CTradeResult;
class CXMLParser;

#define TS_ERROR_FAILED 8000
#define TS_ERROR_EXCEPTION 8001
#define TS_ERROR_REFUSED 8003
#define TS_ERROR_TRANSPORT 8200

// Bits of the log level: which replies the request log keeps.
#define TS_LOG_TRADE_REPLIES 1
#define TS_LOG_SIGNED_REPLIES 2
#define TS_LOG_ALL_REPLIES 4

#define TS_RESOURCE_TEXTS 4

class CTradeGateway : public ITSGateway {
public:
    CTradeGateway();
    CTradeGateway(const CTradeGateway&) = delete;
    CTradeGateway& operator=(const CTradeGateway&) = delete;
    virtual ~CTradeGateway();

    // The object GetTSObject hands out.
    static CTradeGateway& Instance();

    void Term() override;
    int GetServiceName(char* pszBuffer) override;
    int GetServiceId(char* pszBuffer) override;
    int Init(const char* pszSettings) override;
    int SetProxyInfo(const char* pszProxy, const char* pszBypass, const char* pszText1, const char* pszText2) override;
    int Request(int nMarket, int nSubCmd, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
        TSParamRows* pRows, CStringArray* pExtras, CString* pResult, MirrorResult* pMirror) override;
    int PrepareSocketRequest(int nMarket, int nSubCmd, const TSAccountList* pAccounts,
        const TSCertificate* pCertificate, TSParamRows* pRows, CStringArray* pExtras, SocketRequest* pSocket,
        CString* pResult, MirrorResult* pMirror) override;
    int RequestBlocks(int nMarket, int nSubCmd, const char* pszBlockMode, const TSAccountList* pAccounts,
        TSParamRows* pRows, TSBlockMap* pBlocks, CString* pResult, MirrorResult* pMirror) override;
    int PrepareSocketBlocks(int nMarket, int nSubCmd, const char* pszBlockMode, const TSAccountList* pAccounts,
        TSParamRows* pRows, TSBlockMap* pBlocks, SocketRequest* pSocket, CString* pResult,
        MirrorResult* pMirror) override;
    int ParseSocketReply(int nMarket, int nSubCmd, SocketRequest* pSocket, CString* pResult,
        MirrorResult* pMirror) override;
    int GetSocketOrder() override { return m_nSocketOrder; }
    void CheckTradeConnection(int nMarket) override;
    int IsResetDue(int nMarket) override;
    HBITMAP LoadLogo() override;
    const char* GetResourceText(int nKind) override;
    void SetCapabilities(int nFlags) override { m_nCapabilities = nFlags; }
    void GetCapabilities(int* pnFlags) override;
    void SetClockOffset(int nSeconds) override;
    void SetNote(const char* pszNote) override { m_strNote = pszNote; }
    void SetRequestTag(const char* pszTag) override { m_strRequestTag = pszTag; }
    void SetRequestLists(const CStringArray& listA, const CStringArray& listB, const char* pszTextC) override;
    int LoadResourceTexts() override;
    int GetMusEncrypt() override { return m_nMusEncrypt; }
    CString GetMusEncryptMethod() override { return m_strMusEncryptMethod; }
    int GetStockOrderExpireTime() override { return m_nStockOrderExpiry; }
    int GetFutureOrderExpireTime() override { return m_nFutureOrderExpiry; }
    CString GetServiceValue1() override;
    void SetLotSizeProvider(ILotSizeProvider* pProvider) override { m_pLotSizeProvider = pProvider; }
    CString GetServiceValue2() override;
    void SetSimulation(int nSimulation) override { m_nSimulation = nSimulation; }

    BOOL HasTransport() const { return m_pTransport != NULL; }
    // The moment IsResetDue next answers 1 for market 2 or 4; 0 when unset.
    time_t GetNextReset(int nMarket) const;

private:
    struct RequestRoute {
        CString strQueryServer;
        CString strTradeServer;
        int nPwdLevel = 0;
    };

    void ReadSettings(pugi::xml_node root);
    void ReadText(pugi::xml_node root, LPCTSTR lpszKey, CString& strField);
    void ReadInt(pugi::xml_node root, LPCTSTR lpszKey, int& nField);
    void ScheduleResets();
    void OpenLogs();

    RequestRoute ChooseRoute(int nMarket, BOOL bUseSimulation) const;
    int ChooseTimeout(int nMarket, int nSubCmd, BOOL bTrade, BOOL bSocket) const;
    // Slot of the market's last trade time; -1 for markets without one.
    static int TradeSlot(int nMarket);
    void RecordTradeTime(int nMarket);
    time_t GetTradeTime(int nMarket);

    void PassSettings(CXMLParser& endpoint, CStringArray* pExtras, LPCTSTR lpszBlockMode) const;
    BOOL PackSocketCall(CXMLParser& endpoint, int nMarket, int nSubCmd, const CString& body, SocketRequest& socket,
        CTradeResult& result);
    // The one trade endpoint a socket operation needs; NULL with the failure
    // set in the result.
    CXMLParser* SingleTradeEndpoint(CPtrArray& endpoints, CTradeResult& result, int nClientError) const;
    void SendAndParse(CPtrArray& calls, int nMarket, CTradeResult& result);
    int RunEndpoints(int nMarket, int nSubCmd, CString* pResult, MirrorResult* pMirror,
        const std::function<BOOL(CXMLParser&, CTradeResult&)>& prepare);
    void LogCall(const CBrokerCall& call, const CTradeResult& result, BOOL bFailed, BOOL bWithReply,
        LPCTSTR lpszKind, LPCTSTR lpszTarget) const;
    BOOL WantsReplyLogged(const CXMLParser& endpoint) const;
    static void Finish(const CTradeResult& result, CString* pResult);
    static void DeleteEndpoints(CPtrArray& endpoints);

    CString m_strStockServer;
    CString m_strHKServer;
    CString m_strStockTradeServer;
    CString m_strHKTradeServer;
    CString m_strServiceName;
    CString m_strValue1;
    CString m_strValue2;
    int m_nStockCheckPeriod = 0;
    int m_nHKCheckPeriod = 0;
    int m_nStockPwdLevel = 0;
    int m_nFuturePwdLevel = 0;
    int m_nHKPwdLevel = 0;
    int m_nEncrypt = 1;
    int m_nSocketEncrypt = 0;
    int m_nLogLevel = 0;
    int m_nStockResetTime = 200;
    int m_nFutureResetTime = 130;
    int m_nHttpTimeout = 120;
    int m_nSocketTimeout = 120;
    int m_nTradeHttpTimeout = 120;
    int m_nTradeSocketTimeout = 120;
    int m_nMultiHttpTimeout = 120;
    int m_nMultiSocketTimeout = 120;
    time_t m_nextStockReset = 0;
    time_t m_nextFutureReset = 0;
    CString m_strEncryptMethod;
    std::unique_ptr<CBrokerTransport> m_pTransport;
    int m_nSocketOrder = 0;
    int m_nStockOrderExpiry = 30;
    int m_nFutureOrderExpiry = 30;
    int m_nMusEncrypt = 1;
    CString m_strMusEncryptMethod;
    CString m_resourceTexts[TS_RESOURCE_TEXTS];
    BOOL m_bResourceLoaded[TS_RESOURCE_TEXTS] = {};
    int m_nCapabilities = 0;
    CString m_strNote;
    CString m_strRequestTag;
    time_t m_lastTradeTime[2] = { 0, 0 };
    CCriticalSection m_tradeTimeLock;
    ILotSizeProvider* m_pLotSizeProvider = NULL;
    CStringArray m_listA;
    CStringArray m_listB;
    CString m_strTextC;
    int m_nSimulation = 0;
    CString m_strSimServer;
    CString m_strSimTradeServer;
};
