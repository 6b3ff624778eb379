/*
 * Answers account questions from the lists that logged-in trade services left in the session.
 * ForIdentity walks the services of status 1 under the session lock and offers matching accounts
 * to a callback, which decides whether the search ends. Three of the queries are such callbacks;
 * MUSCopyAnnouncedAccounts walks the lists itself.
 */
#include "outside/MUSProxy/MUSQueryAccount.h"

#include "outside/MUSProxy/MUSSession.h"

#include <cstring>
#include <functional>

namespace {

// Offers pfnTake every account of an active service that the identity of
// pszTradeID holds, pszTradeID's own first: TRUE at the first it takes.
BOOL ForIdentity(LPCSTR pszTradeID, const std::function<BOOL(const MUS_ACCOUNTINFO&)>& pfnTake)
{
    // The callback runs with m_lock held, so it must not call anything that locks the session
    // again.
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
            if (strcmp(account.szTradeID, pszTradeID) != 0)
                continue;
            if (pfnTake(account))
                return TRUE;
            // Accounts belong together when their UIDs are equal and not empty. If A (type 1) and
            // B (type 2) share a UID, asking for A's type 2 account offers A, which is refused,
            // then B, which is taken.
            for (const MUS_ACCOUNTINFO& other : service.second.accounts)
                if (&other != &account && account.szUID[0] != '\0' && strcmp(other.szUID, account.szUID) == 0
                    && pfnTake(other))
                    return TRUE;
        }
    }
    return FALSE;
}

}

BOOL MUSIsAnnouncedAccount(LPCSTR pszTradeID)
{
    return ForIdentity(pszTradeID, [](const MUS_ACCOUNTINFO&) { return TRUE; });
}

void MUSCopyAnnouncedAccounts(CStringArray* pAccounts)
{
    if (pAccounts == NULL)
        return;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.m_bLogin)
        return;
    for (const auto& service : session.m_tsAccounts) {
        if (service.second.nStatus != 1)
            continue;
        for (const MUS_ACCOUNTINFO& account : service.second.accounts) {
            BOOL bListed = FALSE;
            // Compares with the whole array, including what the caller had in it, since the array
            // is added to and not cleared.
            for (INT_PTR i = 0; i < pAccounts->GetSize() && !bListed; ++i)
                bListed = pAccounts->GetAt(i) == account.szTradeID;
            if (!bListed && account.szTradeID[0] != '\0')
                pAccounts->Add(account.szTradeID);
        }
    }
}

// strAccount is written only on a match and keeps its old content on FALSE.
BOOL MUSFindAccountOfType(LPCSTR pszTradeID, int nType, CString& strAccount)
{
    return ForIdentity(pszTradeID, [&](const MUS_ACCOUNTINFO& account) {
        if (account.nType != nType)
            return FALSE;
        strAccount = account.szTradeID;
        return TRUE;
    });
}

BOOL MUSIsSameIdentity(LPCSTR pszTradeID, LPCSTR pszOther)
{
    return pszOther != NULL
        && ForIdentity(pszTradeID, [&](const MUS_ACCOUNTINFO& account) { return strcmp(account.szTradeID, pszOther) == 0; });
}
