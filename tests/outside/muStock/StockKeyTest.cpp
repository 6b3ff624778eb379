/*
 * Checks CStockKey from setup to stored user data: listing attributes, price steps, notifications,
 * derived fields, trade lists, extended attributes and values kept in files. Some tests feed
 * hand-made notification records to keys without a connection, which gives exact control over the
 * incoming values. Others connect the simulated market and load snapshots, and several compare
 * them with a second market built from the same seed and date, which yields the same bars. Setup
 * must come before a snapshot or a notification, and a connection has to be closed with ZNFini
 * before the next one is opened.
 */
#include "outside/ZNProxy/ZNDataSeries.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimDay.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A notification record of kinds 3 to 6: the values named, their mask bits set.
ZNSymbolNotify Record(LPCSTR code, std::vector<std::pair<int, int>> values)
{
    ZNSymbolNotify record;
    // Clears the mask and the list count, and leaves the zero byte that ends a code of 19
    // characters, which strncpy would not add.
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, code, 19);
    // Fields that are not named hold the no-value mark rather than 0, which would be a real value.
    for (int& value : record.m_nValues)
        value = ZN_NOVALUE;
    for (const auto& value : values) {
        // Mask and value go together; the mask tells the receiver which of the values count as
        // changes.
        record.m_dwMask |= ZNFieldBit(value.first);
        record.m_nValues[value.first] = value.second;
    }
    return record;
}

// An option the connected market lists and the future of its month.
BOOL ListedContracts(CString& option, CString& future)
{
    // Finds one listed option and derives the future from its code: characters 3 to 8 are year and
    // month, so TXO202406C and so on leads to FITX202406.TF. Needs a connection; on a failed
    // search both arguments stay as they were.
    char* records = nullptr;
    int count = 0;
    if (!ZNFindSymbol("TXO", &records, &count, nullptr, FALSE, 1))
        return FALSE;
    option = records + 2;
    // The code was copied on the line above, so the records can go.
    ZNFreeBuffer(records);
    future = "FITX" + option.Mid(3, 6) + ".TF";
    return TRUE;
}

// The caller owns the returned key. It has been set up but has no snapshot, so its prices stay
// unset until a notification or LoadSnapshot brings them.
CStockKey* MakeKey(LPCSTR code)
{
    CStockKey* key = new CStockKey;
    EXPECT_TRUE(key->Setup(code, 0, nullptr, "ZUL", 1, FALSE)) << code;
    return key;
}

} // namespace

TEST(StockKey, SetupTakesTheSymbolsAttributes)
{
    std::unique_ptr<CStockKey> key(MakeKey("2330.TW"));
    CString id;
    // The return value is the length of the text: "2330.TW" has seven characters. Mode 1 below
    // leaves off the suffix.
    EXPECT_EQ(key->GetID(id, 0), 7);
    EXPECT_EQ(id, "2330.TW");
    key->GetID(id, 1);
    EXPECT_EQ(id, "2330");
    EXPECT_EQ(key->GetSymbolType(), MU_TYPE_STOCK);
    EXPECT_EQ(key->GetExchID(), ZN_EXCH_TWSE);
    EXPECT_EQ(key->GetDecimals(), 2);
    EXPECT_EQ(key->GetLotSize(), 1000);
    // Averages in hundredths, as fields 117 to 119 hold them.
    EXPECT_EQ(key->CalcVolumeAverage(1500, 4), 37500);
    // A count of zero or a missing volume gives 0, so nothing is divided by zero and the no-value
    // mark does not enter the average. The line above is 1500 / 4 = 375.00, kept as 37500.
    EXPECT_EQ(key->CalcVolumeAverage(1500, 0), 0);
    EXPECT_EQ(key->CalcVolumeAverage(MU_NOVALUE, 4), 0);
    // ... which their texts show in two decimals.
    const struct {
        int nField;
        int nValue;
        const char* pszText;
    } averages[] = {{MU_FIELD_BIDAVERAGE, 37500, "375.00"}, {MU_FIELD_ASKAVERAGE, 278, "2.78"},
        {MU_FIELD_DEALAVERAGE, 5, "0.05"}, {MU_FIELD_BIDAVERAGE, 0, "0.00"}};
    // Small values are padded, so 5 reads "0.05", and an average of 0 is shown as "0.00" rather
    // than as missing.
    for (const auto& a : averages) {
        CString text;
        EXPECT_EQ(key->GetFieldString(a.nField, a.nValue, text, 0), a.nValue);
        EXPECT_EQ(text, a.pszText) << a.nField;
    }
    // Setup alone brings attributes of the listing, not a quote.
    EXPECT_FALSE(key->IsQuoteValid());
    EXPECT_EQ(key->GetField(MU_FIELD_LAST), MU_NOVALUE);

    std::unique_ptr<CStockKey> hk(MakeKey("0700.HK"));
    EXPECT_EQ(hk->GetSymbolType(), MU_TYPE_HKSTOCK);
    EXPECT_EQ(hk->GetExchID(), ZN_EXCH_HKEX);

    CStockKey unknown;
    // An unknown code and an empty one are both refused.
    EXPECT_FALSE(unknown.Setup("NOSUCH.TW", 0, nullptr, "ZUL", 1, FALSE));
    EXPECT_FALSE(unknown.Setup("", 0, nullptr, "ZUL", 1, FALSE));
}

TEST(StockKey, PriceStepsAndLimitsFollowTheExchangeRule)
{
    std::unique_ptr<CStockKey> key(MakeKey("2330.TW"));
    // Prices and steps are in hundredths: 999 is 9.99 with a step of 0.01, 1000 is 10.00 with a
    // step of 0.05. The pairs around a boundary show that the boundary price belongs to the upper
    // band.
    struct {
        int price;
        int step;
    } steps[] = {{999, 1}, {1000, 5}, {4995, 5}, {5000, 10}, {9990, 10}, {10000, 50}, {50000, 100}, {100000, 500}};
    for (const auto& c : steps)
        EXPECT_EQ(key->FindSpread(c.price), c.step) << c.price;

    // Ten percent either way, rounded inwards to a valid step: 2535 gives 2788.5 and 2281.5, and
    // with steps of 5 the limits become 2785 and 2285. Rounding outwards would pass the ten
    // percent.
    struct {
        int ref;
        int up;
        int down;
    } limits[] = {{10000, 11000, 9000}, {2535, 2785, 2285}, {1000, 1100, 900}};
    for (const auto& c : limits) {
        EXPECT_EQ(key->GetLimitUp(c.ref), c.up) << c.ref;
        EXPECT_EQ(key->GetLimitDown(c.ref), c.down) << c.ref;
    }
    // Across a band boundary the step changes with the price.
    EXPECT_EQ(key->StepPrice(999, 2), 1005);
    // Upwards the path is 999, 1000, 1005. Downwards it is 1005, 1000, 999: leaving the boundary
    // price downwards takes the lower band's step of 1, not 5, so the two directions undo each
    // other.
    EXPECT_EQ(key->StepPrice(1005, -2), 999);

    std::unique_ptr<CStockKey> index(MakeKey("TSE.TW"));
    // An index has no daily limits. Its prices have four decimals, so a step of 100 is 0.01
    // points.
    EXPECT_EQ(index->GetLimitUp(1000000), MU_NOVALUE);
    EXPECT_EQ(index->FindSpread(1000000), 100);
}

TEST(StockKey, NotificationsUpdateOnlyTheirSymbolsChangedFields)
{
    std::unique_ptr<CStockKey> key(MakeKey("2330.TW"));
    ZNSymbolNotify other = Record("2317.TW", {{ZNF_PRICE, 10500}});
    // A record for another code returns 0 and must leave this key without a quote.
    EXPECT_EQ(key->OnZNSDataNotify(ZNS_SymbolChange, &other), 0);
    EXPECT_FALSE(key->IsQuoteValid());

    // The day start brings the reference price, from which change, percentage and limits are
    // worked out later.
    ZNSymbolNotify start = Record("2330.TW", {{ZNF_REF, 100000}, {ZNF_OPEN, 100500}});
    EXPECT_NE(key->OnZNSDataNotify(ZNS_SymbolDayStart, &start), 0);
    // Values without their mask bit are not changes.
    ZNSymbolNotify change = Record("2330.TW", {{ZNF_PRICE, 101000}, {ZNF_BID1, 100500}, {ZNF_TIME, 93015}});
    // Overwrites the opening price without setting its bit; the open of 100500 has to survive.
    change.m_nValues[ZNF_OPEN] = 1;
    EXPECT_NE(key->OnZNSDataNotify(ZNS_SymbolChange, &change), 0);
    EXPECT_TRUE(key->IsQuoteValid());

    // The time 93015 is hours, minutes and seconds in one number and is kept as 34215 seconds. The
    // change is 101000 - 100000 = 1000, which is 1.00% and kept as 100, and the limits lie ten
    // percent around the reference. The high was never sent, so it has no value.
    struct {
        int field;
        int value;
    } expected[] = {
        {MU_FIELD_OPEN, 100500}, {MU_FIELD_LAST, 101000}, {MU_FIELD_BID1, 100500}, {MU_FIELD_BID, 100500},
        {MU_FIELD_TIME, 9 * 3600 + 30 * 60 + 15}, {MU_FIELD_CHANGE, 1000}, {MU_FIELD_CHANGEPCT, 100},
        {MU_FIELD_LIMITUP, 110000}, {MU_FIELD_LIMITDOWN, 90000}, {MU_FIELD_MULTIPLIER, 1}, {MU_FIELD_HIGH, MU_NOVALUE},
    };
    for (const auto& e : expected)
        EXPECT_EQ(key->GetField(e.field), e.value) << e.field;

    CString text;
    EXPECT_EQ(key->GetFieldString(MU_FIELD_LAST, text, 0), 101000);
    EXPECT_EQ(text, "1010.00");
    // Mode 1 appends the percent sign.
    key->GetFieldString(MU_FIELD_CHANGEPCT, text, 1);
    EXPECT_EQ(text, "1.00%");
    key->GetFieldString(MU_FIELD_HIGH, text, 0);
    EXPECT_EQ(text, "--");
    // Times read as the clock shows them.
    key->GetFieldString(MU_FIELD_TIME, text, 0);
    EXPECT_EQ(text, "09:30:15");

    // A new day drops yesterday's values.
    ZNSymbolNotify nextDay = Record("2330.TW", {{ZNF_REF, 101000}});
    // This record names just a reference price, so the open is gone afterwards.
    key->OnZNSDataNotify(ZNS_SymbolDayStart, &nextDay);
    EXPECT_EQ(key->GetField(MU_FIELD_OPEN), MU_NOVALUE);
    // The lot comes from the listing, not from the day's values, and so outlives the change of
    // day.
    EXPECT_EQ(key->GetField(MU_FIELD_UNIT), 1000);
    // 101000 plus ten percent is 111100; steps are 500 at this height, so the limit is rounded
    // down to 111000.
    EXPECT_EQ(key->GetField(MU_FIELD_LIMITUP), 111000);
}

// The board's 單位, the trade unit and a Hong Kong stock's fixed page all give
// the listing's one board lot, whatever the prices' decimals.
TEST(StockKey, EveryLotFieldGivesTheListingsLot)
{
    const struct {
        const char* pszCode;
        int nLot;
    } cases[] = {{"2330.TW", 1000}, {"0700.HK", 100}, {"0005.HK", 400}, {"TSE.TW", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCode);
        std::unique_ptr<CStockKey> key(MakeKey(c.pszCode));
        // No snapshot or notification is given here: Setup alone has to supply the lot.
        EXPECT_EQ(key->GetLotSize(), c.nLot);
        EXPECT_EQ(key->GetField(MU_FIELD_UNIT), c.nLot);
        CString text;
        EXPECT_EQ(key->GetFieldString(MU_FIELD_TRADEUNIT, text, 0), c.nLot);
    }
}

TEST(StockKey, ListCountsAboveTwentyFiveAreRefused)
{
    std::unique_ptr<CStockKey> key(MakeKey("2330.TW"));
    struct {
        int kind;
        int count;
        BOOL taken;
    } cases[] = {
        {ZNS_SymbolChange, 0, TRUE}, {ZNS_SymbolTick, 1, TRUE}, {ZNS_SymbolTick, 26, FALSE},
        {ZNS_SymbolChange, 26, FALSE}, {ZNS_SymbolChange, -1, FALSE},
        // Kind 6 has no count there: its bytes 20 to 23 are the list number.
        {ZNS_SymbolTickListChange, 26, TRUE},
    };
    int price = 100000;
    for (const auto& c : cases) {
        // The price rises by 500 from case to case, so a refused record shows up as a last price
        // that stays behind.
        ZNSymbolNotify record = Record("2330.TW", {{ZNF_PRICE, price += 500}});
        record.m_lists.m_nCount = c.count;
        // The result and the stored price are checked separately: a refused record must return 0
        // and also leave nothing in the key.
        EXPECT_EQ(key->OnZNSDataNotify(c.kind, &record) != 0, c.taken) << c.kind << " " << c.count;
        EXPECT_EQ(key->GetField(MU_FIELD_LAST) == price, c.taken) << c.kind << " " << c.count;
    }
}

TEST(StockKey, IndexPricesAreKeptInTenThousandths)
{
    std::unique_ptr<CStockKey> index(MakeKey("TSE.TW"));
    EXPECT_EQ(index->GetSymbolType(), MU_TYPE_INDEX);
    // Arrives in hundredths, 23456.78, and is multiplied by 100 to reach four decimals. An int
    // holds index levels up to about 214748 in this form.
    ZNSymbolNotify change = Record("TSE.TW", {{ZNF_PRICE, 2345678}});
    index->OnZNSDataNotify(ZNS_SymbolChange, &change);
    EXPECT_EQ(index->GetField(MU_FIELD_LAST), 234567800);
    CString text;
    EXPECT_DOUBLE_EQ(index->GetDoubleFieldString(MU_FIELD_LAST, text), 23456.78);
}

TEST(StockKey, TheStockValueIsTheDaysTradedValue)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
    CString option;
    CString future;
    ASSERT_TRUE(ListedContracts(option, future));
    // Codes, the fields sent, whether a value exists, and the value. The first case is 1010.00 *
    // 2500 * 1000 = 2525000000, more than an int can hold, which is why the result is a double. A
    // stock needs both price and volume; an index needs its volume, and 0 counts as a value there.
    // Futures and options have none.
    struct {
        CString code;
        std::vector<std::pair<int, int>> values;
        BOOL has;
        double value;
    } cases[] = {
        // Board lots of a thousand shares at the last price.
        {"2330.TW", {{ZNF_PRICE, 101000}, {ZNF_TOTALVOLUME, 2500}}, TRUE, 1010.0 * 2500 * 1000},
        {"0056.TW", {{ZNF_PRICE, 3650}, {ZNF_TOTALVOLUME, 40}}, TRUE, 36.5 * 40 * 1000},
        // Hong Kong counts shares.
        {"0700.HK", {{ZNF_PRICE, 405000}, {ZNF_TOTALVOLUME, 300}}, TRUE, 405.0 * 300},
        // An index's volume is its traded value already, in ten thousands.
        {"TSE.TW", {{ZNF_PRICE, 2345678}, {ZNF_TOTALVOLUME, 15860902}}, TRUE, 15860902},
        {"TSE.TW", {{ZNF_REF, 2345678}, {ZNF_TOTALVOLUME, 0}}, TRUE, 0},
        {"2330.TW", {{ZNF_TOTALVOLUME, 2500}}, FALSE, 0},
        {"2330.TW", {{ZNF_PRICE, 101000}}, FALSE, 0},
        {"TSE.TW", {{ZNF_PRICE, 2345678}}, FALSE, 0},
        {future, {{ZNF_PRICE, 2000000}, {ZNF_TOTALVOLUME, 80}}, FALSE, 0},
        {option, {{ZNF_PRICE, 1500}, {ZNF_TOTALVOLUME, 80}}, FALSE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A new key per case, so that no field is left over from the case before.
        std::unique_ptr<CStockKey> key(MakeKey(c.code));
        ZNSymbolNotify record = Record(c.code, c.values);
        key->OnZNSDataNotify(ZNS_SymbolChange, &record);
        // The start value of -1 shows that a refused call leaves the caller's variable alone.
        double value = -1;
        EXPECT_EQ(key->GetStockValue(value), c.has);
        EXPECT_DOUBLE_EQ(value, c.has ? c.value : -1);
    }
    ZNFini();
}

TEST(StockKey, QuoteDataRoundTripsAndRejectsShortBlocks)
{
    std::unique_ptr<CStockKey> source(MakeKey("2330.TW"));
    // No change or limit is sent; the copy has to work them out from the reference and the price.
    ZNSymbolNotify record = Record("2330.TW", {{ZNF_REF, 100000}, {ZNF_PRICE, 99000}, {ZNF_TIME, 100000}});
    source->OnZNSDataNotify(ZNS_SymbolChange, &record);

    QuoteAttr attr;
    int length = 0;
    // The length must be known before the buffer can be allocated, so this call comes before
    // GetQuoteData.
    CStockAttr::GetQuoteAttrAndLength(source.get(), &attr, &length);
    ASSERT_EQ(length, ZN_QUOTEDATA_SIZE);
    EXPECT_EQ(attr.m_nLength, ZN_QUOTEDATA_SIZE);
    BYTE* data = new BYTE[length];
    EXPECT_TRUE(source->GetQuoteData(data, length));

    std::unique_ptr<CStockKey> copy(MakeKey("2330.TW"));
    EXPECT_TRUE(copy->SetQuoteData(data, &attr, length, FALSE));
    EXPECT_EQ(copy->GetField(MU_FIELD_LAST), 99000);
    // 100000 is 10:00:00, or 36000 seconds.
    EXPECT_EQ(copy->GetField(MU_FIELD_TIME), 36000);
    EXPECT_EQ(copy->GetField(MU_FIELD_CHANGE), -1000);
    // Worked out again from the reference of 100000 less ten percent.
    EXPECT_EQ(copy->GetField(MU_FIELD_LIMITDOWN), 90000);

    // Five bytes are fewer than ZN_QUOTEDATA_SIZE, so the block is refused and the earlier price
    // stays.
    EXPECT_FALSE(copy->SetQuoteData(new BYTE[5], &attr, 5, FALSE));
    EXPECT_EQ(copy->GetField(MU_FIELD_LAST), 99000);
}

TEST(StockKey, ExtendedAttributeTextsByVersion)
{
    // Names are matched without regard to case, so "v1" finds V1. A text without any name counts
    // as V1 alone, and an empty text contains nothing.
    struct {
        LPCSTR text;
        LPCSTR version;
        BOOL found;
        LPCSTR value;
    } cases[] = {
        {"V1=12;V2=abc", "V2", TRUE, "abc"}, {"V1=12;V2=abc", "v1", TRUE, "12"}, {"V1=12", "V3", FALSE, ""},
        {"plain", "V1", TRUE, "plain"},      {"plain", "V2", FALSE, ""},         {"", "V1", FALSE, ""},
    };
    for (const auto& c : cases) {
        CString value;
        EXPECT_EQ(CStockKey::ParseExtAttr(c.text, c.version, value), c.found) << c.text << " " << c.version;
        EXPECT_EQ(value, c.value);
    }
}

TEST(StockKey, StaticKeyLooksUpWithoutAKey)
{
    CStaticKey key;
    CString text;
    // Text fields of a known code return 0 here, so success is told by the result not being
    // MU_NOVALUE.
    EXPECT_EQ(key.GetFieldString("2330.TW", 1, text, 0), 0);
    EXPECT_EQ(text, "2330.TW");
    key.GetFieldString("2330.TW", 2, text, 0);
    EXPECT_EQ(text, "台積電");
    // Field 3 is the trade date, which a key without a quote lacks.
    key.GetFieldString("2330.TW", 3, text, 0);
    EXPECT_EQ(text, "--");
    EXPECT_EQ(key.GetEMGStockFormat(48, 1.5), "%.2f");
    EXPECT_EQ(key.GetFieldString("NOSUCH.TW", 1, text, 0), MU_NOVALUE);
    // The area the web pages of a symbol are found under.
    EXPECT_EQ(key.GetFieldString("2330.TW", MU_FIELD_AREA, text, 0), 0);
    EXPECT_EQ(text, "TW");
    EXPECT_EQ(key.GetFieldString("0700.HK", MU_FIELD_AREA, text, 0), 0);
    EXPECT_EQ(text, "HK");
    EXPECT_EQ(key.GetFieldString("NOSUCH.TW", MU_FIELD_AREA, text, 0), MU_NOVALUE);
}

TEST(StockKey, ExtendedAttributesOfAFutureAnOptionAndAnETF)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
    CString option, future;
    ASSERT_TRUE(ListedContracts(option, future));

    // V1 of kind 12 is what the symbol follows: the index for a future, the future of the same
    // month for an option, and the tracked index for an ETF. A plain stock has none, and other
    // kinds are not filled for these codes.
    struct {
        CString m_strCode;
        int m_nKind;
        BOOL m_bFound;
        const char* m_pszUnderlying;
    } const cases[] = {
        {future, 12, TRUE, "TSE.TW"},
        {option, 12, TRUE, future},
        {"0050.TW", 12, TRUE, "TW50.TW"},
        {"2330.TW", 12, FALSE, ""},
        {"2330.TW", 9, FALSE, ""},
        {"0050.TW", 11, FALSE, ""},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CStockKey> key(MakeKey(c.m_strCode));
        CString text, value;
        EXPECT_EQ(key->GetExtendAttr(c.m_nKind, text) != MU_NOVALUE, c.m_bFound) << c.m_strCode << " " << c.m_nKind;
        EXPECT_EQ(key->GetExtAttrField(c.m_nKind, "V1", value), c.m_bFound) << c.m_strCode;
        EXPECT_STREQ(value, c.m_pszUnderlying) << c.m_strCode;
        int number = -1;
        // The integer read fails in both situations: when the attribute is missing, and when its
        // text is a code such as TSE.TW and not a number.
        EXPECT_FALSE(key->GetExtAttrIntField(c.m_nKind, "V1", number)) << c.m_strCode;
    }
    ZNFini();
}

namespace {

// The day's minute bars of a code as the simulated market makes them.
std::vector<CSimBar> MarketMinutes(ULONGLONG seed, LPCSTR code, LONG date)
{
    // Static, so the universe is loaded on the first call and shared by later ones.
    static CSimUniverse universe;
    if (universe.m_instruments.empty()) {
        EXPECT_TRUE(universe.LoadDefault());
    }
    // The seed and date have to match those given to ZNSimConnect; with others the bars would not
    // be the ones the key sees.
    CSimMarket market(universe, seed, date);
    const int symbol = market.Find(code);
    EXPECT_GE(symbol, 0) << code;
    // The shared pointer keeps the day alive while its minutes are copied; a day that does not
    // exist gives an empty list.
    std::shared_ptr<const CSimDay> day = market.GetDay(symbol, date);
    return day ? day->m_minutes : std::vector<CSimBar>();
}

} // namespace

// Keys read after the close: the whole day's quote and trades.
TEST(StockKey, KeysOfEachSymbolTypeCarryTheirFieldsAndLists)
{
    const LONG date = 20240614;
    // Fourteen hours into the day is past the 13:30 close, so the last trade and the totals no
    // longer move.
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(date, 14 * 3600000LL)));
    CString option, future;
    ASSERT_TRUE(ListedContracts(option, future));

    struct {
        CString m_strCode;
        int m_nType;
        // The expected decimals, whether there is an order book, whether running totals are kept,
        // and the day-trade value.
        int m_nDecimalPt;
        BOOL m_bBook;
        BOOL m_bTotals;
        int m_nDayTrade;
    } const cases[] = {
        {"2330.TW", MU_TYPE_STOCK, 2, TRUE, FALSE, 1},
        {"TSE.TW", MU_TYPE_INDEX, 4, FALSE, TRUE, MU_NOVALUE},
        {future, MU_TYPE_FUTURE, 0, TRUE, FALSE, MU_NOVALUE},
        {option, MU_TYPE_OPTION, 1, TRUE, FALSE, MU_NOVALUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_strCode.GetString());
        std::unique_ptr<CStockKey> key(MakeKey(c.m_strCode));
        ASSERT_TRUE(key->LoadSnapshot());
        EXPECT_EQ(key->GetSymbolType(), c.m_nType);
        EXPECT_EQ(key->GetDecimalPt(), c.m_nDecimalPt);
        EXPECT_EQ(key->GetField(MU_FIELD_MULTIPLIER), 1);
        EXPECT_EQ(key->GetField(MU_FIELD_QUOTERIGHT), 0);
        CString text;
        EXPECT_EQ(key->GetFieldString(MU_FIELD_DAYTRADE, text, 0), c.m_nDayTrade);
        // The date field is midnight UTC in seconds: 1718323200 for 14 June 2024, which still fits
        // an int.
        EXPECT_EQ(key->GetField(MU_FIELD_DATE), static_cast<int>(SimUtcMillis(date, 0) / 1000));
        key->GetFieldString(MU_FIELD_DATE, text, 0);
        EXPECT_EQ(text, "2024/06/14");

        // This is the number of trades, so the newest has index ticks - 1. At least two are
        // needed, because the previous price is compared as well.
        const int ticks = key->GetTickCurrentIndex(MU_TICKLIST_TRADES);
        ASSERT_GT(ticks, 1);
        const int last = ticks - 1;
        // The quote and the trade list are two views of one day; the newest trade must agree with
        // the quote in price, time and total volume.
        EXPECT_EQ(key->GetField(MU_FIELD_LAST), key->GetTickField(MU_TICKLIST_TRADES, last, MU_FIELD_LAST));
        EXPECT_EQ(key->GetField(MU_FIELD_TIME), key->GetTickField(MU_TICKLIST_TRADES, last, MU_FIELD_TIME));
        EXPECT_EQ(key->GetField(MU_FIELD_PREVLAST), key->GetTickField(MU_TICKLIST_TRADES, last - 1, MU_FIELD_LAST));
        EXPECT_EQ(key->GetField(MU_FIELD_TOTALVOL), key->GetTickField(MU_TICKLIST_TRADES, last, MU_FIELD_TOTALVOL));
        EXPECT_EQ(key->GetField(MU_FIELD_CHANGE), key->GetField(MU_FIELD_LAST) - key->GetField(MU_FIELD_REF));
        for (int field : {MU_FIELD_OPEN, MU_FIELD_HIGH, MU_FIELD_LOW, MU_FIELD_TICKVOL})
            EXPECT_NE(key->GetField(field), MU_NOVALUE) << field;
        const int side = key->GetField(MU_FIELD_SIDE);
        // The side is held as a character code, not as the number 1 or 2.
        EXPECT_TRUE(side == '1' || side == '2') << side;
        const int sides = key->GetField(MU_FIELD_BIDSIDEVOL) + key->GetField(MU_FIELD_ASKSIDEVOL);
        EXPECT_GT(sides, 0);
        // Not larger than the total, rather than equal to it, because some volume may count for
        // neither side.
        EXPECT_LE(sides, key->GetField(MU_FIELD_TOTALVOL));
        // A symbol of the market without a scenario, off its limits, has no trading state or flag.
        EXPECT_EQ(key->GetField(MU_FIELD_STATE), MU_NOVALUE);
        EXPECT_EQ(key->GetField(MU_FIELD_FLAG), MU_NOVALUE);

        EXPECT_EQ(key->GetField(MU_FIELD_BID), key->GetField(MU_FIELD_BID1));
        EXPECT_EQ(key->GetField(MU_FIELD_ASK), key->GetField(MU_FIELD_ASK1));

        // List 50 is the market's minute bars.
        const std::vector<CSimBar> minutes = MarketMinutes(7, c.m_strCode, date);
        ASSERT_EQ(key->GetTickCurrentIndex(MU_TICKLIST_MINUTES), static_cast<int>(minutes.size()));
        // Scales the market's prices to the key's decimals; for the index it turns 2345678 into
        // 234567800.
        const int factor = key->GetPriceFactor();
        for (size_t i = 0; i < minutes.size(); i++) {
            const int n = static_cast<int>(i);
            // The bar's time is in minutes of the day and the field's in seconds: 540 becomes
            // 32400, which is 09:00. The fatal checks stop at the first wrong minute and do not
            // report hundreds.
            ASSERT_EQ(key->GetTickField(MU_TICKLIST_MINUTES, n, MU_FIELD_TIME), minutes[i].m_nTime * 60) << i;
            ASSERT_EQ(key->GetTickField(MU_TICKLIST_MINUTES, n, MU_FIELD_OPEN), minutes[i].m_nOpen * factor) << i;
            ASSERT_EQ(key->GetTickField(MU_TICKLIST_MINUTES, n, MU_FIELD_HIGH), minutes[i].m_nHigh * factor) << i;
            ASSERT_EQ(key->GetTickField(MU_TICKLIST_MINUTES, n, MU_FIELD_LOW), minutes[i].m_nLow * factor) << i;
            ASSERT_EQ(key->GetTickField(MU_TICKLIST_MINUTES, n, MU_FIELD_LAST), minutes[i].m_nClose * factor) << i;
            ASSERT_EQ(key->GetTickField(MU_TICKLIST_MINUTES, n, MU_FIELD_TICKVOL), minutes[i].m_nVolume) << i;
        }

        // List 5: the running totals a minute, for index-like types only.
        const int totals = key->GetTickCurrentIndex(MU_TICKLIST_TOTALS);
        EXPECT_EQ(totals, c.m_bTotals ? static_cast<int>(minutes.size()) : 0);
        // Holds the totals of the minute before; starting at zero also makes the first minute's
        // values non-negative.
        int previous[3] = {0, 0, 0};
        for (int i = 0; i < totals; i++) {
            const int now[3] = {key->GetTickField(MU_TICKLIST_TOTALS, i, MU_FIELD_TOTALVOL),
                key->GetTickField(MU_TICKLIST_TOTALS, i, MU_FIELD_BIDSIDEVOL),
                key->GetTickField(MU_TICKLIST_TOTALS, i, MU_FIELD_ASKSIDEVOL)};
            for (int k = 0; k < 3; k++)
                ASSERT_GE(now[k], previous[k]) << i << " " << k;
            // Index 0 is the total volume, 1 and 2 the two sides, which together cannot exceed it.
            ASSERT_LE(now[1] + now[2], now[0]) << i;
            // Carries this minute's totals into the next round, and after the loop leaves the last
            // ones for the comparison with the quote.
            std::copy(now, now + 3, previous);
        }
        if (totals > 0) {
            EXPECT_EQ(previous[0], key->GetField(MU_FIELD_TOTALVOL));
            EXPECT_EQ(previous[1], key->GetField(MU_FIELD_BIDSIDEVOL));
            EXPECT_EQ(previous[2], key->GetField(MU_FIELD_ASKSIDEVOL));
        }
        // Broker queues and the second market mode stay empty.
        for (int list : {9, 36, 37, 44, 45})
            EXPECT_EQ(key->GetTickCurrentIndex(list), 0) << list;
    }
    ZNFini();

    // In the session: five levels a side where the symbol has a book, the best of them as fields 49 and 50.
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(date, 10 * 3600000LL)));
    // Moves the market on by 60000 milliseconds, one minute, before the snapshots are read.
    ZNSimAdvance(60000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_strCode.GetString());
        std::unique_ptr<CStockKey> key(MakeKey(c.m_strCode));
        ASSERT_TRUE(key->LoadSnapshot());
        // The field numbers of the levels follow one another, so first + level reaches each of
        // them. Without a book none of the levels has a value.
        for (int level = 0; level < MU_BOOK_LEVELS; level++) {
            for (int first : {MU_FIELD_BID1, MU_FIELD_BIDVOL1, MU_FIELD_ASK1, MU_FIELD_ASKVOL1})
                EXPECT_EQ(key->GetField(first + level) != MU_NOVALUE, c.m_bBook) << first + level;
        }
        EXPECT_EQ(key->GetField(MU_FIELD_BID), key->GetField(MU_FIELD_BID1));
        EXPECT_EQ(key->GetField(MU_FIELD_ASK), key->GetField(MU_FIELD_ASK1));
        // A contract keeps a key of what it follows, read afresh on request.
        CString spot;
        // GetSpotID returns the length of the code, which is 0 for a symbol that follows nothing.
        const BOOL hasSpot = key->GetSpotID(spot, 0) > 0;
        // Attaching and refreshing succeed exactly for symbols that have a spot, and fail for the
        // others.
        EXPECT_EQ(key->SetUpInnerValueStockKey(1, "sim:"), hasSpot);
        EXPECT_EQ(key->UpdateOtherQuote(), hasSpot);
        if (hasSpot) {
            CString related;
            key->GetRelatedStockKey()->GetID(related, 0);
            EXPECT_EQ(related, spot);
            EXPECT_NE(key->GetRelatedStockKey()->GetField(MU_FIELD_LAST), MU_NOVALUE);
        }
        if (c.m_bBook) {
            // Bids fall and asks rise away from the middle, and the best bid stays below the best
            // ask.
            EXPECT_LT(key->GetField(MU_FIELD_BID1 + 1), key->GetField(MU_FIELD_BID1));
            EXPECT_LT(key->GetField(MU_FIELD_BID1), key->GetField(MU_FIELD_ASK1));
            EXPECT_LT(key->GetField(MU_FIELD_ASK1), key->GetField(MU_FIELD_ASK1 + 1));
        }
    }
    ZNFini();
}

// The board's 未平倉 and 昨量: a contract's open interest as the market's
// series has it, today's once the contract trades, and every key's volume of
// the trading day before its quote's, counted as its own day's volume is.
TEST(StockKey, AContractCarriesItsOpenInterestAndEveryKeyTheVolumeOfTheDayBefore)
{
    const LONG date = 20240614;
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(date, 10 * 3600000LL)));
    ZNSimAdvance(60000);
    CString option, future;
    ASSERT_TRUE(ListedContracts(option, future));
    CSimUniverse universe;
    ASSERT_TRUE(universe.LoadDefault());
    // A market of its own with the connection's seed and date, used as the source of the expected
    // volumes.
    CSimMarket market(universe, 7, date);
    const struct {
        CString m_strCode;
        BOOL m_bContract;
    } cases[] = {{future, TRUE}, {option, TRUE}, {"2330.TW", FALSE}, {"TSE.TW", FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_strCode.GetString());
        std::unique_ptr<CStockKey> key(MakeKey(c.m_strCode));
        ASSERT_TRUE(key->LoadSnapshot());
        CSimBar before;
        // The trading day before, not the calendar day before, so weekends are skipped.
        ASSERT_TRUE(market.GetDailyBar(market.Find(c.m_strCode), SimPrevTradingDay(date), before));
        EXPECT_EQ(key->GetField(217), static_cast<int>(before.m_nVolume));
        CString text;
        key->GetFieldString(217, text, 0);
        EXPECT_NE(text, "--");
        CSimSeriesRecord interest;
        // The series exists for the future and the option only; for the stock and the index the
        // call has to fail.
        EXPECT_EQ(ZNGetDataSeriesNow(c.m_strCode, 22, nullptr, interest) != FALSE, c.m_bContract);
        if (c.m_bContract) {
            EXPECT_GT(key->GetField(37), 0);
            // The series stores doubles, while the field is an int; rounding avoids losing one to
            // a value such as 99.9999.
            EXPECT_EQ(key->GetField(37), static_cast<int>(std::lround(interest.m_dValue[0])));
        } else {
            EXPECT_EQ(key->GetField(37), MU_NOVALUE);
        }
    }
    ZNFini();

    // After the close a key's own day volume is its day's whole volume, in
    // the units of the day before's.
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(date, 14 * 3600000LL)));
    // A fresh key is needed, since the earlier ones took their snapshots in the morning.
    std::unique_ptr<CStockKey> key(MakeKey("2330.TW"));
    ASSERT_TRUE(key->LoadSnapshot());
    CSimBar today;
    ASSERT_TRUE(market.GetDailyBar(market.Find("2330.TW"), date, today));
    EXPECT_EQ(key->GetField(MU_FIELD_TOTALVOL), static_cast<int>(today.m_nVolume));
    ZNFini();
}

// The market's scenarios reach the quote marks' fields: the state character
// (5) by the server's clock until the first trade past its end and the trend
// strings (126, 168) of the last twelve trades. A share held at its limit
// trades for real: its flag (12, the trial match's) stays unset.
TEST(StockKey, ScenarioStatesFlagsAndTrends)
{
    const LONG date = 20240614;
    // Half past eight, before the 09:00 opening, when the states of these scenarios are in force.
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(date, 8 * 3600000LL + 30 * 60000LL)));
    // States are character codes; a stock without a scenario has no value.
    const struct {
        const char* code;
        int state;
    } states[] = {{"2377.TW", '7'}, {"2376.TW", '2'}, {"2301.TW", '1'}, {"2330.TW", MU_NOVALUE}};
    for (const auto& c : states) {
        std::unique_ptr<CStockKey> key(MakeKey(c.code));
        // No snapshot is loaded, so the state is present right after Setup. Field 872 has to give
        // the same one.
        EXPECT_EQ(key->GetField(MU_FIELD_STATE), c.state) << c.code;
        EXPECT_EQ(key->GetField(872), c.state) << c.code;
    }
    std::unique_ptr<CStockKey> preOpen(MakeKey("2377.TW"));
    // A bid at 08:59:00 without a trade price: the state must stay.
    ZNSymbolNotify book = Record("2377.TW", {{ZNF_BID1, 17000}, {ZNF_TIME, 85900}});
    preOpen->OnZNSDataNotify(ZNS_SymbolChange, &book);
    EXPECT_EQ(preOpen->GetField(MU_FIELD_STATE), '7');
    // A trade at 09:00:05, past the end of the state, clears it.
    ZNSymbolNotify trade = Record("2377.TW", {{ZNF_PRICE, 17050}, {ZNF_TIME, 90005}});
    preOpen->OnZNSDataNotify(ZNS_SymbolChange, &trade);
    EXPECT_EQ(preOpen->GetField(MU_FIELD_STATE), MU_NOVALUE);
    CString text;
    // This key has seen a single trade and no trade list, so there is no trend to show.
    EXPECT_EQ(preOpen->GetFieldString(126, text, 0), MU_NOVALUE);
    EXPECT_EQ(text, "--");
    ZNFini();

    // Until the closing minute a held share's trades stand at its limit.
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(date, 13 * 3600000LL)));
    // One stock held at its upper limit and one at its lower.
    const struct {
        const char* code;
        int limitField;
    } held[] = {{"1102.TW", MU_FIELD_LIMITUP}, {"9910.TW", MU_FIELD_LIMITDOWN}};
    for (const auto& c : held) {
        SCOPED_TRACE(c.code);
        std::unique_ptr<CStockKey> key(MakeKey(c.code));
        ASSERT_TRUE(key->LoadSnapshot());
        EXPECT_EQ(key->GetField(MU_FIELD_LAST), key->GetField(c.limitField));
        EXPECT_EQ(key->GetField(MU_FIELD_FLAG), MU_NOVALUE);
        key->GetFieldString(126, text, 0);
        // Twelve trades at one price, so not one of them moves up or down.
        EXPECT_EQ(text, "EEEEEEEEEEEE");
    }

    std::unique_ptr<CStockKey> key(MakeKey("2330.TW"));
    ASSERT_TRUE(key->LoadSnapshot());
    const int ticks = key->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    // Twelve trades are rebuilt and the oldest is compared with the one before it, so index ticks
    // - 13 must exist.
    ASSERT_GT(ticks, 13);
    CString prices, sides;
    for (int i = ticks - 12; i < ticks; ++i) {
        const int price = key->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_LAST);
        const int before = key->GetTickField(MU_TICKLIST_TRADES, i - 1, MU_FIELD_LAST);
        // Compared with the trade just before: U for higher, D for lower, E for the same price.
        prices += price > before ? 'U' : price < before ? 'D' : 'E';
        const int side = key->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_SIDE);
        // The second string follows the side of the trade rather than its price: '2' gives U and
        // '1' gives D.
        sides += side == '2' ? 'U' : side == '1' ? 'D' : 'E';
    }
    // The result is the length of the string, one character per trade.
    EXPECT_EQ(key->GetFieldString(126, text, 0), 12);
    EXPECT_EQ(text, prices);
    key->GetFieldString(168, text, 0);
    EXPECT_EQ(text, sides);
    ZNFini();
}

TEST(StockKey, StoresSurviveARestart)
{
    zultest::CTempFolder folder;
    // The data folder belongs to the class, not to a key, so it is set before the first key stores
    // anything.
    CStockKey::SetDataFolder((folder.Path() + "/Data").c_str());
    {
        // The inner block destroys this key before the files are read again.
        std::unique_ptr<CStockKey> key(MakeKey("2330.TW"));
        // A name outside ASCII checks that the file keeps the encoding intact.
        ASSERT_TRUE(key->fnStockDataSetInt("基準", 3));
        ASSERT_TRUE(key->fnStockDataSetInt("Gone", 1));
        ASSERT_TRUE(key->fnStockDataRemoveInt("Gone"));
        // A second removal finds nothing and says so.
        EXPECT_FALSE(key->fnStockDataRemoveInt("Gone"));
        // The name "Lists" is used for texts and for integers alike; the two are separate lists
        // and keep their own order.
        ASSERT_TRUE(key->fnStockDataArrayAddString("Lists", "2317.TW"));
        ASSERT_TRUE(key->fnStockDataArrayAddString("Lists", "0050.TW"));
        ASSERT_TRUE(key->fnStockDataArrayAddInt("Lists", 1));
        ASSERT_TRUE(key->fnStockDataArrayAddInt("Lists", 0));
        ASSERT_TRUE(key->fnStockDataArrayAddInt("Gone", 5));
        ASSERT_TRUE(key->fnStockDataRemoveIntArray("Gone"));
        ASSERT_TRUE(key->fnSymbolTypeSetInt("Ind", 7));
        // Values of the stock and of its symbol type go to separate files, so both have to be
        // written.
        ASSERT_TRUE(key->fnUpdateStockFile());
        ASSERT_TRUE(key->fnUpdateSymbolFile());
    }
    // What another process reads: the files alone.
    CStockKey::SetDataFolder((folder.Path() + "/Data").c_str());
    // The same stock, another stock of the same type, and an index: together they show how far a
    // stored value reaches.
    std::unique_ptr<CStockKey> same(MakeKey("2330.TW"));
    std::unique_ptr<CStockKey> other(MakeKey("2317.TW"));
    std::unique_ptr<CStockKey> index(MakeKey("TSE.TW"));
    int value = 0;
    EXPECT_TRUE(same->fnStockDataGetInt("基準", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(same->fnStockDataGetInt("Gone", value));
    // A value stored for one stock is not visible from another.
    EXPECT_FALSE(other->fnStockDataGetInt("基準", value));
    EXPECT_EQ(same->fnStockDataGetSizeOfStringArray("Lists"), 2);
    CString text;
    EXPECT_TRUE(same->fnStockDataGetStringFromArray("Lists", 1, text));
    EXPECT_EQ(text, "0050.TW");
    EXPECT_EQ(other->fnStockDataGetSizeOfStringArray("Lists"), 0);
    EXPECT_TRUE(same->fnStockDataGetIntFromArray("Lists", 0, value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(same->fnStockDataGetIntFromArray("Lists", 1, value));
    // A stored 0 has to come back as a found value, different from the refused read past the end
    // below.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(same->fnStockDataGetIntFromArray("Lists", 2, value));
    EXPECT_FALSE(same->fnStockDataGetIntFromArray("Gone", 0, value));
    // The symbol type's store is shared by every stock, not by the index.
    EXPECT_TRUE(other->fnSymbolTypeGetInt("Ind", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(index->fnSymbolTypeGetInt("Ind", value));
    const std::string xml = zultest::ReadAll(folder.Path() + "/Data/StockData.xml");
    // Searching backwards from position 0 can match only at the very start, so the XML declaration
    // must come first.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << xml;
    // Takes the class-wide folder off the temporary path before that folder goes out of scope.
    CStockKey::SetDataFolder(nullptr);
}

// A money-market deal's volume counts units of its face value, which field
// 128 carries: the deal lists read their amounts in millions from the two.
// Other keys' values are not multiplied.
TEST(StockKey, AMoneyMarketDealCarriesItsFaceValue)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
    for (const char* pszCode : {"SIRQ.TW", "rit01.TW", "ri06.TW"}) {
        SCOPED_TRACE(pszCode);
        std::unique_ptr<CStockKey> key(MakeKey(pszCode));
        ASSERT_TRUE(key->LoadSnapshot());
        const int n = key->GetTickCurrentIndex(MU_TICKLIST_TRADES);
        // Keeps the loop below from passing without having checked a deal.
        ASSERT_GT(n, 0);
        for (int i = 0; i < n; ++i) {
            // The cast makes the product a double; volume times face value can go beyond an int.
            // With a face value of 1000000, a volume of 50 reads as 50 million.
            const double dMillions = static_cast<double>(key->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_TICKVOL))
                * key->GetField(MU_FIELD_MULTIPLIER) / 1e6;
            EXPECT_GE(dMillions, 1.0) << i;
            EXPECT_LE(dMillions, 1e5) << i;
        }
    }
    for (const char* pszCode : {"2330.TW", "TSE.TW"}) {
        std::unique_ptr<CStockKey> key(MakeKey(pszCode));
        ASSERT_TRUE(key->LoadSnapshot());
        // A multiplier of 1 leaves the volumes of stocks and indices as they are.
        EXPECT_EQ(key->GetField(MU_FIELD_MULTIPLIER), 1) << pszCode;
    }
    ZNFini();
}
