// A Hong Kong securities account's holdings against the brokerage test
// service's own book through the real connector: the login gives the
// account, and its holdings kind answers the starting book's stocks in the
// holding record's cash block.
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "tests/outside/muTrade/BrokerSimAccountTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class HKHoldingsTest : public CBrokerSimAccountTest {};

// Logs in again as an identity with a Hong Kong account, finds that account by its kind, then
// sends the holdings request for it and reads the records by offset.
TEST_F(HKHoldingsTest, AHongKongAccountsHoldingsComeInTheCashBlock)
{
    // SetUp has already logged in as 9801234. The object fetched there is kept, and it lists the
    // new login's accounts from here on.
    ASSERT_EQ(m_session.Login("HK01", "pw1234"), ZKP_LOGIN_OK);
    std::map<int, std::string> kinds;
    for (int i = 0; i < m_object->GetAccountCount(); ++i) {
        ZKP_ACCOUNT_INFO account {};
        ASSERT_TRUE(m_object->GetAccount(i, &account));
        kinds[ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET)]
            = ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE).GetString();
    }
    // Indexing the map inserts an empty string for a kind that is missing, so a login without such
    // an account fails this comparison instead of reading something undefined.
    ASSERT_EQ(kinds[ZKP_ACCKIND_HKSTOCK], "HHK01");

    ZKP_QUERY_INFO2 info { 0, 0 };
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_HKQueryHolding(m_object.Get(), &request, &info), 1);
    EXPECT_EQ(request->GetKind(), ZKP_REQ_HKQUERYHOLDING);
    // The account has to be named, since Run otherwise sends the request for the securities
    // account of SetUp's login.
    CTSPtr<ITSResult> result = Run(request.Get(), "HHK01");
    ASSERT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
    CTSPtr<ITSResultHolding> holdings;
    ASSERT_EQ(ZKPResult_HKQueryHolding(result.Get(), &holdings), 1);
    CTSPtr<ITSResultHolding> securities;
    // The typed view is given only for the request's own kind: the same result yields 1 for the
    // Hong Kong holdings and 0 for the securities ones.
    EXPECT_EQ(ZKPResult_QueryHolding(result.Get(), &securities), 0) << "the kinds' answers stay apart";

    std::map<std::string, int> previous;
    std::map<std::string, std::string> names;
    ASSERT_EQ(holdings->GetCount(), 2);
    for (int i = 0; i < holdings->GetCount(); ++i) {
        const ZKP_HOLDING* pRecord = holdings->GetRecord(i);
        ASSERT_NE(pRecord, nullptr);
        const std::string symbol = ZKPGetText(pRecord->data, ZKP_HOLDING_SYMBOL_OFFSET, ZKP_HOLDING_SYMBOL_SIZE).GetString();
        // The quantities are four-byte integers in a row from this offset. The first is the
        // holding itself, the second has to equal it on a day without fills, and the loop below
        // expects zero in the others, up to ZKP_HOLDING_QTY_COUNT.
        previous[symbol] = ZKPGetInt(pRecord->data, ZKP_HOLDING_QTY_OFFSET);
        EXPECT_EQ(ZKPGetInt(pRecord->data, ZKP_HOLDING_QTY_OFFSET + 4), previous[symbol]) << "nothing filled today";
        for (int q = 2; q < ZKP_HOLDING_QTY_COUNT; ++q)
            EXPECT_EQ(ZKPGetInt(pRecord->data, ZKP_HOLDING_QTY_OFFSET + 4 * q), 0) << symbol << " " << q;
        names[symbol] = ZKPGetText(pRecord->data, ZKP_HOLDING_NAME_OFFSET, ZKP_HOLDING_NAME_SIZE).GetString();
    }
    EXPECT_EQ(names["0700.HK"], "騰訊控股") << "the market's name";
    EXPECT_EQ(previous, (std::map<std::string, int> { { "0005.HK", 800 }, { "0700.HK", 500 } }))
        << "sorted by symbol, from the starting book";
}

// Stays with the login made in SetUp, whose accounts must not include the Hong Kong kind.
TEST_F(HKHoldingsTest, AnIdentityWithoutAHongKongAccountHasNone)
{
    for (int i = 0; i < m_object->GetAccountCount(); ++i) {
        ZKP_ACCOUNT_INFO account {};
        ASSERT_TRUE(m_object->GetAccount(i, &account));
        EXPECT_NE(ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET), ZKP_ACCKIND_HKSTOCK);
    }
}

} // namespace
