#include "outside/MUSProxy/MUSQueryAccount.h"

#include "outside/MUSProxy/MUSSession.h"

#include <cstring>

BOOL MUSIsAnnouncedAccount(LPCSTR pszTradeID)
{
    if (pszTradeID == NULL || *pszTradeID == '\0')
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.m_bLogin)
        return FALSE;
    for (const auto& service : session.m_tsAccounts) {
        if (service.second.nStatus != 1)
            continue;
        for (const MUS_ACCOUNTINFO& account : service.second.accounts) {
            if (strcmp(account.szTradeID, pszTradeID) == 0)
                return TRUE;
        }
    }
    return FALSE;
}
