/*
 * Follows numbered lists from the simulated server into a CStockKey. A test connects with a fixed
 * seed and time, makes a live key, asks for or adds a list, then hands the key a record naming
 * that list; only then do the rows appear. Records are built by hand and passed straight to
 * OnZNSDataNotify, so the test decides when a list is fetched. ZNFini ends each connection before
 * the next one starts.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Ten o'clock on a Friday, given as milliseconds into the day. The minute counts expected below
// follow from this time.
const LONGLONG kMorning = SimUtcMillis(20240614, 10 * 3600000LL);

// Builds a record that names lists but carries no field values. The caller must not pass more
// lists than m_nLists can hold, as nothing here checks it.
ZNSymbolNotify ListRecord(LPCSTR code, std::vector<int> lists)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, code, 19);
    // The memset left zeros, which could pass for real values, so each one is marked as absent.
    for (int& value : record.m_nValues)
        value = ZN_NOVALUE;
    record.m_lists.m_nCount = static_cast<int>(lists.size());
    for (size_t i = 0; i < lists.size(); ++i)
        record.m_lists.m_nLists[i] = static_cast<short>(lists[i]);
    return record;
}

// Reads the depth list from the server directly, past any key. The rows are copied before the
// server's buffer is freed, so the result stays valid after ZNFini.
std::vector<ZNListRow> Depth(LPCSTR code)
{
    ZNListRow* rows = nullptr;
    int count = 0;
    EXPECT_TRUE(ZNGetTickList(code, ZN_TICKLIST_DEPTH, &rows, &count));
    std::vector<ZNListRow> out(rows, rows + count);
    ZNFreeBuffer(rows);
    return out;
}

// Uses EXPECT and not ASSERT because gtest's fatal checks need a function returning void; a key
// comes back even when a step failed.
std::unique_ptr<CStockKey> LiveKey(LPCSTR code)
{
    auto key = std::make_unique<CStockKey>();
    EXPECT_TRUE(key->Setup(code, 0, nullptr, "ZUL", 1, FALSE));
    EXPECT_TRUE(key->LoadSnapshot());
    return key;
}

// Builds a row from pairs of field number and value.
ZNListRow Row(std::vector<std::pair<int, int>> fields)
{
    ZNListRow row = {};
    for (const auto& field : fields) {
        // The count is raised only in the next statement, so the number and its value land in the
        // same slot.
        row.m_nFields[row.m_nCount] = static_cast<short>(field.first);
        row.m_nValues[row.m_nCount++] = field.second;
    }
    return row;
}

} // namespace

TEST(StockKeyLists, TradesKeepTheirBidAndAsk)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto key = LiveKey("2330.TW");
    const int n = key->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(n, 10);
    for (int i = 1; i < n; ++i) {
        const int bid = key->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_BID);
        const int ask = key->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_ASK);
        const int price = key->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_LAST);
        ASSERT_NE(bid, MU_NOVALUE) << i;
        ASSERT_NE(ask, MU_NOVALUE) << i;
        EXPECT_LT(bid, ask) << i;
        EXPECT_TRUE(price <= bid || price >= ask || (price > bid && price < ask)) << i;
    }
    CString text;
    key->GetTickFieldString(MU_TICKLIST_TRADES, n - 1, MU_FIELD_BID, text);
    // Two decimals put the point third from the end: in "580.00" it is at index 3 of 6 characters.
    EXPECT_EQ(text.Find('.'), text.GetLength() - 3) << text.GetString();
    ZNFini();
}

// The depth list starts with the book's five levels a side, runs on along the
// price grid to ten, sums to fields 106 and 107, and is the same for the same seed.
TEST(StockKeyLists, DepthListExtendsTheBookAndSumsToTheSideTotals)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto key = LiveKey("2330.TW");
    // The book comes with the next trades.
    ZNSimAdvance(60000);
    ASSERT_TRUE(key->LoadSnapshot());
    // Asking for the list does not fetch it; the count stays 0 until a record names it.
    ASSERT_TRUE(key->UpdateTick(MU_TICKLIST_DEPTH, 0, 0));
    EXPECT_EQ(key->GetTickCurrentIndex(MU_TICKLIST_DEPTH), 0);
    ZNSymbolNotify record = ListRecord("2330.TW", {MU_TICKLIST_DEPTH});
    ASSERT_NE(key->OnZNSDataNotify(ZNS_SymbolChange, &record), 0);
    EXPECT_TRUE(key->IsTickUpdated(MU_TICKLIST_DEPTH));
    ASSERT_EQ(key->GetTickCurrentIndex(MU_TICKLIST_DEPTH), 2 * ZN_DEPTH_LEVELS);
    long long sums[2] = {0, 0};
    for (int i = 0; i < 2 * ZN_DEPTH_LEVELS; ++i) {
        // The bids fill the first half and the asks the second: with ten levels a side, row 13 is
        // level 3 of the asks.
        const int side = i < ZN_DEPTH_LEVELS ? 0 : 1;
        const int level = i % ZN_DEPTH_LEVELS;
        EXPECT_EQ(key->GetTickField(MU_TICKLIST_DEPTH, i, MU_FIELD_BOOKSIDE), side == 0 ? '0' : '1');
        const int price = key->GetTickField(MU_TICKLIST_DEPTH, i, MU_FIELD_LAST);
        const int volume = key->GetTickField(MU_TICKLIST_DEPTH, i, MU_FIELD_TICKVOL);
        if (level < MU_BOOK_LEVELS) {
            EXPECT_EQ(price, key->GetField((side == 0 ? MU_FIELD_BID1 : MU_FIELD_ASK1) + level)) << i;
            EXPECT_EQ(volume, key->GetField((side == 0 ? MU_FIELD_BIDVOL1 : MU_FIELD_ASKVOL1) + level)) << i;
        } else {
            // Past the book each level is one grid step beyond the row before it, down for bids
            // and up for asks. Level is above 0 here, so row i - 1 is on the same side.
            const int prev = key->GetTickField(MU_TICKLIST_DEPTH, i - 1, MU_FIELD_LAST);
            EXPECT_EQ(price, side == 0 ? key->FindLowerPrice(prev) : key->FindUpperPrice(prev)) << i;
            EXPECT_GT(volume, 0);
        }
        sums[side] += volume;
    }
    EXPECT_EQ(key->GetField(MU_FIELD_BIDSUM), sums[0]);
    EXPECT_EQ(key->GetField(MU_FIELD_ASKSUM), sums[1]);
    CString text;
    key->GetTickFieldString(MU_TICKLIST_DEPTH, 0, MU_FIELD_BOOKSIDE, text);
    EXPECT_EQ(text, "0");
    const std::vector<ZNListRow> first = Depth("2330.TW");
    ZNFini();

    // Repeats the first run with the same seed, start and one-minute advance.
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    Depth("2330.TW");
    ZNSimAdvance(60000);
    const std::vector<ZNListRow> again = Depth("2330.TW");
    ASSERT_EQ(again.size(), first.size());
    // memcmp also covers the unused slots of a row, so the rows must agree byte for byte. The size
    // check before it keeps the comparison within both vectors.
    EXPECT_EQ(memcmp(again.data(), first.data(), first.size() * sizeof(ZNListRow)), 0);
    // An index has no book, so no depth.
    EXPECT_TRUE(Depth("TSE.TW").empty());
    ZNFini();
}

// Lists the market never fills are scripted through the server: rows of
// fields, a kind-6 record replacing one whole; unasked lists are not kept.
TEST(StockKeyLists, ScriptedListsArriveAsRowsOfFields)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto key = LiveKey("2330.TW");
    // A mark packs two characters with the first in the low byte, so its text reads "DM".
    const int mark = 'D' | ('M' << 8);
    const std::vector<ZNListRow> rows = {
        Row({{MU_FIELD_TIME, 33000}, {MU_FIELD_LAST, 58000}, {MU_FIELD_TICKMARK, mark}, {MU_FIELD_TICKPOS, 2}}),
        Row({{MU_FIELD_TIME, 33010}, {MU_FIELD_TICKLINK, 3}}),
    };
    ASSERT_TRUE(ZNSimSetTickList("2330.TW", 28, rows.data(), 2, TRUE));
    ZNSymbolNotify rebuilt = ListRecord("2330.TW", {});
    rebuilt.m_rebuilt.m_nList = 28;
    // The key has not asked for list 28 yet, so this record is ignored; the same record brings the
    // rows once it has.
    key->OnZNSDataNotify(ZNS_SymbolTickListChange, &rebuilt);
    EXPECT_EQ(key->GetTickCurrentIndex(28), 0);

    ASSERT_TRUE(key->UpdateNotsequenceTick(28));
    key->OnZNSDataNotify(ZNS_SymbolTickListChange, &rebuilt);
    ASSERT_EQ(key->GetTickCurrentIndex(28), 2);
    EXPECT_TRUE(key->IsTickUpdated(28));
    CString text;
    EXPECT_EQ(key->GetTickFieldString(28, 0, MU_FIELD_TICKMARK, text), mark);
    EXPECT_EQ(text, "DM");
    EXPECT_EQ(key->GetTickField(28, 0, MU_FIELD_TICKPOS), 2);
    key->GetTickFieldString(28, 0, MU_FIELD_LAST, text);
    EXPECT_EQ(text, "580.00");
    key->GetTickFieldString(28, 1, MU_FIELD_TIME, text);
    // 33010 seconds is 9 * 3600 + 10 * 60 + 10.
    EXPECT_EQ(text, "09:10:10");
    EXPECT_EQ(key->GetTickField(28, 1, MU_FIELD_TICKLINK), 3);
    // The second row was built without a mark: the number is MU_NOVALUE and the text is empty, not
    // "--".
    EXPECT_EQ(key->GetTickField(28, 1, MU_FIELD_TICKMARK), MU_NOVALUE);
    key->GetTickFieldString(28, 1, MU_FIELD_TICKMARK, text);
    EXPECT_EQ(text, "");
    // The same rows again change nothing.
    key->OnZNSDataNotify(ZNS_SymbolTickListChange, &rebuilt);
    // The flag was true after the first fetch; a fetch of identical rows leaves it false.
    EXPECT_FALSE(key->IsTickUpdated(28));
    // The market's own lists cannot be scripted.
    EXPECT_FALSE(ZNSimSetTickList("2330.TW", ZN_TICKLIST_DEPTH, rows.data(), 2, TRUE));
    EXPECT_FALSE(ZNSimSetTickList("2330.TW", ZN_TICKLIST_TRADES, rows.data(), 2, TRUE));
    EXPECT_FALSE(ZNSimSetTickList("NONE.TW", 28, rows.data(), 2, TRUE));
    ZNFini();
}

// The market's statistics reach a key as numbered lists; the mainland indices'
// minutes, of the trades and of the second line, come through GetNewMinTickData.
TEST(StockKeyLists, StatisticsListsAndMinuteRecordsOfTheMarket)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto index = LiveKey("TSE.TW");
    ASSERT_TRUE(index->UpdateTick(2, 0, 0));
    ZNSymbolNotify told = ListRecord("TSE.TW", {2});
    ASSERT_NE(index->OnZNSDataNotify(ZNS_SymbolTick, &told), 0);
    // 09:00 to 09:59, every field of a record read back, none past the last.
    const int count = index->GetTickCurrentIndex(2);
    ASSERT_EQ(count, 60);
    EXPECT_EQ(index->GetTickField(2, count - 1, MU_FIELD_TIME), 9 * 3600 + 59 * 60);
    EXPECT_GT(index->GetTickField(2, count - 1, 40), index->GetTickField(2, 0, 40));
    EXPECT_NE(index->GetTickField(2, count - 1, 354), MU_NOVALUE);
    EXPECT_EQ(index->GetTickField(2, count, MU_FIELD_TIME), MU_NOVALUE);

    auto mainland = LiveKey("000001.SH");
    ASSERT_TRUE(mainland->UpdateTick(11, 0, 0));
    told = ListRecord("000001.SH", {11});
    ASSERT_NE(mainland->OnZNSDataNotify(ZNS_SymbolTick, &told), 0);
    MUMinTick* items = nullptr;
    // The mainland session opens at 09:30, so thirty minutes are there by ten. The array comes
    // back through items and is the caller's to release with operator delete.
    ASSERT_EQ(mainland->GetNewMinTickData(11, 2, items, TRUE), 30);
    EXPECT_EQ(items[0].lTime, 9 * 3600 + 30 * 60);
    EXPECT_EQ(items[29].lTime, 9 * 3600 + 59 * 60);
    EXPECT_EQ(items[29].lClose, mainland->GetTickField(11, 29, MU_FIELD_LAST));
    ::operator delete(items);
    // With 4 the bars span five minutes, so thirty minutes make 6. Bar 1 starts at 09:35 and
    // closes with row 9, the 09:39 minute.
    ASSERT_EQ(mainland->GetNewMinTickData(11, 4, items, TRUE), 6);
    EXPECT_EQ(items[1].lTime, 9 * 3600 + 35 * 60);
    EXPECT_EQ(items[1].lClose, mainland->GetTickField(11, 9, MU_FIELD_LAST));
    ::operator delete(items);
    // The trades' minutes stay the key's.
    const int minutes = mainland->GetNewMinTickData(MU_TICKLIST_TRADES, 2, items, FALSE);
    ASSERT_GT(minutes, 0);
    EXPECT_EQ(items[0].lTime, 9 * 3600 + 30 * 60);
    EXPECT_EQ(items[minutes - 1].lClose, mainland->GetField(MU_FIELD_LAST));
    // A kind that gives no bars returns 0 and sets items to null, so nothing is left to release.
    EXPECT_EQ(mainland->GetNewMinTickData(11, 8, items, TRUE), 0);
    EXPECT_EQ(items, nullptr);
    ZNFini();

    // On Saturday the lists are Friday's whole day.
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240615, 10 * 3600000LL)));
    index = LiveKey("TSE.TW");
    ASSERT_TRUE(index->UpdateTick(2, 0, 0));
    told = ListRecord("TSE.TW", {2});
    ASSERT_NE(index->OnZNSDataNotify(ZNS_SymbolTick, &told), 0);
    // The whole session from 09:00 through 13:29 is four and a half hours, or 270 minutes.
    ASSERT_EQ(index->GetTickCurrentIndex(2), 270);
    EXPECT_EQ(index->GetTickField(2, 269, MU_FIELD_TIME), 13 * 3600 + 29 * 60);
    ZNFini();
}

// A list added is kept without being asked for: nothing comes until a record
// names it; it goes like a list asked for.
TEST(StockKeyLists, AnAddedListIsFetchedOnlyWhenARecordNamesIt)
{
    ASSERT_TRUE(ZNSimConnect(7, kMorning));
    auto key = LiveKey("2330.TW");
    const std::vector<ZNListRow> rows = {Row({{MU_FIELD_TIME, 33000}}), Row({{MU_FIELD_TIME, 33010}})};
    // The server holds the rows before the key adds the list, yet the key still shows none until
    // the record arrives.
    ASSERT_TRUE(ZNSimSetTickList("2330.TW", 21, rows.data(), 2, TRUE));
    key->AddTickID(21);
    EXPECT_TRUE(key->IsTickSubscribed(21));
    EXPECT_EQ(key->GetTickCurrentIndex(21), 0) << "nothing asked";
    ZNSymbolNotify record = ListRecord("2330.TW", {21});
    key->OnZNSDataNotify(ZNS_SymbolChange, &record);
    ASSERT_EQ(key->GetTickCurrentIndex(21), 2);
    EXPECT_EQ(key->GetTickField(21, 1, MU_FIELD_TIME), 33010);
    // Removing the list drops its rows as well as the subscription.
    EXPECT_TRUE(key->RemoveTickID(21));
    EXPECT_EQ(key->GetTickCurrentIndex(21), 0);
    key->AddTickID(MU_TICKLIST_TRADES);
    EXPECT_TRUE(key->IsTickSubscribed(MU_TICKLIST_TRADES)) << "a folded list is kept too";
    ZNFini();
}
