/*
 * Cuts one text out of the binary quote-server record that MUSGetZNSInfo fills.
 */
#include "panes/signal/StrategyStoreAPI.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"

#include <cstring>

CStrategyStoreAPI& CStrategyStoreAPI::Instance()
{
    static CStrategyStoreAPI s_api;
    return s_api;
}

CString CStrategyStoreAPI::GetServerText() const
{
    BYTE record[MUS_ZNS_RECORD_SIZE] = {};
    if (!MUSGetZNSInfo(record))
        return CString();
    const char* pText = reinterpret_cast<const char*>(record + MUS_ZNS_PULL_OFFSET);
    // The length is bounded because a text filling its whole field has no closing zero.
    return CString(pText, static_cast<int>(strnlen(pText, MUS_ZNS_TEXT_SIZE)));
}
