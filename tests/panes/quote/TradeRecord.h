// A kind-5 record of one trade: tick list 1 changed, and the price.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"

#include <cstring>

namespace zultest {

inline ZNSymbolNotify TradeRecord(const char* pszCode, int nPrice)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    record.m_lists.m_nCount = 1;
    record.m_lists.m_nLists[0] = 1;
    record.m_dwMask = ZNFieldBit(ZNF_PRICE);
    record.m_nValues[ZNF_PRICE] = nPrice;
    return record;
}

} // namespace zultest
