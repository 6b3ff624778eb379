/*
 * Checks the numbered data tables a key loads on request, and the option and text figures that
 * build on them. A table type is empty until UpdateDBData loads it; after that its items, block
 * text or date can be read until ReleaseDBData drops it. Type 35 gives related codes, 37 sector
 * members, 15 a page of text and 16 daily closes. Helpers turn the comma-separated code lists into
 * vectors, which also supply the contracts for the option test.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Ten hours into 14 June 2024, in milliseconds.
const LONGLONG kMorning = SimUtcMillis(20240614, 10 * 3600000LL);

// Returns a key with its snapshot loaded; failures are reported without stopping, so the caller
// gets a key in any case.
std::unique_ptr<CStockKey> LiveKey(LPCSTR code)
{
    auto key = std::make_unique<CStockKey>();
    EXPECT_TRUE(key->Setup(code, 0, nullptr, "ZUL", 1, FALSE));
    EXPECT_TRUE(key->LoadSnapshot());
    return key;
}

// Cuts a comma-separated list and drops empty pieces: "a,,b," gives a and b, and an empty text
// gives no codes.
std::vector<CString> Split(const CString& strCodes)
{
    std::vector<CString> codes;
    int nStart = 0;
    while (nStart < strCodes.GetLength()) {
        int nEnd = strCodes.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strCodes.GetLength();
        if (nEnd > nStart)
            codes.push_back(strCodes.Mid(nStart, nEnd - nStart));
        // Steps over the comma. After the last piece nEnd is the length, so nStart passes it and
        // the loop ends.
        nStart = nEnd + 1;
    }
    return codes;
}

// The last text of the type-35 item whose first text is pszItem.
std::vector<CString> RelatedItem(CStockKey& key, LPCSTR pszItem)
{
    // Type 35 must have been loaded with UpdateDBData before this runs; otherwise the count is 0
    // and the search ends in the failure below.
    for (int i = 0; i < key.GetDBItemCount(35, ""); ++i) {
        const CStringArray* pItem = key.GetDBItemStringArrayAt(35, i, "");
        // At least two texts are needed, or the name itself would be taken for the list.
        if (pItem != nullptr && pItem->GetSize() >= 2 && pItem->GetAt(0) == pszItem)
            return Split(pItem->GetAt(pItem->GetSize() - 1));
    }
    // Marks the test as failed but lets it go on with an empty list.
    ADD_FAILURE() << "no item " << pszItem;
    return {};
}

BOOL Holds(const std::vector<CString>& codes, LPCSTR pszCode)
{
    // Wrapping the code in a CString compares the characters, not the addresses.
    return std::find(codes.begin(), codes.end(), CString(pszCode)) != codes.end();
}

} // namespace

TEST(StockKeyTables, AnIndexListsItsDerivativesAndItsExchangesIndices)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto key = LiveKey("TSE.TW");
    EXPECT_EQ(key->GetDBItemCount(35, ""), 0);
    ASSERT_TRUE(key->UpdateDBData(35, ""));
    ASSERT_EQ(key->GetDBItemCount(35, ""), 2);
    // With two items the valid indices are 0 and 1; one past the end gives null.
    EXPECT_EQ(key->GetDBItemStringArrayAt(35, 2, ""), nullptr);

    // Item "1" holds the contracts on the index, item "2" the other indices of its exchange.
    const std::vector<CString> derivatives = RelatedItem(*key, "1");
    int nFutures = 0;
    int nCalls = 0;
    int nPuts = 0;
    int nStrike = 0;
    for (const CString& code : derivatives) {
        CStockKey contract;
        ASSERT_TRUE(contract.Setup(code, 0, nullptr, "ZUL", 1, FALSE)) << code.GetString();
        CString strSpot;
        contract.GetSpotID(strSpot, 0);
        EXPECT_EQ(strSpot, "TSE.TW");
        // GetCallPut is 0 for a future and 1 for a call; what remains is counted as a put.
        if (contract.GetCallPut() == 0) {
            ++nFutures;
            continue;
        }
        // One strike, the nearest the index, both kinds.
        if (nStrike == 0)
            nStrike = contract.GetStrike();
        // The first option met sets the strike, with 0 meaning not yet set, and later ones must
        // agree with it.
        EXPECT_EQ(contract.GetStrike(), nStrike);
        ++(contract.GetCallPut() == 1 ? nCalls : nPuts);
    }
    EXPECT_GT(nFutures, 0);
    EXPECT_EQ(nCalls, 1);
    EXPECT_EQ(nPuts, 1);
    const double dLevel = static_cast<double>(key->GetField(MU_FIELD_LAST)) / key->GetScale();
    // With strikes 100 points apart the nearest is at most 50 from the level; one more point is
    // allowed as slack.
    EXPECT_LE(std::abs(nStrike - dLevel), 100 / 2.0 + 1);

    const std::vector<CString> peers = RelatedItem(*key, "2");
    EXPECT_TRUE(Holds(peers, "TSE23.TW"));
    EXPECT_TRUE(Holds(peers, "TW50.TW"));
    EXPECT_FALSE(Holds(peers, "TSE.TW"));
    // This index has the same suffix but belongs to the other exchange, so it is no peer.
    EXPECT_FALSE(Holds(peers, "OTC.TW"));
    // Fixed for the day: the same lists for the same market.
    auto again = LiveKey("TSE.TW");
    ASSERT_TRUE(again->UpdateDBData(35, ""));
    EXPECT_EQ(RelatedItem(*again, "1"), derivatives);
    EXPECT_EQ(RelatedItem(*again, "2"), peers);
    ZNFini();
}

TEST(StockKeyTables, ASectorIndexListsItsMembersAndAStockNone)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto key = LiveKey("TSE24.TW");
    ASSERT_TRUE(key->UpdateDBData(37, ""));
    ASSERT_EQ(key->GetDBItemCount(37, ""), 1);
    const CStringArray* pItem = key->GetDBItemStringArrayAt(37, 0, "");
    ASSERT_NE(pItem, nullptr);
    ASSERT_EQ(pItem->GetSize(), 1);
    const CString strMembers = pItem->GetAt(0);
    EXPECT_NE(strMembers.Find("2330.TW"), -1);
    EXPECT_EQ(strMembers.Find("2317.TW"), -1);
    auto stock = LiveKey("2330.TW");
    ASSERT_TRUE(stock->UpdateDBData(37, ""));
    // The load succeeds for a stock too and gives one item, whose text is empty.
    EXPECT_TRUE(stock->GetDBItemStringArrayAt(37, 0, "")->GetAt(0).IsEmpty());
}

TEST(StockKeyTables, AStockComparesWithItsFirstTagAndDescribesItself)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto key = LiveKey("2330.TW");
    ASSERT_TRUE(key->UpdateDBData(35, ""));
    // The item itself must exist, since RelatedItem reports a missing one as a failure; only its
    // list is empty.
    EXPECT_TRUE(RelatedItem(*key, "1").empty());
    const std::vector<CString> peers = RelatedItem(*key, "2");
    EXPECT_TRUE(Holds(peers, "2317.TW"));
    EXPECT_FALSE(Holds(peers, "2330.TW"));
    EXPECT_FALSE(Holds(peers, "TSE.TW"));

    CString strBody;
    // The text is refused before its type is loaded, and a type that is not known cannot be loaded
    // at all.
    EXPECT_FALSE(key->GetDBBlockData(15, strBody, ""));
    EXPECT_FALSE(key->UpdateDBData(99, ""));
    ASSERT_TRUE(key->UpdateDBData(15, ""));
    ASSERT_TRUE(key->GetDBBlockData(15, strBody, ""));
    EXPECT_EQ(strBody.Find("<body>"), 0);
    EXPECT_GE(strBody.Find("台積電"), 0);
    EXPECT_GE(strBody.Find("09:00-13:30"), 0);
    CString strUp;
    key->GetFieldString(MU_FIELD_LIMITUP, strUp);
    // The page must quote the limit in the same form as the key's own field text.
    EXPECT_GE(strBody.Find(strUp), 0);
    // Releasing one type leaves the others loaded, as the count of type 35 below shows.
    key->ReleaseDBData(15);
    EXPECT_FALSE(key->GetDBBlockData(15, strBody, ""));
    EXPECT_EQ(key->GetDBItemCount(35, ""), 2);
    ZNFini();
}

TEST(StockKeyTables, ABareAttributeAnswersNothingAndFormatsGivenValues)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto key = LiveKey("2330.TW");
    // Copying a key into a CStockAttr keeps just the base part, so the calls below reach the base
    // class's answers and not the key's.
    CStockAttr attr = *key;
    CStockAttr& bare = attr;
    CString strText;
    EXPECT_EQ(bare.GetTickCurrentIndex(MU_TICKLIST_TRADES), 0);
    EXPECT_EQ(bare.GetTickField(MU_TICKLIST_TRADES, 0, MU_FIELD_LAST), MU_NOVALUE);
    EXPECT_EQ(bare.GetField(MU_FIELD_LAST), MU_NOVALUE);
    EXPECT_EQ(bare.GetFieldString(MU_FIELD_LAST, strText), MU_NOVALUE);
    EXPECT_EQ(strText, "--");
    EXPECT_FALSE(bare.UpdateTick(MU_TICKLIST_TRADES, 0, 0));
    EXPECT_FALSE(bare.UpdateQuote());
    // Through the attribute, a key answers as itself.
    CStockAttr& asAttr = *key;
    // A reference keeps the object's real type, so virtual calls still arrive at the key.
    EXPECT_EQ(asAttr.GetTickCurrentIndex(MU_TICKLIST_TRADES), key->GetTickCurrentIndex(MU_TICKLIST_TRADES));
    EXPECT_EQ(asAttr.GetField(MU_FIELD_LAST), key->GetField(MU_FIELD_LAST));
    // Values and the texts they format to: 36125 seconds are 10 hours, 2 minutes and 5 seconds,
    // -125 hundredths of a percent in mode 1 give "-1.25%", and '2' is a character code shown as
    // its character.
    const struct {
        int nField;
        int nValue;
        int nMode;
        const char* pszText;
    } cases[] = {
        {MU_FIELD_LAST, 105050, 0, "1050.50"},
        {MU_FIELD_TIME, 36125, 0, "10:02:05"},
        {MU_FIELD_CHANGEPCT, -125, 1, "-1.25%"},
        {MU_FIELD_TICKVOL, 1234, 0, "1234"},
        {MU_FIELD_SIDE, '2', 0, "2"},
        {MU_FIELD_LAST, MU_NOVALUE, 0, "--"},
    };
    for (const auto& c : cases) {
        // The given value comes back unchanged, even when it is MU_NOVALUE.
        EXPECT_EQ(bare.GetFieldString(c.nField, c.nValue, strText, c.nMode), c.nValue) << c.nField;
        EXPECT_EQ(strText, c.pszText) << c.nField;
    }
    ZNFini();
}

TEST(StockKeyTables, OptionFiguresAgainstTheSpot)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto index = LiveKey("TSE.TW");
    ASSERT_TRUE(index->UpdateDBData(35, ""));
    std::unique_ptr<CStockKey> call;
    std::unique_ptr<CStockKey> future;
    // Keeps the first call and the first future of the list; the other keys are dropped as the
    // loop goes on.
    for (const CString& code : RelatedItem(*index, "1")) {
        auto contract = LiveKey(code);
        if (contract->GetCallPut() == 1 && call == nullptr)
            call = std::move(contract);
        else if (contract->GetCallPut() == 0 && future == nullptr)
            future = std::move(contract);
    }
    ASSERT_NE(call, nullptr);
    ASSERT_NE(future, nullptr);
    CString strText;
    // Without the spot's key: no figures.
    EXPECT_EQ(call->GetInnerValueString(strText), MU_NOVALUE);
    EXPECT_EQ(strText, "--");
    // Attach first, then refresh: the figures below read the spot's price from the attached key.
    ASSERT_TRUE(call->SetUpInnerValueStockKey(0, ""));
    ASSERT_TRUE(call->UpdateOtherQuote());
    const double dSpot = static_cast<double>(index->GetField(MU_FIELD_LAST)) / index->GetScale();
    const int nInner = call->GetInnerValueString(strText);
    // An option out of the money is worth 0 here, never less: a spot of 22900 against a strike of
    // 23000 gives max(0, -100) = 0.
    EXPECT_NEAR(nInner / static_cast<double>(call->GetScale()), std::max(0.0, dSpot - call->GetStrike()), 1.0);
    // This difference keeps its sign, so the same numbers give -100.
    const int nDif = call->GetBaseDifString(strText);
    EXPECT_NEAR(nDif / static_cast<double>(call->GetScale()), dSpot - call->GetStrike(), 0.1);
    // Black's price lies above the intrinsic value and below the spot.
    const int nTheory = call->GetTheoryPriceString(strText);
    ASSERT_NE(nTheory, MU_NOVALUE);
    EXPECT_GE(nTheory, nInner);
    EXPECT_LT(nTheory / static_cast<double>(call->GetScale()), dSpot);
    EXPECT_GT(call->GetVolatility(), 0);
    const int nVolatility = call->GetOPTVolatilityString(strText);
    // An option may lack an implied volatility, so the value is checked only when there is one.
    if (nVolatility != MU_NOVALUE) {
        EXPECT_GT(nVolatility, 0);
        EXPECT_EQ(strText.Right(1), "%");
    }
    // A future: its price less the spot.
    ASSERT_TRUE(future->SetUpInnerValueStockKey(0, ""));
    ASSERT_TRUE(future->UpdateOtherQuote());
    const double dFuture = static_cast<double>(future->GetField(MU_FIELD_LAST)) / future->GetScale();
    // Rounded to the future's own decimals.
    EXPECT_NEAR(future->GetBaseDifString(strText) / static_cast<double>(future->GetScale()), dFuture - dSpot, 0.51);
    EXPECT_EQ(future->GetTheoryPriceString(strText), MU_NOVALUE);
    ZNFini();
}

// Table 16: the closes of the days before the market's, newest first, dated
// by the newest; a stock's earnings a share are its field 130.
TEST(StockKeyTables, DailyClosesNewestFirstAndEarnings)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto key = LiveKey("0700.HK");
    ASSERT_TRUE(key->UpdateDBData(16, ""));
    ASSERT_EQ(key->GetDBItemCount(16, ""), 20);
    ZNHistBar* pBars = nullptr;
    int nCount = 0;
    // Asks for the last two daily bars, which come oldest first: pBars[1] is the newest, the
    // reverse of the table's order.
    ASSERT_TRUE(ZNGetHistory("0700.HK", ZN_HIST_DAYS, -1, 0, 0, 2, TRUE, TRUE, &pBars, &nCount));
    ASSERT_EQ(nCount, 2);
    EXPECT_EQ(key->GetDBDataDate(16, ""), pBars[1].m_nDate);
    // The newest close lies before the trading day, so the running day is not in the table.
    EXPECT_LT(key->GetDBDataDate(16, ""), key->GetTradingDate());
    CString strNewest;
    CString strBefore;
    // The closes are formatted by the key itself, so they can be compared as texts, and this
    // happens before the bars are freed.
    key->GetFieldString(MU_FIELD_LAST, pBars[1].m_nClose, strNewest, 0);
    key->GetFieldString(MU_FIELD_LAST, pBars[0].m_nClose, strBefore, 0);
    ZNFreeBuffer(pBars);
    EXPECT_EQ(key->GetDBItemStringArrayAt(16, 0, "")->GetAt(0), strNewest);
    EXPECT_EQ(key->GetDBItemStringArrayAt(16, 1, "")->GetAt(0), strBefore);
    // A type that was not loaded has the date 0.
    EXPECT_EQ(key->GetDBDataDate(35, ""), 0);
    CString strEarnings;
    // Earnings are kept in thousandths: 19560 is 19.560.
    EXPECT_EQ(key->GetFieldString(MU_FIELD_EARNINGS, strEarnings), 19560);
    EXPECT_EQ(strEarnings, "19.560");
    EXPECT_EQ(LiveKey("0016.HK")->GetField(MU_FIELD_EARNINGS), MU_NOVALUE);
    ZNFini();
}
