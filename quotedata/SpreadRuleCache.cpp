/*
 * Fetches all spread rules in one buffer and finds them by number through a map whose pointers
 * lead into that buffer. Buffer and map are therefore dropped together, and GetRule loads again
 * only while the map is empty, so pointers it has returned stay valid.
 */
#include "quotedata/SpreadRuleCache.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <climits>

CSpreadRuleCache::CSpreadRuleCache()
{
    Load();
}

CSpreadRuleCache::~CSpreadRuleCache()
{
    ZNFreeBuffer(m_pRules);
}

void CSpreadRuleCache::Load()
{
    ZNFreeBuffer(m_pRules);
    m_pRules = NULL;
    m_mapRules.clear();
    int nCount = 0;
    if (!ZNGetSpreadRule(&m_pRules, &nCount) || m_pRules == NULL || nCount <= 0)
        return;
    for (int i = 0; i < nCount; ++i) {
        ZNSpreadRule& rule = m_pRules[i];
        for (ZNSpreadBand& band : rule.m_bands)
            if (band.m_nUpper == -1)
                band.m_nUpper = INT_MAX;
        // Of two rules with one number, the later stays.
        m_mapRules[static_cast<short>(rule.m_nRule)] = &rule;
    }
}

const ZNSpreadRule* CSpreadRuleCache::GetRule(short nRule)
{
    if (m_mapRules.empty())
        Load();
    auto it = m_mapRules.find(nRule);
    return it != m_mapRules.end() ? it->second : NULL;
}

CSpreadRuleCache* GetSpreadRuleCache()
{
    static CSpreadRuleCache cache;
    return &cache;
}
