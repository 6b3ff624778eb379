#include "trade/TradeSvcCache.h"

TSSERVICEINFO* CTradeSvcCache::GetTSServiceInfo(LPCTSTR lpszTSID)
{
    if (lpszTSID == NULL || *lpszTSID == '\0')
        return NULL;
    TSSERVICEINFO& info = m_services[lpszTSID];
    info.strTSID = lpszTSID;
    return &info;
}
