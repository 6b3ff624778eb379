/*
 * Feeds tick tables to the statistics series and checks the values it computes per tick and per
 * minute. CStatKey stands in for a real key: it answers the series' questions about lists, rows
 * and quote fields from maps that a test fills. Load reads those through the key and builds the
 * entries, which Entry and Minute fetch for comparison. Several tests load the same series twice,
 * changing the tables in between, to see what it keeps and what it reads again. Each line or bar
 * kind is known by its number, with the expected figures worked out from the fields beside it.
 */
#include "panes/tick/TickStatSeries.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "outside/muUtil/ExchAuthUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

const double kNo = CTickStatSeries::kNoValue;
// Seconds since midnight, 32400 for 09:00, the start of the session.
const int T0 = 9 * 3600;

// A key of 2330.TW's sessions (09:00 to 13:30) whose tick lists and quote
// fields are tables; a field a row lacks is missing.
class CStatKey : public CStockKey {
public:
    explicit CStatKey(int nType)
    {
        BaseAttr attr = {};
        std::strcpy(attr.m_info.m_szCode, "2330.TW");
        attr.m_nSymbolType = nType;
        attr.m_nDecimals = 2;
        SetAttr(attr);
    }
    // The number of rows, which is one more than the last valid index; an unknown list counts as
    // empty.
    int GetTickCurrentIndex(int nList) const override
    {
        const auto it = m_lists.find(nList);
        return it != m_lists.end() ? static_cast<int>(it->second.size()) : 0;
    }
    // An unknown list, an index out of range and a field the row lacks all give MU_NOVALUE, so a
    // test leaves a field out to make it missing.
    int GetTickField(int nList, int nIndex, int nFieldID) const override
    {
        const auto it = m_lists.find(nList);
        if (it == m_lists.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.size()))
            return MU_NOVALUE;
        const auto& row = it->second[static_cast<size_t>(nIndex)];
        const auto f = row.find(nFieldID);
        return f != row.end() ? f->second : MU_NOVALUE;
    }
    int GetField(int nFieldID) const override
    {
        const auto it = m_fields.find(nFieldID);
        return it != m_fields.end() ? it->second : MU_NOVALUE;
    }
    void Add(int nList, std::map<int, int> row) { m_lists[nList].push_back(std::move(row)); }

    std::map<int, std::vector<std::map<int, int>>> m_lists;
    std::map<int, int> m_fields;
};

// Gives an entry of zeros when there is no data or i is past the end. A test that expects 0
// therefore checks the count first.
TickStatData Entry(CTickStatSeries& s, int i)
{
    TickStatData* p = NULL;
    return s.GetTickData(&p) != NULL && i < s.GetTickDataCount() ? p[i] : TickStatData {};
}

// g counts minutes from the start of the session, so 0 is 09:00 and 1 is 09:01.
TickStatData Minute(CTickStatSeries& s, int g)
{
    TickStatData* p = NULL;
    return s.GetMinuteData(&p) != NULL ? p[g] : TickStatData {};
}

// The share of a in the sum, in percent: 30 and 10 give 75.
double Ratio(double a, double b)
{
    return a / (a + b) * 100;
}

TEST(TickStatSeriesTest, KeyHasTheDaySession)
{
    CStatKey key(1);
    // Start and end packed in one number, 900 * 10000 + 1330.
    ASSERT_EQ(key.GetTradeTime(0), 9001330);
}

// Each line kind over a small fixture: the kind, the symbol type, the ticks,
// then the element and tick expected, computed from the fields here.
TEST(TickStatSeriesTest, LineKindsReadTheirFields)
{
    // Kinds differ in how they treat a zero or a gap. Inputs of 0 and 50 give no value for kind 39
    // but 0 for kind 14. Kind 3 divides by a count, 80 / 4 = 20, and leaves 0 where the count is
    // 0. Kind 13 on type 2 takes lists 36 and 37 off list 33, 100 - 10 - 20 = 70, and has no value
    // once one of the three lacks the field.
    struct Case {
        const char* pszWhat;
        int nKind;
        int nType;
        std::map<int, std::vector<std::map<int, int>>> lists;
        int nTick;
        int nElement;
        // Kind 17 on type 2 nets amounts and counts first: 600 / 10 = 60, times 100 and over 100,
        // is 60, and field 117 is not used. On type 1 field 117 gives 77.77 directly.
        double dExpected;
    } cases[] = {
        {"2 both inputs 0", 2, 1, {{55, {{{47, T0}, {14, 0}, {15, 0}, {722, 1}, {723, 1}}}}}, 0, 2, kNo},
        {"2 30 of 100", 2, 1, {{55, {{{47, T0}, {14, 70}, {15, 30}, {722, 1}, {723, 1}}}}}, 0, 2, 30},
        {"3 count 0 keeps S0", 3, 1, {{55, {{{47, T0}, {14, 80}, {15, 30}, {722, 4}, {723, 0}}}}}, 0, 0, 0},
        {"3 average of the second", 3, 1, {{55, {{{47, T0}, {14, 80}, {15, 30}, {722, 4}, {723, 0}}}}}, 0, 1, 20},
        {"39 a zero input", 39, 1, {{2, {{{47, T0}, {40, 0}, {42, 50}, {97, 9}}}}}, 0, 2, kNo},
        {"14 a zero first", 14, 1, {{2, {{{47, T0}, {40, 0}, {42, 50}, {97, 9}}}}}, 0, 2, 0},
        {"14 a zero second", 14, 1, {{2, {{{47, T0}, {40, 50}, {42, 0}, {97, 9}}}}}, 0, 2, 100},
        {"71 missing 74", 71, 1, {{20, {{{47, T0}, {72, 5}}}}}, 0, 2, kNo},
        {"71 missing 72", 71, 1, {{20, {{{47, T0}, {74, 5}}}}}, 0, 2, kNo},
        {"71 difference", 71, 1, {{20, {{{47, T0}, {72, 9}, {74, 5}}}}}, 0, 2, 9 - 5},
        {"13 type 2 net", 13, 2,
            {{33, {{{47, T0}, {40, 100}, {42, 80}, {97, 50}}}}, {36, {{{40, 10}, {42, 5}, {97, 5}}}},
                {37, {{{40, 20}, {97, 5}}}}},
            0, 0, 100 - 10 - 20},
        {"13 type 2 a missing input", 13, 2,
            {{33, {{{47, T0}, {40, 100}, {42, 80}, {97, 50}}}}, {36, {{{40, 10}, {42, 5}, {97, 5}}}},
                {37, {{{40, 20}, {97, 5}}}}},
            0, 1, kNo},
        {"17 type 2 through the average", 17, 2,
            {{33, {{{47, T0}, {40, 900}, {41, 12}, {42, 0}, {43, 0}, {97, 50}, {98, 5}, {117, 7777}}}},
                {36, {{{40, 100}, {41, 1}, {42, 0}, {43, 0}, {97, 0}, {98, 0}}}},
                {37, {{{40, 200}, {41, 1}, {42, 0}, {43, 0}, {97, 0}, {98, 0}}}}},
            0, 0, 100.0 * (900 - 100 - 200) / (12 - 1 - 1) / 100},
        {"17 type 1 fields 117 in hundredths", 17, 1, {{2, {{{47, T0}, {117, 7777}}}}}, 0, 0, 77.77},
        {"64 on the key's decimals", 64, 2, {}, 0, 2, 12345 / 10000.0},
        {"44 before any inner value", 44, 1, {}, 1, 2, 5000},
    };
    for (const Case& c : cases) {
        CStatKey key(c.nType);
        key.m_lists = c.lists;
        // The last two cases have no lists of their own: kind 44 falls back on this reference, and
        // kind 64 reads the 12345 added to list 38 below.
        key.m_fields[MU_FIELD_REF] = 5000;
        key.m_fields[MU_FIELD_TIME] = T0 + 30;
        key.Add(38, {{47, T0}, {357, 12345}});
        CTickStatSeries series(c.nKind, 3, FALSE, TRUE);
        ASSERT_TRUE(series.Load(&key, c.nKind)) << c.pszWhat;
        EXPECT_DOUBLE_EQ(Entry(series, c.nTick).dValue[c.nElement], c.dExpected) << c.pszWhat;
    }
}

TEST(TickStatSeriesTest, PairedShareWantsSymbolType2)
{
    CStatKey key(1);
    key.Add(8, {{47, T0}, {72, 30}});
    key.Add(8, {{47, T0 + 1}, {72, 40}});
    key.Add(2, {{40, 100}, {97, 40}});
    CTickStatSeries series(21, 1, TRUE, TRUE);
    ASSERT_TRUE(series.Load(&key, 21));
    ASSERT_EQ(series.GetTickDataCount(), 2);
    // On type 1 the load succeeds and both entries exist, but they stay zero.
    EXPECT_EQ(Entry(series, 0).nTime, 0);
    EXPECT_EQ(Entry(series, 1).dValue[2], 0);

    CStatKey type2(2);
    // The same tables again, so only the symbol type differs.
    type2.m_lists = key.m_lists;
    CTickStatSeries share(21, 1, TRUE, TRUE);
    ASSERT_TRUE(share.Load(&type2, 21));
    // List 8 over the net of list 2: 30 / 60 is 50 percent. List 2 has no second row, so the
    // second tick has no value.
    EXPECT_DOUBLE_EQ(Entry(share, 0).dValue[2], 30.0 / (100 - 40) * 100);
    EXPECT_EQ(Entry(share, 1).dValue[2], kNo);
}

TEST(TickStatSeriesTest, AlignedKindWaitsForItsPartner)
{
    CStatKey key(1);
    key.Add(55, {{47, T0}, {42, 70}, {40, 50}});
    key.Add(51, {{47, T0 - 60}, {517, 1}});
    CTickStatSeries series(67, 0, FALSE, TRUE);
    // The partner list ends a minute before the tick, so nothing is processed. The count has to
    // stay 0, or the next load would pass over this tick.
    EXPECT_FALSE(series.Load(&key, 67));
    EXPECT_EQ(series.GetTickDataCount(), 0);
    EXPECT_EQ(series.GetProcessedCount(), 0);

    key.Add(51, {{47, T0}, {517, 20}});
    ASSERT_TRUE(series.Load(&key, 67));
    // With the partner's 20 at the same time the waiting tick is worked out after all: 70 - 20 =
    // 50 and 50 - 20 = 30.
    EXPECT_DOUBLE_EQ(Entry(series, 0).dValue[0], 70 - 20);
    EXPECT_DOUBLE_EQ(Entry(series, 0).dValue[2], 50 - 20);
}

TEST(TickStatSeriesTest, InnerValueStartsFlatAtThePreviousClose)
{
    CStatKey key(1);
    key.m_fields[MU_FIELD_REF] = 5000;
    key.m_fields[MU_FIELD_TIME] = T0 + 30;
    CTickStatSeries series(44, 1, FALSE, TRUE);
    ASSERT_TRUE(series.Load(&key, 44));
    // Without an inner value there are two points, one at the session's start and one at the
    // quote's time, which make a flat line.
    ASSERT_EQ(series.GetTickDataCount(), 2);
    EXPECT_EQ(Entry(series, 0).nTime, T0);
    EXPECT_EQ(Entry(series, 1).nTime, T0 + 30);

    key.Add(MU_TICKLIST_INNERVALUE, {{47, T0 + 90}, {48, 5100}});
    ASSERT_TRUE(series.Load(&key, 44));
    ASSERT_EQ(series.GetTickDataCount(), 3);
    // The flat line's second point moves from the quote's time to that of the first real tick, and
    // the tick itself follows as a third entry.
    EXPECT_EQ(Entry(series, 1).nTime, T0 + 90);
    EXPECT_EQ(Entry(series, 2).dValue[2], 5100);
}

TEST(TickStatSeriesTest, AnUpdateWithoutANewTickReadsTheLastAgain)
{
    CStatKey key(1);
    key.Add(8, {{47, T0}, {72, 30}, {74, 70}});
    key.Add(8, {{47, T0 + 65}, {72, 10}, {74, 10}});
    CTickStatSeries series(6, 1, TRUE, FALSE);
    ASSERT_TRUE(series.Load(&key, 6));
    EXPECT_DOUBLE_EQ(Minute(series, 1).dValue[2], 50);
    // The tick is at 65 seconds, but the minute carries its own start, 60.
    EXPECT_EQ(Minute(series, 1).nTime, T0 + 60);
    // Changes the last row in place and adds none, so the number of ticks is the same for the next
    // load.
    key.m_lists[8][1][72] = 30;
    ASSERT_TRUE(series.Load(&key, 6));
    EXPECT_DOUBLE_EQ(Entry(series, 1).dValue[2], Ratio(30, 10));
    // The minute follows its last tick from 50 to 75 percent, while the finished minute before it
    // keeps 30 and no third one appears.
    EXPECT_DOUBLE_EQ(Minute(series, 1).dValue[2], Ratio(30, 10));
    EXPECT_DOUBLE_EQ(Minute(series, 0).dValue[2], 30);
    EXPECT_EQ(series.GetMinuteCount(), 2);
}

TEST(TickStatSeriesTest, RangeScansTheSeriesOrIsFixedForPercent)
{
    CStatKey key(1);
    key.Add(8, {{47, T0}, {72, 30}, {74, 70}});
    key.Add(8, {{47, T0 + 65}, {72, 10}, {74, 90}});
    CTickStatSeries two(5, 2, FALSE, FALSE);
    ASSERT_TRUE(two.Load(&key, 5));
    BOOL bChanged = FALSE;
    ASSERT_TRUE(two.GetRange(0, 1, &bChanged));
    double dMax = 0, dMin = 0;
    two.GetValueRange(&dMax, &dMin);
    EXPECT_TRUE(bChanged);
    // The two lines hold 30 and 70 in the first minute and 10 and 90 in the second.
    EXPECT_EQ(dMax, 90);
    EXPECT_EQ(dMin, 10);
    // Minutes only widen.
    ASSERT_TRUE(two.GetRange(0, 0, &bChanged));
    // The first minute alone spans 30 to 70, yet the wider range found before is kept.
    EXPECT_FALSE(bChanged);
    two.GetValueRange(&dMax, &dMin);
    EXPECT_EQ(dMin, 10);
    // Minute 2 is past the two minutes loaded, so there is no range to give.
    EXPECT_FALSE(two.GetRange(0, 2, &bChanged));

    CTickStatSeries percent(6, 1, TRUE, TRUE);
    ASSERT_TRUE(percent.Load(&key, 6));
    ASSERT_TRUE(percent.GetRange(1, 1, &bChanged));
    percent.GetValueRange(&dMax, &dMin);
    // The values are 30 and 10 percent, but the range is the full scale whatever they are.
    EXPECT_EQ(dMax, 100);
    EXPECT_EQ(dMin, 0);
}

// The bar kinds as a table of ticks: (minute offset in seconds, fields of
// list 55), then per minute the sell, buy and difference expected.
TEST(TickStatSeriesTest, BarKindsWriteTheirMinutes)
{
    struct Bar {
        // Fields of kind 76 are running totals, so a bar is the rise since the last minute that
        // had ticks. Minute 0 ends at 150 and 200; minute 1 ends at 170 and 230 and shows 20 and
        // 30. After an empty minute the bar goes back to the one before it: 110 - 100 = 10 and 150
        // - 120 = 30.
        int nMinute;
        double dSell, dBuy, dDiff;
    };
    struct Case {
        const char* pszWhat;
        int nKind;
        // Equal totals in the first minute clear it and also drop it as a base: after 100 and 100
        // the next minute shows the full 130 and 150. Kind 75 takes the minute's last tick and not
        // a sum, and kind 78 keeps 700 when a later tick lacks the field.
        std::vector<std::map<int, int>> ticks;
        std::vector<Bar> bars;
    } cases[] = {
        {"76 increases", 76,
            {{{47, T0 + 5}, {795, 100}, {794, 120}}, {{47, T0 + 50}, {795, 150}, {794, 200}},
                {{47, T0 + 70}, {795, 170}, {794, 230}}},
            {{0, 150, 200, 50}, {1, 20, 30, 10}}},
        {"77 on the retail fields", 77,
            {{{47, T0 + 5}, {799, 60}, {801, 40}, {798, 120}}, {{47, T0 + 50}, {799, 150}, {800, 200}},
                {{47, T0 + 70}, {801, 170}, {800, 230}}},
            {{0, 150, 200, 50}, {1, 20, 30, 10}}},
        {"76 an equal first minute cleared", 76,
            {{{47, T0 + 5}, {795, 100}, {794, 100}}, {{47, T0 + 70}, {795, 130}, {794, 150}}},
            {{0, 0, 0, 0}, {1, 130, 150, 20}}},
        {"76 a minute without ticks skipped", 76,
            {{{47, T0 + 5}, {795, 100}, {794, 120}}, {{47, T0 + 130}, {795, 110}, {794, 150}}},
            {{1, 0, 0, 0}, {2, 10, 30, 20}}},
        {"74 a missing field counts 0", 74, {{{47, T0 + 5}, {796, 30}, {795, 10}}}, {{0, 10, 30, 20}}},
        {"75 the minute's last tick", 75,
            {{{47, T0 + 5}, {798, 30}}, {{47, T0 + 9}, {798, 40}, {799, 5}}}, {{0, 5, 40, 35}}},
        {"78 keeps the earlier value", 78, {{{47, T0 + 65}, {976, 700}}, {{47, T0 + 70}}}, {{1, 0, 0, 700}}},
    };
    for (const Case& c : cases) {
        CStatKey key(1);
        key.m_lists[55] = c.ticks;
        CTickStatSeries series(c.nKind, 18, FALSE, FALSE);
        ASSERT_TRUE(series.Load(&key, c.nKind)) << c.pszWhat;
        for (const Bar& bar : c.bars) {
            const TickStatData m = Minute(series, bar.nMinute);
            EXPECT_EQ(m.dValue[0], bar.dSell) << c.pszWhat << " minute " << bar.nMinute;
            EXPECT_EQ(m.dValue[1], bar.dBuy) << c.pszWhat << " minute " << bar.nMinute;
            EXPECT_EQ(m.dValue[2], bar.dDiff) << c.pszWhat << " minute " << bar.nMinute;
        }
    }
}

TEST(TickStatSeriesTest, ClosedMarketHidesTheBuySellBarsOnly)
{
    for (int nKind : {74, 75, 76, 77, 78}) {
        CStatKey key(1);
        key.Add(55, {{47, T0 + 5}, {794, 30}, {976, 5}});
        key.m_fields[714] = EXCHAUTH_TWCLOSE;
        key.m_fields[5] = 1;
        CTickStatSeries series(nKind, 18, FALSE, FALSE);
        // Kinds 74 to 77 refuse to load and leave no minutes, though the ticks are there; kind 78
        // loads its one minute as usual.
        EXPECT_EQ(series.Load(&key, nKind), nKind == 78) << nKind;
        EXPECT_EQ(series.GetMinuteCount(), nKind == 78 ? 1 : 0) << nKind;
    }
}

} // namespace
