// The quote server's table of spread rules (price steps by market and price
// band), kept for the life of the process and looked up by rule number. A
// band without an upper limit holds 2147483647 there. Main thread only.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"

#include <map>

class CSpreadRuleCache {
public:
    CSpreadRuleCache();
    ~CSpreadRuleCache();
    CSpreadRuleCache(const CSpreadRuleCache&) = delete;
    CSpreadRuleCache& operator=(const CSpreadRuleCache&) = delete;

    // NULL for a number not in the table. A table not loaded yet (the quote
    // server had not answered) is asked for again first.
    const ZNSpreadRule* GetRule(short nRule);
    BOOL IsLoaded() const { return !m_mapRules.empty(); }

private:
    void Load();

    ZNSpreadRule* m_pRules = NULL;
    std::map<short, const ZNSpreadRule*> m_mapRules;
};

// The one cache of the process, made on the first call.
CSpreadRuleCache* GetSpreadRuleCache();
