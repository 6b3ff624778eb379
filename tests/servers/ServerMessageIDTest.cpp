#include "servers/ServerMessageID.h"

#include "base/AppContext.h"
#include "html/AppSettings.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "servers/ServerModules.h"
#include "trade/RUVUidList.h"

#include <gtest/gtest.h>

namespace {

ZKP_ACCOUNT_INFO Account(int nType, LPCTSTR pszTradeID, LPCTSTR pszUID)
{
    ZKP_ACCOUNT_INFO account {};
    ZKPPutInt(account.data, ZKP_ACC_KIND_OFFSET, nType);
    ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, pszTradeID);
    ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, pszUID);
    return account;
}

} // namespace

// Types 4 and 5 name a trade account of the identities the user holds, and
// only the broker edition holds them.
TEST(ServerMessageID, EachTypeNamesItsOwnAddressee)
{
    GetAppSettings()->GetSetUserIDFull("Trader01");
    RUVUidList* pList = GetRUVUidList();
    pList->RemoveAll();
    pList->AddIfMissing("TS1")->AddAccount(Account(1, "9A01-123", "U1"));
    pList->AddIfMissing("TS2")->AddAccount(Account(2, "F55", "U2"));
    const CString strApp = GetAppId();
    const struct {
        int nType;
        CString strID;
        BOOL bBroker;
        BOOL bFor;
    } cases[] = {
        {1, strApp, FALSE, TRUE},
        {1, "OTHER", FALSE, FALSE},
        {2, "TRADER01", FALSE, TRUE},
        {3, "trad", FALSE, TRUE},
        {3, "", FALSE, FALSE},
        {4, "1,9a01-123", TRUE, TRUE},
        {4, "1,9A01-123", FALSE, FALSE},
        {4, "1,9A01", TRUE, FALSE},
        {5, "1,9A01", TRUE, TRUE},
        {5, "2,9A01", TRUE, FALSE},
        {4, "2,F55", TRUE, TRUE},
        {4, "F55", TRUE, FALSE},
        {4, ",F55", TRUE, FALSE},
        {4, "x2,F55", TRUE, FALSE},
        {5, "1,", TRUE, TRUE},
        {6, "1,9A01-123", TRUE, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsServerMessageForUser(c.nType, c.strID, c.bBroker), c.bFor)
            << c.nType << " " << (LPCTSTR)c.strID << " " << c.bBroker;
    pList->RemoveAll();
}
