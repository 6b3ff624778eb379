#include "trade/TradeSvcCache.h"

TSSERVICEINFO* CTradeSvcCache::GetTSServiceInfo(LPCTSTR)
{
    return NULL;
}
