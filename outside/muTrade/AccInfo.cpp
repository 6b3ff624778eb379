/*
 * Copies a service's account record into a quick bar's, once its kind has passed.
 */
#include "outside/muTrade/AccInfo.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"

#include <cstring>

BOOL AccInfo::Fill(const TSAccountRecord& account)
{
    if (account.m_nType != ZKP_ACCKIND_STOCK && account.m_nType != ZKP_ACCKIND_FUTOPT)
        return FALSE;
    nKind = account.m_nType == ZKP_ACCKIND_STOCK ? ACCINFO_KIND_STOCK : ACCINFO_KIND_FUTOPT;
    // strncpy adds no terminator to an ID of 32 characters or more; the zeroed last byte ends it.
    memset(szAccount, 0, sizeof(szAccount));
    strncpy(szAccount, account.m_strID, ACCINFO_ID_SIZE);
    strAccount2 = account.m_strKey;
    strName = account.m_strName;
    return TRUE;
}
