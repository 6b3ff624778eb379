/*
 * Decides whether a server message concerns this user by holding its ID against the application
 * id, the user's full id or the trade accounts. The account look-up is reached only in the broker
 * edition and with an ID that splits.
 */
#include "servers/ServerMessageID.h"

#include "base/AppContext.h"
#include "html/AppSettings.h"
#include "servers/ServerModules.h"
#include "trade/RUVUidList.h"

#include <cctype>

namespace {

// "<account type>,<trade ID>" with a whole decimal type.
BOOL SplitAccountID(const CString& strID, int& nType, CString& strTradeID)
{
    // "12,345" gives type 12 and trade ID "345". At most nine digits may precede the comma, so
    // 999999999 is the largest type and fits an int.
    const int nComma = strID.Find(',');
    if (nComma <= 0 || nComma > 9)
        return FALSE;
    nType = 0;
    for (int i = 0; i < nComma; ++i) {
        if (!isdigit(static_cast<unsigned char>(strID[i])))
            return FALSE;
        nType = nType * 10 + (strID[i] - '0');
    }
    strTradeID = strID.Mid(nComma + 1);
    return TRUE;
}

} // namespace

BOOL IsServerMessageForUser(int nIDType, const CString& strID, BOOL bBrokerEdition)
{
    const CString strFullID = GetAppSettings()->GetSetUserIDFull();
    switch (nIDType) {
    case 1:
        return strID.CompareNoCase(GetAppId()) == 0;
    case 2:
        return strID.CompareNoCase(strFullID) == 0;
    case 3:
        // An empty ID would be the beginning of every user's id and match everybody.
        return !strID.IsEmpty() && strFullID.Left(strID.GetLength()).CompareNoCase(strID) == 0;
    case 4:
    case 5: {
        int nType = 0;
        CString strTradeID;
        return bBrokerEdition && SplitAccountID(strID, nType, strTradeID)
            && GetRUVUidList()->HasAccount(nType, strTradeID, nIDType == 5);
    }
    default:
        return FALSE;
    }
}
