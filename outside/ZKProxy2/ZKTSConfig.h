// CZKTSConfig: a trade service's configuration, answered from its entry in
// the trade-service list.
#pragma once

#include "outside/ZKProxy2/TSConfig.h"
#include "outside/ZKProxy2/TradeServiceList.h"

#include <vector>

class CZKTSConfig : public CTSRefCounted<ITSConfig> {
public:
    explicit CZKTSConfig(const CZKTradeService& service);

    int GetLoginKinds() override;
    BOOL GetValue(LPCTSTR lpszName, CString& strValue) override;
    BOOL GetLastServer(ZKP_LAST_SERVER* pRecord) override;
    BOOL QueryText(ZKP_TEXT_RECORD* pRecord) override;
    BOOL GetBrokerInfo(ZKP_BRANCH_RECORD* pRecord) override;
    int GetBranchCount() override;
    BOOL GetBranch(int nIndex, ZKP_BRANCH_RECORD* pRecord) override;
    // From "CreditSetting" ("kind:types") and "PriceSetting"
    // ("limit:market:hkmarket").
    BOOL GetCreditSetting(ZKP_CREDIT_SETTING* pRecord) override;
    BOOL GetPriceSetting(ZKP_PRICE_SETTING* pRecord) override;

private:
    // The first nCount ':'-separated numbers of a value, 0 where it has none.
    std::vector<int> ReadNumbers(LPCTSTR lpszName, size_t nCount) const;

    CZKTradeService m_service;
    // "Branches": "code:name[:market];..."
    std::vector<std::vector<CString>> m_branches;
};
