// CZKTSObject: the trading-system object of one trade service. The proxy
// makes one per service, hands out references, and detaches it from its
// connector before unloading the connector; requests of a detached object
// fail. Every member may be called from any thread. A logged-in object
// (state 2) has its report watcher; any other state stops it.
#pragma once

#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/TradeServiceList.h"
#include "outside/ZKProxy2/include/TSGateway.h"

#include <functional>
#include <map>
#include <mutex>
#include <vector>

class CZKTSObject : public CTSRefCounted<ITSObject> {
public:
    CZKTSObject(const CZKTradeService& service, ITSGateway* pGateway);

    CString GetTSID() override;
    int GetConfig(ITSConfig** ppConfig) override;
    BOOL SetState(int nState) override;
    BOOL GetState(int* pnState) override;
    BOOL SetLoginInfo(const ZKP_TRADE_LOGININFO* pInfo) override;
    BOOL GetLoginInfo(ZKP_TRADE_LOGININFO* pInfo) override;
    BOOL GetUserText(char* pszText, int nSize) override;
    void ResetAccounts() override;
    BOOL AddAccount(const ZKP_ACCOUNT_INFO* pAccount) override;
    BOOL UpdateAccount(const ZKP_ACCOUNT_INFO* pAccount) override;
    int GetAccountCount() override;
    BOOL GetAccount(int nIndex, ZKP_ACCOUNT_INFO* pAccount) override;
    BOOL SetCAInfo(const ZKP_CA_INFO* pInfo) override;
    BOOL GetCAInfo(int nTradeType, ZKP_CA_INFO* pInfo) override;

    const CZKTradeService& GetService() const { return m_service; }
    // The password the object keeps for an account number; empty when none.
    CString GetAccountPassword(LPCTSTR lpszTradeID);
    // Runs one connector call, one at a time; FALSE when detached.
    BOOL WithGateway(const std::function<void(ITSGateway*)>& call);
    void Detach();

private:
    const CZKTradeService m_service;
    std::mutex m_lock;
    std::mutex m_gatewayLock;
    ITSGateway* m_pGateway;
    int m_nState = 0;
    ZKP_TRADE_LOGININFO m_loginInfo {};
    std::vector<ZKP_ACCOUNT_INFO> m_accounts;
    std::map<int, ZKP_CA_INFO> m_caInfos;
};
