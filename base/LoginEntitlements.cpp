/*
 * Answers what the user may use from login data. The exchange set is built from a comma-separated
 * text with one login look-up per entry, then swapped in under s_lock, which the query takes too.
 * Until a first load the set is empty and no exchange is authorised.
 */
#include "base/LoginEntitlements.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/MUSProxy/MUSObj.h"

#include <cstdlib>
#include <mutex>
#include <set>

namespace {

std::mutex s_lock;
std::set<int>& AuthorizedExchanges()
{
    static std::set<int> s_exchanges;
    return s_exchanges;
}

}

BOOL IsFunctionAllowed(int nFunction)
{
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL || nFunction != 14)
        return TRUE;
    int nTradeType = pApp->GetTradeType();
    return nTradeType == 0 || nTradeType == 4 ? FALSE : TRUE;
}

BOOL GetLoginInfoInt(LPCTSTR lpszKey, int* pValue)
{
    if (lpszKey == NULL || *lpszKey == '\0')
        return FALSE;
    char szAnswer[16] = {};
    if (!MUSGetLoginInfo(28, szAnswer, 15, lpszKey))
        return FALSE;
    int nValue = atoi(szAnswer);
    // A value of 0 is stored as well, though the answer is then FALSE; after a failed look-up
    // *pValue keeps its old content.
    if (pValue != NULL)
        *pValue = nValue;
    return nValue != 0 ? TRUE : FALSE;
}

void LoadExchangeAuthorizations()
{
    IAppContext* pApp = GetAppContext();
    LoadExchangeAuthorizationsFrom(pApp != NULL ? pApp->GetUserValue("EXCHAUTH") : CString());
}

void LoadExchangeAuthorizationsFrom(const CString& strExchAuth)
{
    CStringArray parts;
    SplitString(strExchAuth, parts, ',');
    std::set<int> exchanges;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        int nID = atoi(parts[i]);
        int nRealTime = 0;
        // An exchange the login names as its own real-time feed has no other
        // counterpart: it is real-time itself, not a delayed copy.
        BOOL bHasRealTime = GetLoginInfoInt(parts[i], &nRealTime) && nRealTime != nID;
        // If the look-up answers 7, entry 12 is kept and entry 3 is dropped; if it fails, or
        // answers 0 or the entry's own number, 3 is kept and 12 dropped.
        if (bHasRealTime ? nID == 12 : nID != 12)
            exchanges.insert(nID);
    }
    // The lock is taken only now, so queries never wait for the look-ups and see either the old
    // set or the whole new one.
    std::lock_guard<std::mutex> guard(s_lock);
    AuthorizedExchanges().swap(exchanges);
}

BOOL IsExchangeAuthorized(int nExchID)
{
    std::lock_guard<std::mutex> guard(s_lock);
    return AuthorizedExchanges().count(nExchID) != 0 ? TRUE : FALSE;
}
