/*
 * Checks CStockKey against a simulated market whose clock the tests set. The usual path is to
 * connect the simulation, set up a key for one code, fetch bars or records, and compare them with
 * values worked out from finer data of the same key, so few prices are written down here. Day bars
 * are the yardstick for longer periods, minute bars for intraday ones, and the snapshot's trades
 * for today's records. The simulation has to be connected before a key is set up, and arrays
 * handed out by the key belong to the caller, who frees them with operator delete.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// A Monday: the history ends on Friday 14 June.
const LONG kToday = 20240617;

// A failed Setup is recorded but does not stop the test; the key is returned all the same and the
// message names the code.
std::unique_ptr<CStockKey> MakeKey(LPCSTR code)
{
    auto key = std::make_unique<CStockKey>();
    EXPECT_TRUE(key->Setup(code, 0, nullptr, "ZUL", 1, FALSE)) << code;
    return key;
}

// The bars of a fetch, the library's array freed as its callers free it.
std::vector<MUHistData> Bars(CStockKey& key, int freq, int date, int time, int seq, int count, BOOL backward,
    BOOL inclusive)
{
    // Starts at -1 so that a null array whose count was never set to 0 fails the check below.
    int n = -1;
    MUHistData* bars = key.GetNewKData(freq, date, time, seq, count, backward, inclusive, n);
    // Holds both ways: no bars means a null array, and a null array means a count of 0. The vector
    // is then built from an empty range, and deleting null does nothing.
    EXPECT_EQ(bars == nullptr, n == 0);
    std::vector<MUHistData> out(bars, bars + n);
    ::operator delete(bars);
    return out;
}

// Asks for the count first and then fetches that many backward from the newest. The result runs
// from oldest to newest, so back() is the latest bar.
std::vector<MUHistData> All(CStockKey& key, int freq)
{
    return Bars(key, freq, -1, 0, 0, key.GetHistDataCount(freq), TRUE, TRUE);
}

class TAStockKeyTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // Ten o'clock lies inside Monday's session, so there are trades today while the history
        // still ends on Friday. If the connection fails, the assertion keeps the test body from
        // running, but TearDown still runs.
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(kToday, 10 * 3600000LL)));
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the simulation ends before the desktop it was started on.
        ZNFini();
        CHeadlessDesktop::TearDown();
    }
};

} // namespace

TEST_F(TAStockKeyTest, PeriodsFoldFromDaysDatedByTheirLastTradingDay)
{
    std::unique_ptr<CStockKey> key = MakeKey("2330.TW");
    const std::vector<MUHistData> days = All(*key, 8);
    // The oldest case below begins in January 2023, so the day list must reach well past it for
    // the folds to be complete.
    ASSERT_GT(days.size(), 3000u);
    struct {
        int m_nFreq;
        // A lower bound for picking days, which need not have a bar itself. m_nLast must be a
        // trading day, because the bar is fetched by that date and is expected to carry it.
        int m_nFirst;
        int m_nLast;
    } const cases[] = {
        // Sunday 31 December starts the week; New Year's Day does not trade.
        {9, 20231225, 20231229},
        {9, 20240102, 20240105},
        {10, 20231201, 20231229},
        {15, 20240102, 20240329},
        {16, 20230703, 20231229},
        {17, 20230102, 20231229},
        // The running period ends with the history.
        {17, 20240102, 20240614},
        {9, 20240610, 20240614},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_nFreq << " " << c.m_nFirst);
        // One bar backward with the anchor included: the period's last day as anchor yields that
        // period's own bar.
        const std::vector<MUHistData> bar = Bars(*key, c.m_nFreq, c.m_nLast, 0, 0, 1, TRUE, TRUE);
        ASSERT_EQ(bar.size(), 1u);
        MUHistData expected = {};
        BOOL first = TRUE;
        for (const MUHistData& day : days) {
            if (day.lDate < c.m_nFirst || day.lDate > c.m_nLast)
                continue;
            // The first day is copied whole, which sets the open and gives the low a real starting
            // value. Starting from the zeroed record, min would keep the low at 0.
            if (first)
                expected = day;
            expected.lHigh = std::max(expected.lHigh, day.lHigh);
            expected.lLow = std::min(expected.lLow, day.lLow);
            expected.lClose = day.lClose;
            // The first day's volume came with the copy, so adding it here would count it twice.
            expected.dVolume += first ? 0 : day.dVolume;
            first = FALSE;
        }
        EXPECT_EQ(bar[0].lDate, c.m_nLast);
        EXPECT_EQ(bar[0].lTime, 0);
        EXPECT_EQ(bar[0].lOpen, expected.lOpen);
        EXPECT_EQ(bar[0].lHigh, expected.lHigh);
        EXPECT_EQ(bar[0].lLow, expected.lLow);
        EXPECT_EQ(bar[0].lClose, expected.lClose);
        EXPECT_DOUBLE_EQ(bar[0].dVolume, expected.dVolume);
        // Whatever the period, the history is dated by its last day, 14 June, because the running
        // period's bar ends there.
        EXPECT_EQ(key->GetHistAckDate(c.m_nFreq), 20240614);
    }
    // Without adjusted data the adjusted frequencies have no bars.
    EXPECT_FALSE(key->IsAdjustDataAvailable());
    for (int freq : {11, 12, 13})
        EXPECT_EQ(key->GetHistDataCount(freq), 0) << freq;
}

TEST_F(TAStockKeyTest, MinutesFoldFromEachSessionsStartStampedWithTheirFirstMinute)
{
    struct {
        // Start times as HHMMSS numbers, so plain comparison orders them. In the first case 113000
        // is followed by 130000 and not 123000: counting starts afresh with the afternoon session,
        // which leaves the bar before the break short.
        LPCSTR m_pszCode;
        int m_nFreq;
        std::vector<int> m_times;
    } const cases[] = {
        {"0700.HK", 7, {93000, 103000, 113000, 130000, 140000, 150000}},
        {"2330.TW", 7, {90000, 100000, 110000, 120000, 130000}},
        {"2330.TW", 6, {90000, 93000, 100000, 103000, 110000, 113000, 120000, 123000, 130000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_pszCode << " " << c.m_nFreq);
        std::unique_ptr<CStockKey> key = MakeKey(c.m_pszCode);
        // More than one day's minutes: a session from 9:00 to 13:30 has about 270. The surplus
        // comes from the day before, which is why the loop below also checks the date.
        const std::vector<MUHistData> minutes = Bars(*key, 2, -1, 0, 0, 400, TRUE, TRUE);
        const std::vector<MUHistData> bars = Bars(*key, c.m_nFreq, -1, 0, 0, static_cast<int>(c.m_times.size()), TRUE, TRUE);
        ASSERT_EQ(bars.size(), c.m_times.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].lDate, 20240614);
            EXPECT_EQ(bars[i].lTime, c.m_times[i]);
            EXPECT_EQ(bars[i].lSeq, static_cast<int>(i));
            // A bar covers the minutes from its own start up to the next bar's start. The last one
            // has no successor, so 240000, later than any time of day, lets it take whatever
            // remains.
            const int end = i + 1 < bars.size() ? c.m_times[i + 1] : 240000;
            double volume = 0;
            int high = 0, close = 0;
            for (const MUHistData& minute : minutes) {
                if (minute.lDate != 20240614 || minute.lTime < c.m_times[i] || minute.lTime >= end)
                    continue;
                volume += minute.dVolume;
                high = std::max(high, minute.lHigh);
                close = minute.lClose;
            }
            EXPECT_DOUBLE_EQ(bars[i].dVolume, volume);
            EXPECT_EQ(bars[i].lHigh, high);
            EXPECT_EQ(bars[i].lClose, close);
        }
        // The day before starts again at sequence 0.
        const std::vector<MUHistData> before = Bars(*key, c.m_nFreq, 20240614, 0, 0, 1, TRUE, FALSE);
        ASSERT_EQ(before.size(), 1u);
        EXPECT_EQ(before[0].lDate, 20240613);
        // Five bars end at sequence 4 and nine at 8. A sequence that ran on across days would not
        // give these numbers.
        EXPECT_EQ(before[0].lSeq, static_cast<int>(c.m_times.size()) - 1);
    }
}

TEST_F(TAStockKeyTest, NewKDataBeforeOrAfterAnAnchorWithOrWithoutIt)
{
    std::unique_ptr<CStockKey> key = MakeKey("2330.TW");
    struct {
        BOOL m_bBackward;
        BOOL m_bInclusive;
        // Where in newest the four bars must begin when bar 15 is the anchor: backward gives 12 to
        // 15 with it and 11 to 14 without, forward gives 15 to 18 with it and 16 to 19 without.
        int m_nFirst;
    } const cases[] = {
        {TRUE, TRUE, 12},
        {TRUE, FALSE, 11},
        {FALSE, TRUE, 15},
        {FALSE, FALSE, 16},
    };
    for (int freq : {1, 2, 4, 8, 9}) {
        // A date of -1 stands for the newest end, so 30 bars are expected even though the request
        // says forward and exclusive.
        const std::vector<MUHistData> newest = Bars(*key, freq, -1, 0, 0, 30, FALSE, FALSE);
        ASSERT_EQ(newest.size(), 30u) << freq;
        const MUHistData& anchor = newest[15];
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << freq << " " << c.m_bBackward << c.m_bInclusive);
            const std::vector<MUHistData> got =
                Bars(*key, freq, anchor.lDate, anchor.lTime, anchor.lSeq, 4, c.m_bBackward, c.m_bInclusive);
            ASSERT_EQ(got.size(), 4u);
            // Compares whole records, so the sequence and volume must match between the two
            // fetches as well as the prices.
            EXPECT_EQ(memcmp(got.data(), &newest[c.m_nFirst], 4 * sizeof(MUHistData)), 0);
        }
    }
    // Past either end only what is left comes, and nothing past the newest.
    std::unique_ptr<CStockKey> fresh = MakeKey("2330.TW");
    // A small request first, so that fresh has asked for little when the long requests below
    // arrive, while key has been asked for its full history.
    EXPECT_EQ(Bars(*fresh, 8, -1, 0, 0, 5, TRUE, TRUE).size(), 5u);
    const std::vector<MUHistData> days = All(*key, 8);
    // Days older than the newest read so far are read on the way, as far as a request reaches.
    const size_t old = days.size() - 2500;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_bBackward << c.m_bInclusive);
        // The anchor has 2,499 newer days, enough for 1,200 forward. Backward without the anchor
        // needs 1,200 older ones, so the history must hold at least 3,700 days for the index below
        // to stay in range.
        const std::vector<MUHistData> got = Bars(*fresh, 8, days[old].lDate, 0, 0, 1200, c.m_bBackward, c.m_bInclusive);
        ASSERT_EQ(got.size(), 1200u);
        // The table's first bar for four from bar 15, moved back by the 1,196 more that come before.
        const size_t first = old + c.m_nFirst - 15 - (c.m_bBackward ? 1196 : 0);
        // For backward with the anchor, first is old + 12 - 15 - 1196 = old - 1199, and 1,200 bars
        // from there end at old itself.
        EXPECT_EQ(memcmp(got.data(), &days[first], got.size() * sizeof(MUHistData)), 0);
    }
    EXPECT_EQ(fresh->GetHistDataCount(8), static_cast<int>(days.size()));
    // Only days 0, 1 and 2 lie at or before the anchor, so three of the ten asked for come.
    EXPECT_EQ(Bars(*key, 8, days[2].lDate, 0, 0, 10, TRUE, TRUE).size(), 3u);
    EXPECT_EQ(Bars(*key, 8, days.back().lDate, 0, 0, 10, FALSE, TRUE).size(), 1u);
    EXPECT_TRUE(Bars(*key, 8, days.back().lDate, 0, 0, 10, FALSE, FALSE).empty());
    EXPECT_TRUE(Bars(*key, 8, -1, 0, 0, 0, TRUE, TRUE).empty());
    // An unknown frequency is answered like a count of 0: no bars and a null array, which Bars
    // checks.
    EXPECT_TRUE(Bars(*key, 99, -1, 0, 0, 10, TRUE, TRUE).empty());

    // A time without a sequence anchors every tick of that second; ticks come as tick records too.
    const std::vector<MUHistData> ticks = Bars(*key, 1, -1, 0, 0, 50, TRUE, TRUE);
    MUHistTick* records = nullptr;
    const int count = key->GetNewTickData(ticks[40].lDate, ticks[40].lTime, 5, 0, &records, TRUE, TRUE);
    ASSERT_EQ(count, 5);
    // If several ticks share the second of tick 40, the five records must end with the last of
    // them. Fetching 50 ticks leaves nine after tick 40 in which to find it.
    size_t last = 40;
    while (last + 1 < ticks.size() && ticks[last + 1].lTime == ticks[40].lTime)
        ++last;
    EXPECT_EQ(records[4].lSeq, ticks[last].lSeq);
    EXPECT_EQ(records[4].lPrice, ticks[last].lClose);
    EXPECT_DOUBLE_EQ(records[4].dVolume, ticks[last].dVolume);
    ::operator delete(records);
    MUHistData* bars = nullptr;
    // The count is the fourth argument here, ahead of the 0; in GetNewKData it is the fifth.
    EXPECT_EQ(key->GetNewHistData(8, -1, 0, 3, 0, &bars, TRUE, TRUE), 3);
    EXPECT_EQ(bars[2].lDate, 20240614);
    ::operator delete(bars);
}

TEST_F(TAStockKeyTest, KindTenAtADayStartDropsTheHistoryItNames)
{
    const HWND hWnd = zultest::CreatePlainWindow();
    ASSERT_TRUE(ZNSInit(hWnd, 1, "ZUL", "1", 3));
    // The quote is added for this one symbol, so the notices below concern key and not other,
    // which serves as the control.
    ASSERT_NE(ZNAddQuote("2330.TW", 0, 0), 0u);
    std::unique_ptr<CStockKey> key = MakeKey("2330.TW");
    std::unique_ptr<CStockKey> other = MakeKey("2317.TW");
    // Both keys read their history before the clock moves; otherwise there would be no old data to
    // keep or drop.
    for (int freq : {1, 2, 8, 9}) {
        EXPECT_EQ(key->GetHistAckDate(freq), 20240614) << freq;
        EXPECT_EQ(other->GetHistAckDate(freq), 20240614) << freq;
    }

    // Fifteen hours after ten is one in the morning of the 18th, by which time Monday has become
    // part of the history.
    ZNSimAdvance(15 * 3600000LL);
    ZNSimSync();
    // Until told, the key keeps what it read.
    EXPECT_EQ(key->GetHistAckDate(8), 20240614);
    std::vector<int> frequencies;
    for (const MSG& msg : zultest::TakePosted(hWnd, ZN_WM_NOTIFY)) {
        BYTE record[ZN_NOTIFY_SIZE];
        int kind = -1;
        // Messages of other kinds may be posted to the same window and are passed over.
        if (!ZNGetNotify(msg.lParam, record, &kind) || kind != ZNS_HistDataChange)
            continue;
        frequencies.push_back(reinterpret_cast<const ZNSymbolNotify*>(record)->m_nFrequency);
        // The notice names a symbol: a key for another one returns 0 and keeps its data, the key
        // it belongs to returns 1.
        EXPECT_EQ(other->OnZNSDataNotify(kind, record), 0);
        EXPECT_EQ(key->OnZNSDataNotify(kind, record), 1);
        // Frequency 3 folds from the minutes, so the notice for 2 renews it too. Days still show
        // the old date, as their own notice comes later.
        if (frequencies.back() == 2) {
            EXPECT_EQ(key->GetHistAckDate(3), kToday);
            EXPECT_EQ(key->GetHistAckDate(8), 20240614);
        }
    }
    EXPECT_EQ(frequencies, (std::vector<int>{1, 2, 8}));
    // Frequencies 9 and 17 had no notice of their own; they are renewed because they fold from the
    // days that were dropped.
    for (int freq : {1, 2, 8, 9, 17}) {
        EXPECT_EQ(key->GetHistAckDate(freq), kToday) << freq;
        EXPECT_EQ(other->GetHistAckDate(freq), 20240614) << freq;
    }
    // Removing a frequency reads it again too.
    EXPECT_TRUE(other->RemoveHistDataType(8));
    EXPECT_EQ(other->GetHistAckDate(8), kToday);
    // Unlike a notice, removing frequency 8 leaves the weeks already folded from it as they were.
    EXPECT_EQ(other->GetHistAckDate(9), 20240614);
    ZNSFini();
    DestroyWindow(hWnd);
}

TEST_F(TAStockKeyTest, TodaysMinuteRecordsFoldFromTheTrades)
{
    std::unique_ptr<CStockKey> key = MakeKey("2330.TW");
    ASSERT_TRUE(key->LoadSnapshot());
    const int count = key->GetTickCurrentIndex(MU_TICKLIST_MINTICKS);
    // One record a minute from the 9:00 opening to ten o'clock.
    ASSERT_EQ(count, 60);
    EXPECT_TRUE(key->IsTickUpdated(MU_TICKLIST_MINTICKS));

    ASSERT_TRUE(key->UpdateMinTickData(2));
    // This reference is still read after frequency 14 is updated below, so updating one frequency
    // must not move or refill the records of another.
    const std::vector<MUMinTick>& minutes = key->GetMinTickData(2);
    ASSERT_EQ(static_cast<int>(minutes.size()), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(minutes[i].lTradeDate, kToday);
        EXPECT_EQ(minutes[i].lTime, key->GetTickField(MU_TICKLIST_MINTICKS, i, MU_FIELD_TIME));
        EXPECT_EQ(minutes[i].lOpen, key->GetTickField(MU_TICKLIST_MINTICKS, i, MU_FIELD_OPEN));
        EXPECT_EQ(minutes[i].lClose, key->GetTickField(MU_TICKLIST_MINTICKS, i, MU_FIELD_LAST));
        EXPECT_EQ(minutes[i].lVolume, key->GetTickField(MU_TICKLIST_MINTICKS, i, MU_FIELD_TICKVOL));
        EXPECT_EQ(minutes[i].lSeq, i);
    }

    ASSERT_TRUE(key->UpdateMinTickData(14));
    const std::vector<MUMinTick>& quarters = key->GetMinTickData(14);
    ASSERT_EQ(quarters.size(), 4u);
    for (size_t i = 0; i < quarters.size(); ++i) {
        // Quarter i covers minutes i * 15 to i * 15 + 14. Quarter 2 takes minutes 30 to 44 and
        // starts at 32400 + 1800 = 34200, which is 9:30 in seconds since midnight, not HHMMSS as
        // in the history bars.
        const MUMinTick* from = &minutes[i * 15];
        EXPECT_EQ(quarters[i].lTime, 9 * 3600 + static_cast<int>(i) * 900);
        EXPECT_EQ(quarters[i].lOpen, from[0].lOpen);
        EXPECT_EQ(quarters[i].lClose, from[14].lClose);
        int volume = 0, low = from[0].lLow;
        for (int m = 0; m < 15; ++m) {
            volume += from[m].lVolume;
            low = std::min(low, from[m].lLow);
        }
        EXPECT_EQ(quarters[i].lVolume, volume);
        EXPECT_EQ(quarters[i].lLow, low);
    }
    // Today's records exist for intraday frequencies; days are refused and leave an empty list.
    EXPECT_FALSE(key->UpdateMinTickData(8));
    EXPECT_TRUE(key->GetMinTickData(8).empty());
    // Clearing does not fold again on the next read. The references taken above are not used after
    // this point.
    key->ClearMinTickCache();
    EXPECT_TRUE(key->GetMinTickData(14).empty());
}

TEST_F(TAStockKeyTest, FrequencyKindsDatesSessionsAndPriceTexts)
{
    // Indexed by frequency, giving the one it is folded from: 1 for ticks, 2 for minutes, 8 for
    // days and 0 for none. Frequency 14 belongs to the minutes although its neighbours fold from
    // days.
    const int kinds[18] = {0, 1, 2, 2, 2, 2, 2, 2, 8, 8, 8, 8, 8, 8, 2, 8, 8, 8};
    for (int freq = 0; freq < 18; ++freq)
        EXPECT_EQ(CStockKey::beta_From(freq), kinds[freq]) << freq;
    EXPECT_EQ(CStockKey::beta_From(18), 0);

    std::unique_ptr<CStockKey> key = MakeKey("2330.TW");
    EXPECT_EQ(key->GetDBLotSize(8), 1);
    EXPECT_EQ(key->GetField(MU_FIELD_MULTIPLIER), 1);
    // A series of contracts: supported, and none for a stock.
    int kind = -1;
    EXPECT_TRUE(key->IsTADataTypeSupported(22, 8, &kind));
    EXPECT_EQ(kind, 1);
    // Starts as a valid address, so the null found afterwards shows that the call cleared it.
    void* data = &kind;
    EXPECT_EQ(key->GetNewTAData(22, 8, "", -1, 10, &data, &kind, 1), 0);
    EXPECT_EQ(data, nullptr);

    // Before a trade there is no end date; the trading date is the feed's.
    EXPECT_EQ(key->GetEndDate(), MU_NOVALUE);
    EXPECT_EQ(key->GetTradingDate(), kToday);
    ASSERT_TRUE(key->LoadSnapshot());
    EXPECT_EQ(key->GetEndDate(), kToday);
    // Times are in seconds since midnight: 9:00 is 32400 and 13:30 is 48600. The arrays have room
    // for three segments, and both keys below fill the same ones.
    LONG starts[3] = {}, ends[3] = {}, dates[3] = {};
    int segments = 0;
    ASSERT_TRUE(key->GetSegDataParam(starts, ends, dates, segments));
    EXPECT_EQ(segments, 1);
    EXPECT_EQ(starts[0], 9 * 3600);
    EXPECT_EQ(ends[0], 13 * 3600 + 1800);
    EXPECT_EQ(dates[0], kToday);
    EXPECT_EQ(key->GetSegDate(10 * 3600), kToday);
    std::unique_ptr<CStockKey> hk = MakeKey("0700.HK");
    ASSERT_TRUE(hk->GetSegDataParam(starts, ends, dates, segments));
    EXPECT_EQ(segments, 2);
    EXPECT_EQ(starts[1], 13 * 3600);

    int precision = -1;
    EXPECT_GT(key->FindSpread(58000, &precision), 0);
    EXPECT_EQ(precision, 2);
    CString text;
    // Prices are whole numbers in hundredths here, so 58050 reads as 580.50. The price itself is
    // returned beside the text.
    EXPECT_EQ(key->GetPriceString(58050, text, 0), 58050);
    EXPECT_EQ(text, "580.50");
    key->GetPriceChangeString(-150, text);
    EXPECT_EQ(text, "-1.50");
    // No change is written as a bare 0, without the two decimals.
    key->GetPriceChangeString(0, text);
    EXPECT_EQ(text, "0");
    EXPECT_EQ(key->GetTickType(1), 1);
    // 1 and 51 come back unchanged, while 7 falls back to 0.
    EXPECT_EQ(key->GetTickType(51), 51);
    EXPECT_EQ(key->GetTickType(7), 0);
    CString name;
    // The length counts bytes: three characters of three bytes each in UTF-8.
    EXPECT_EQ(key->GetName(name), 9);
    EXPECT_EQ(name, "台積電");
}

// Connects for itself because it needs another day than the fixture's. GoogleTest does not allow
// TEST and TEST_F in one suite, hence the separate suite name.
TEST(TAStockKey, OnADayWithoutTradingTheQuoteEndsOnTheDayBefore)
{
    // A Saturday: the trading date follows the clock, while the quote and the history stay on
    // Friday.
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240615, 10 * 3600000LL)));
    std::unique_ptr<CStockKey> key = MakeKey("2330.TW");
    ASSERT_TRUE(key->LoadSnapshot());
    EXPECT_EQ(key->GetTradingDate(), 20240615);
    EXPECT_EQ(key->GetEndDate(), 20240614);
    EXPECT_EQ(key->GetHistAckDate(8), 20240614);
    ZNFini();
}

TEST_F(TAStockKeyTest, TradedVolumeBySideAsInstantValueDailySeriesAndMinuteData)
{
    std::unique_ptr<CStockKey> key = MakeKey("2330.TW");
    ASSERT_TRUE(key->LoadSnapshot());
    const int outer = key->GetField(MU_FIELD_ASKSIDEVOL);
    const int inner = key->GetField(MU_FIELD_BIDSIDEVOL);
    // With no volume, the comparisons below would hold for zeros and prove nothing.
    ASSERT_GT(outer + inner, 0);

    TAData_2 now = {};
    ASSERT_TRUE(key->GetInstant_InOut(&now, 11));
    EXPECT_EQ(now.lDate, kToday);
    // Index 0 holds the bid side and index 1 the ask side, here and in the series and minute
    // records below.
    EXPECT_EQ(now.dValue[0], inner);
    EXPECT_EQ(now.dValue[1], outer);
    TAData_2 trades = {};
    ASSERT_TRUE(key->GetInstant_InOut(&trades, 12));
    EXPECT_GT(trades.dValue[0] + trades.dValue[1], 0);
    TAData_1 oi = {};
    EXPECT_FALSE(key->GetInstant_OI(&oi));

    int kind = -1;
    EXPECT_TRUE(key->IsTADataTypeSupported(11, 8, &kind));
    // The kind tells which record layout to cast to: 2 goes with TAData_2, as 4 goes with TAData_4
    // in the last test.
    EXPECT_EQ(kind, 2);
    EXPECT_TRUE(key->IsTADataTypeSupported(11, 2, &kind));
    EXPECT_FALSE(key->IsTADataTypeSupported(1, 2, &kind));
    EXPECT_FALSE(key->IsTADataTypeSupported(99, 8, nullptr));
    void* records = nullptr;
    ASSERT_EQ(key->GetNewTAData(11, 8, "", kToday, 100, &records, &kind, 1), 100);
    // Today's record is the quote's volume by side so far.
    EXPECT_EQ(std::memcmp(static_cast<TAData_2*>(records) + 99, &now, sizeof(now)), 0);
    ::operator delete(records);
    // The day before is a Sunday without a record, so the hundred end on Friday the 14th.
    ASSERT_EQ(key->GetNewTAData(11, 8, "", kToday - 1, 100, &records, &kind, 1), 100);
    const TAData_2* days = static_cast<const TAData_2*>(records);
    EXPECT_EQ(days[99].lDate, 20240614);
    // Summed into a double before the array is freed, since days points into it. The last five
    // records make up the week that the weekly record below must equal.
    const double weekInner = days[95].dValue[0] + days[96].dValue[0] + days[97].dValue[0] + days[98].dValue[0] +
                             days[99].dValue[0];
    ::operator delete(records);
    ASSERT_EQ(key->GetNewTAData(11, 9, "", kToday - 1, 3, &records, &kind, 1), 3);
    EXPECT_EQ(static_cast<const TAData_2*>(records)[2].lDate, 20240614);
    EXPECT_EQ(static_cast<const TAData_2*>(records)[2].dValue[0], weekInner);
    ::operator delete(records);
    EXPECT_EQ(key->GetNewTAData(11, 8, "", kToday, 0, &records, &kind, 1), 0);
    EXPECT_EQ(key->GetNewTAData(41, 8, "NOSUCH", -1, 10, &records, &kind, 1), 0);
    // records still held the address freed above, so null shows that a call returning 0 resets it.
    EXPECT_EQ(records, nullptr);

    // Fifteen-minute bars of the trades split by side add up to the day's totals.
    const int fields[] = {MU_FIELD_TICKVOL, MU_FIELD_SIDE};
    const int n = key->GetNewTAMinTickData(11, MU_TICKLIST_TRADES, fields, 2, 14, &records);
    ASSERT_EQ(n, 4);
    const TAData_2* bars = static_cast<const TAData_2*>(records);
    double sumOuter = 0.0, sumInner = 0.0;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(bars[i].lDate, kToday);
        // lReserved carries the bar's start in seconds since midnight: 32400, 33300, 34200 and
        // 35100.
        EXPECT_EQ(bars[i].lReserved, 9 * 3600 + i * 900);
        sumInner += bars[i].dValue[0];
        sumOuter += bars[i].dValue[1];
    }
    EXPECT_EQ(sumOuter, outer);
    EXPECT_EQ(sumInner, inner);
    ::operator delete(records);
    // The market's own minutes of the series agree.
    ASSERT_EQ(key->GetNewTAData(11, 14, "", -1, 100, &records, &kind, 1), 4);
    sumInner = 0;
    for (int i = 0; i < 4; ++i)
        sumInner += static_cast<const TAData_2*>(records)[i].dValue[0];
    EXPECT_EQ(sumInner, inner);
    ::operator delete(records);

    // One field: its last value a bar; ticks one record each.
    const int total[] = {MU_FIELD_TOTALVOL};
    const int ticks = key->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    // At frequency 1 nothing is folded, so there are as many records as trades.
    ASSERT_EQ(key->GetNewTAMinTickData(0, MU_TICKLIST_TRADES, total, 1, 1, &records), ticks);
    EXPECT_EQ(static_cast<const TAData_1*>(records)[ticks - 1].dValue,
        key->GetTickField(MU_TICKLIST_TRADES, ticks - 1, MU_FIELD_TOTALVOL));
    ::operator delete(records);
    EXPECT_EQ(key->GetNewTAMinTickData(11, MU_TICKLIST_TRADES, fields, 2, 8, &records), 0);
    EXPECT_EQ(records, nullptr);
}

TEST(TAStockKey, AnAfterCloseSeriesHasTodayOnlyOnceTheMarketClosed)
{
    // The session ends at 13:30, so at 10 the newest record is still Friday's and at 14 it is
    // today's. Each round starts and ends its own simulation.
    for (const auto& [hour, last] : {std::pair{10, 20240614}, std::pair{14, 20240617}}) {
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(kToday, hour * 3600000LL)));
        std::unique_ptr<CStockKey> key = MakeKey("2330.TW");
        void* records = nullptr;
        int kind = 0;
        ASSERT_EQ(key->GetNewTAData(1, 8, "", -1, 5, &records, &kind, 1), 5) << hour;
        EXPECT_EQ(kind, 4);
        EXPECT_EQ(static_cast<const TAData_4*>(records)[4].lDate, last) << hour;
        ::operator delete(records);
        // The information lists asked for come from the market.
        CStockKey::AddInfoData(8);
        // The lists belong to the class, not to a key. They are freed at the end of the round, so
        // the next one loads them again, and entries is not used after that.
        const CPtrArray* entries = CStockKey::GetInfoArray(8);
        ASSERT_NE(entries, nullptr);
        ASSERT_GT(entries->GetSize(), 0);
        EXPECT_EQ(static_cast<const CStringArray*>(entries->GetAt(0))->GetAt(2), "M1B");
        CStockKey::FreeInfoData();
        ZNFini();
    }
}
