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

private:
    CZKTradeService m_service;
    // "Branches": "code:name[:market];..."
    std::vector<std::vector<CString>> m_branches;
};
