/*
 * Cuts a caller's two index-matched arrays down to the exchanges the login may see. It first
 * gathers the permitted names by matching the quote server's records with the authorisation
 * records by number, then removes in place whatever is not among those names.
 */
#include "panes/option/OptionExchangeRights.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

void FilterOptionExchangesByLogin(CStringArray* pCodes, CStringArray* pGroups)
{
    std::vector<CString> allowed;
    char* pExchanges = NULL;
    int nExchanges = 0;
    BYTE* pAuth = NULL;
    int nAuth = 0;
    if (ZNGetExch(&pExchanges, &nExchanges, 1) && MUSGetLoginInfoAuth(LIF_EXCH, &pAuth, &nAuth)) {
        for (int i = 0; pExchanges != NULL && i < nExchanges; ++i) {
            const auto* pExch = reinterpret_cast<const ZNExchInfo*>(pExchanges + static_cast<size_t>(i) * ZN_EXCH_SIZE);
            for (int k = 0; pAuth != NULL && k < nAuth; ++k) {
                const char* pEntry = reinterpret_cast<const char*>(pAuth + static_cast<size_t>(k) * MUS_AUTH_RECORD_SIZE);
                // The ID is a fixed-width field that may fill its bytes without a terminator, so
                // the length is bounded before atoi sees it.
                const CString strNumber(pEntry, static_cast<int>(strnlen(pEntry, MUS_AUTH_ID_SIZE)));
                if (static_cast<short>(atoi(strNumber)) == pExch->m_nExchID) {
                    allowed.emplace_back(pExch->m_szName, static_cast<int>(strnlen(pExch->m_szName, sizeof(pExch->m_szName))));
                    break;
                }
            }
        }
    }
    if (pExchanges != NULL)
        ZNFreeBuffer(pExchanges);
    delete[] pAuth;
    // Going backwards keeps the indexes still to be visited valid after a removal; pGroups may be
    // shorter than pCodes.
    for (INT_PTR i = pCodes->GetSize() - 1; i >= 0; --i) {
        if (std::find(allowed.begin(), allowed.end(), pCodes->GetAt(i)) != allowed.end())
            continue;
        pCodes->RemoveAt(i);
        if (i < pGroups->GetSize())
            pGroups->RemoveAt(i);
    }
}
