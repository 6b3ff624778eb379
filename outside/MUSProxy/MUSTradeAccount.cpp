// The accounts the trade side announces of its logged-in services, and the
// symbols each account holds.
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSSession.h"

#include <cstring>

namespace {

template <size_t N>
bool IsTerminated(const char (&text)[N])
{
    return memchr(text, '\0', N) != NULL;
}

CString HoldingKey(LPCSTR pszTradeID, int nAccType)
{
    CString key;
    key.Format("%s\x01%d", pszTradeID, nAccType);
    return key;
}

}

BOOL MUSAddTSAccount(LPCSTR pszTSID, const MUS_ACCOUNTINFO* pAccount)
{
    if (pAccount == NULL || !IsTerminated(pAccount->szTradeID) || !IsTerminated(pAccount->szDisplay)
        || !IsTerminated(pAccount->szUID) || !IsTerminated(pAccount->szDispUID))
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    session.m_tsAccounts[pszTSID].accounts.push_back(*pAccount);
    return TRUE;
}

BOOL MUSClearTSAccount(LPCSTR pszTSID)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    CMUSSession::CTSAccounts& service = session.m_tsAccounts[pszTSID];
    service.accounts.clear();
    service.holdings.clear();
    return TRUE;
}

// A change of a service's status is announced to the program as the
// notification of a trade login: the service id, then the connected flag.
BOOL MUSSetTSStatus(LPCSTR pszTSID, int nStatus)
{
    CMUSSession& session = CMUSSession::Get();
    HWND hNotify = NULL;
    {
        std::lock_guard<std::mutex> guard(session.m_lock);
        if (!session.IsKnownService(pszTSID))
            return FALSE;
        int& nKept = session.m_tsAccounts[pszTSID].nStatus;
        if (nKept != nStatus)
            hNotify = session.m_hNotify;
        nKept = nStatus;
    }
    if (hNotify != NULL) {
        BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
        strncpy(reinterpret_cast<char*>(record), pszTSID, MUS_TSLOGIN_TSID_SIZE - 1);
        const int nConnected = nStatus != 0 ? 1 : 0;
        memcpy(record + MUS_TSLOGIN_TSID_SIZE, &nConnected, sizeof nConnected);
        session.PostRecord(hNotify, MUS_NOTIFY_TSLOGIN, record);
    }
    return TRUE;
}

BOOL MUSSetAccountHolding(LPCSTR pszTSID, LPCSTR pszTradeID, MusAccType nAccType, LPCSTR pszHoldings)
{
    if (pszTradeID == NULL || *pszTradeID == '\0')
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    session.m_tsAccounts[pszTSID].holdings[HoldingKey(pszTradeID, nAccType)] = pszHoldings != NULL ? pszHoldings : "";
    return TRUE;
}

BOOL MUSGetTSAccounts(LPCSTR pszTSID, std::vector<MUS_ACCOUNTINFO>& accounts, int* pnStatus)
{
    accounts.clear();
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    auto it = session.m_tsAccounts.find(pszTSID);
    if (it != session.m_tsAccounts.end())
        accounts = it->second.accounts;
    if (pnStatus != NULL)
        *pnStatus = it != session.m_tsAccounts.end() ? it->second.nStatus : 0;
    return TRUE;
}

BOOL MUSGetAccountHolding(LPCSTR pszTSID, LPCSTR pszTradeID, int nAccType, CString& strHoldings)
{
    strHoldings.Empty();
    if (pszTradeID == NULL)
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    auto service = session.m_tsAccounts.find(pszTSID != NULL ? pszTSID : "");
    if (service == session.m_tsAccounts.end())
        return FALSE;
    auto it = service->second.holdings.find(HoldingKey(pszTradeID, nAccType));
    if (it == service->second.holdings.end())
        return FALSE;
    strHoldings = it->second;
    return TRUE;
}
