/*
 * Checks a simulated market that is worked out from a universe of instruments, a seed and the day
 * it stands on. The market tests build CSimMarket objects from the shipped universe, ask for days,
 * bars or a stream of events, and compare the answers with values recomputed from smaller parts or
 * with another market's. Where a whole market must match, its output is reduced to a digest or to
 * raw bytes first. Two bodies run in child processes and report by exit code, one of them also
 * through a file. Prices are integers scaled by the instrument's decimals, dates are yyyymmdd
 * numbers and tick times are UTC milliseconds.
 */
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimDay.h"
#include "outside/simmarket/SimFeed.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimRandom.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include "platform/kernel/AppPaths.h"
#include "platform/kernel/MarketZone.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

// Expectations below are tied to this pair. The day is a Friday, so the next two dates are a
// weekend, and contract codes such as FITX202406.TF are looked up as they are listed on it. Moving
// the day means revisiting those dates and codes.
const ULONGLONG kSeed = 20240601;
const LONG kToday = 20240614;

// A digest of everything one symbol does on one day.
ULONGLONG DayDigest(CSimMarket& market, int symbol, LONG date)
{
    // Starting from the symbol number keeps two symbols without a day from giving the same digest
    // by having nothing to add.
    ULONGLONG digest = SimMix64(static_cast<ULONGLONG>(symbol));
    // The running digest is mixed again after each value, so the order of the values counts as
    // well as the values themselves.
    const auto add = [&digest](LONGLONG value) { digest = SimMix64(digest ^ static_cast<ULONGLONG>(value)); };
    const std::shared_ptr<const CSimDay> day = market.GetDay(symbol, date);
    if (!day)
        return digest;
    // Ticks and minute bars are both taken in, so a change in how ticks fold into bars shows even
    // when the ticks stay the same.
    for (const CSimTick& tick : day->m_ticks) {
        add(tick.m_nTime);
        add(tick.m_nPrice);
        add(tick.m_nVolume);
    }
    for (const CSimBar& bar : day->m_minutes) {
        for (const LONGLONG value : {LONGLONG(bar.m_nTime), bar.m_nOpen, bar.m_nHigh, bar.m_nLow, bar.m_nClose, bar.m_nVolume})
            add(value);
    }
    return digest;
}

// Folds today's ticks and minutes of all symbols, then several years of one share's daily bars,
// into one number. The history part covers the daily path, which today's digests alone would not
// reach. A new market is built on each call, so nothing carries over from an earlier one.
ULONGLONG MarketDigest(ULONGLONG seed)
{
    CSimMarket market(ShippedUniverse(), seed, kToday);
    ULONGLONG digest = 0;
    for (int symbol = 0; symbol < market.GetCount(); ++symbol)
        digest = SimMix64(digest ^ DayDigest(market, symbol, kToday));
    std::vector<CSimBar> bars;
    market.GetDailyBars(market.Find("2330.TW"), 20210101, kToday, bars);
    // Volume is weighted by 7 before it is added to the close, so moving one unit from one to the
    // other changes the sum: 100 + 10 * 7 is 170, while 101 + 9 * 7 is 164.
    for (const CSimBar& bar : bars)
        digest = SimMix64(digest ^ static_cast<ULONGLONG>(bar.m_nClose + bar.m_nVolume * 7));
    return digest;
}

// Appends the object bytes of each value, left to right. It suits plain numbers only: a string or
// a pointer would contribute its addresses, not its contents. The results are for comparison
// within one process, as they depend on the type sizes and byte order.
template <typename... T>
void Append(std::string& bytes, const T&... values)
{
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
}

// Fields are passed one by one instead of the whole struct, because padding bytes between members
// have no defined value and could make equal bars compare unequal.
void AppendBars(std::string& bytes, const std::vector<CSimBar>& bars)
{
    for (const CSimBar& bar : bars)
        Append(bytes, bar.m_nDate, bar.m_nTime, bar.m_nOpen, bar.m_nHigh, bar.m_nLow, bar.m_nClose, bar.m_nVolume, bar.m_nRef);
}

// Writes the same numeric fields for all kinds of event, book levels and breadth included. A field
// that an event's kind does not use must therefore still hold a repeatable value, or two equal
// streams would differ here.
void AppendEvents(std::string& bytes, const std::vector<CSimEvent>& events)
{
    for (const CSimEvent& event : events) {
        Append(bytes, event.m_nTime, event.m_nKind, event.m_nSymbol, event.m_nPrice, event.m_nVolume, event.m_nTotalVolume);
        for (int level = 0; level < SIM_BOOK_LEVELS; ++level)
            Append(bytes, event.m_bid[level].m_nPrice, event.m_bid[level].m_nVolume, event.m_ask[level].m_nPrice,
                   event.m_ask[level].m_nVolume);
        const CSimBreadth& b = event.m_breadth;
        Append(bytes, b.m_nUp, b.m_nDown, b.m_nUnchanged, b.m_nLimitUp, b.m_nLimitDown);
        bytes += event.m_strText;
    }
}

// Takes the seed as the first argument and the output path as the second. Exit code 2 means the
// file could not be opened and 3 that closing it failed; the close is checked because buffered
// text may only reach the disk then.
ZUL_TEST_CHILD(WriteMarketDigest)
{
    FILE* out = std::fopen(args.at(1).c_str(), "w");
    if (!out)
        return 2;
    std::fprintf(out, "%llu\n", static_cast<unsigned long long>(MarketDigest(std::stoull(args.at(0)))));
    return std::fclose(out) == 0 ? 0 : 3;
}

} // namespace

TEST(SimRandom, KnownSequenceAndRanges)
{
    CSimRandom random(1);
    const ULONGLONG first = random.Next();
    CSimRandom again(1);
    EXPECT_EQ(first, again.Next());
    // The date and the market's seed must each change the derived seed, or a symbol would repeat
    // its day, or two markets would coincide.
    EXPECT_NE(SimSeed(1, "2330.TW", kToday, 1), SimSeed(1, "2330.TW", kToday + 1, 1));
    EXPECT_NE(SimSeed(1, "2330.TW", kToday, 1), SimSeed(2, "2330.TW", kToday, 1));
    double sum = 0, squares = 0;
    // The three kinds of draw are interleaved on one generator, so the ranges and the moments hold
    // for mixed use and not just for a run of one kind.
    for (int i = 0; i < 20000; ++i) {
        const double u = random.Uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // Below(7) gives 0 to 6; the bound itself is excluded, as 1.0 is for Uniform.
        ASSERT_LT(random.Below(7), 7u);
        const double z = random.Normal();
        sum += z;
        squares += z * z;
    }
    // With 20000 draws the mean of unit normals has a standard error of about 0.007 and the mean
    // of their squares about 0.01, so 0.05 leaves roughly seven and five of them. The seed is
    // fixed, so the outcome does not vary between runs.
    EXPECT_NEAR(sum / 20000, 0.0, 0.05);
    EXPECT_NEAR(squares / 20000, 1.0, 0.05);
}

TEST(SimCalendar, DatesAndTradingDays)
{
    EXPECT_EQ(SimDayNumber(19700101), 0);
    // A leap day must survive the trip to a day number and back.
    EXPECT_EQ(SimDateFromDayNumber(SimDayNumber(20240229)), 20240229);
    EXPECT_EQ(SimWeekday(20240614), 5);
    // From Friday the next trading day skips the weekend to Monday the 17th. The line below goes
    // back from Tuesday over New Year's Day and a weekend to Friday the 29th.
    EXPECT_EQ(SimNextTradingDay(20240614), 20240617);
    EXPECT_EQ(SimPrevTradingDay(20240102), 20231229);
    EXPECT_FALSE(SimIsTradingDay(20240101));
    // June 2024 begins on a Saturday, so its Wednesdays are the 5th, 12th and 19th.
    EXPECT_EQ(SimThirdWednesday(2024, 6), 20240619);
    // 09:00 in Taipei is 01:00 UTC.
    const LONGLONG nine = SimUtcMillis(kToday, 9 * 3600000LL);
    EXPECT_EQ(nine % 86400000LL, 3600000LL);
    EXPECT_EQ(SimLocalDate(nine), kToday);
    EXPECT_EQ(SimLocalMillisOfDay(nine), 9 * 3600000LL);
}

// The zone is the process's: checked in a child, which leaves this one's as
// it was, starting from a machine that keeps UTC.
ZUL_TEST_CHILD(MarketLocalTime)
{
    // The variable is set before the zone is chosen, so the child starts from UTC whatever the
    // machine uses. Were the market's zone not applied, localtime_r would read 1 o'clock instead
    // of 9 and the child would exit with 1.
    setenv("TZ", "UTC0", 1);
    ZulUseMarketZone();
    // SimUtcMillis counts milliseconds and time_t seconds, hence the division.
    const time_t at = static_cast<time_t>(SimUtcMillis(kToday, (9 * 3600 + 21 * 60 + 45) * 1000LL) / 1000);
    struct tm local {};
    localtime_r(&at, &local);
    return local.tm_hour == 9 && local.tm_min == 21 && local.tm_sec == 45 && local.tm_mday == 14 ? 0 : 1;
}

TEST(SimCalendar, TheProcessTellsTheMarketsLocalTime)
{
    EXPECT_EQ(zultest::WaitChild(zultest::SpawnChild("MarketLocalTime")), 0);
}

TEST(SimInstrument, TwseGridAndLimits)
{
    const CSimMarket market(ShippedUniverse(), kSeed, kToday);
    const CSimInstrument& stock = market.GetInstrument(market.Find("2330.TW"));
    // Prices are in hundredths here, so 999 is 9.99. The pairs sit on both sides of the band
    // edges: 4995 still has a tick of 5 and 5000 already has 10, so an edge belongs to the band
    // above it.
    struct {
        LONGLONG price, tick;
    } bands[] = {{999, 1}, {1000, 5}, {4995, 5}, {5000, 10}, {10000, 50}, {50000, 100}, {99900, 100}, {100000, 500}};
    for (const auto& band : bands)
        EXPECT_EQ(stock.TickAt(band.price), band.tick) << band.price;
    // 5003 lies in the band with a tick of 10 and falls to 5000; 4998 lies in the one with a tick
    // of 5 and rises to the edge.
    EXPECT_EQ(stock.FloorToGrid(5003), 5000);
    EXPECT_EQ(stock.CeilToGrid(4998), 5000);
    // A step down from an edge uses the tick of the band below: 5000 goes to 4995, not 4990. The
    // step up from 4995 must lead back to 5000.
    EXPECT_EQ(stock.StepTicks(5000, -1), 4995);
    EXPECT_EQ(stock.StepTicks(4995, 1), 5000);
    // 10% of 1005.00 is 100.5: the limits round inwards to the grid.
    EXPECT_EQ(stock.LimitUp(100500), 110500);
    // 100500 less 10% is 90450, where the tick is 100, so it rounds up to 90500. On the other side
    // 110550 rounds down to 110500 on a tick of 500. Each limit uses the tick at its own price,
    // not the one at the reference.
    EXPECT_EQ(stock.LimitDown(100500), 90500);
    // 10% of 4700 is 470, and 5170 and 4230 are already on their bands' grids, so no rounding
    // applies.
    EXPECT_EQ(stock.LimitUp(4700), 5170);
    EXPECT_EQ(stock.LimitDown(4700), 4230);

    // A range within one band, its low on the grid or not, rounds on the
    // band's tick as the grid does; one that reaches into another band has no one tick.
    const struct {
        // A tick of 0 is the answer for a range that spans bands. The high end counts as part of
        // the range: 4995 to 5000 gives 0 because 5000 alone has another tick.
        LONGLONG low, high, tick;
    } ranges[] = {{1000, 4995, 5}, {4200, 4700, 5}, {5000, 9990, 10}, {4995, 5000, 0}, {999, 1005, 0}, {1001, 1100, 5},
                  {99900, 100500, 0}, {100000, 120000, 500}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.low);
        ASSERT_EQ(stock.TickBetween(r.low, r.high), r.tick);
        // Steps of 0.37 of a tick put x at varied places between grid points, so rounding is tried
        // in both directions. A range with tick 0 skips the loop at once, since there is no single
        // tick to round by and the step would be zero.
        for (double x = static_cast<double>(r.low); r.tick != 0 && x <= static_cast<double>(r.high); x += 0.37 * r.tick)
            ASSERT_EQ(CSimInstrument::RoundToTick(x, r.tick), stock.RoundToGrid(x)) << x;
    }
}

TEST(SimUniverse, ShippedContentsAndBadFiles)
{
    const CSimMarket market(ShippedUniverse(), kSeed, kToday);
    for (const char* code : {"2330.TW", "0050.TW", "TSE.TW", "OTC.TW", "TSE23.TW", "TSE28.TW", "TW50.TW", "TSEADV.TW",
                             "0700.HK", "HSI.HK", "000001.SH", "399001.SZ", "TWD.FX", "FITX202406.TF",
                             "FITX202407.TF", "FIMTX202406.TF"})
        EXPECT_GE(market.Find(code), 0) << code;
    EXPECT_STREQ(market.GetInstrument(market.Find("2330.TW")).m_strName, "台積電");
    int options = 0;
    // The comparison adds 1 or 0. Each strike counts twice, as a call and as a put: 3 * 17 * 2 is
    // 102 and 2 * 7 * 2 is 28, so 130 contracts in all.
    for (int i = 0; i < market.GetCount(); ++i)
        options += market.GetInstrument(i).m_nKind == SIM_KIND_OPTION;
    // TXO: three months of 17 strikes; CDO: two months of 7.
    EXPECT_EQ(options, 3 * 17 * 2 + 2 * 7 * 2);

    // A file that cannot be read must give both a false result and a message, since callers take
    // the reason from the string.
    CSimUniverse bad;
    std::string error;
    EXPECT_FALSE(bad.Load("/nonexistent/universe.json", &error));
    EXPECT_FALSE(error.empty());
}

// The shipped scenarios show every quote mark on every trading day: a share
// at limit-up from 10:00, one at limit-down from the open, each until the
// closing minute, whose trades make the day's close; and the states.
TEST(SimMarket, ScenariosOfEveryTradingDay)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    // The start is a minute of the day: 600 is 10:00 and 540 is 09:00, the open.
    const struct {
        const char* code;
        int from;
        BOOL up;
    } held[] = {{"1102.TW", 600, TRUE}, {"9910.TW", 540, FALSE}};
    for (const auto& h : held) {
        const int symbol = market.Find(h.code);
        const CSimInstrument& instrument = market.GetInstrument(symbol);
        // A session's end minute is exclusive, so the last minute with trades is one before it.
        const int closing = instrument.m_sessions.back().m_nEnd - 1;
        // The last date is years past the day the market stands on: the scenario must hold on
        // future days too, not just on today and its past.
        for (const LONG date : {kToday, SimPrevTradingDay(kToday), 20270108}) {
            SCOPED_TRACE(std::string(h.code) + " " + std::to_string(date));
            const std::shared_ptr<const CSimDay> day = market.GetDay(symbol, date);
            ASSERT_TRUE(day);
            const LONGLONG limit = h.up ? day->m_nLimitUp : day->m_nLimitDown;
            // Notes whether a tick before the start was off the limit. The share held from 10:00
            // must have one, otherwise it would have been at its limit all along; the one held
            // from the open has no earlier ticks, so the flag stays false.
            BOOL before = FALSE;
            for (const CSimTick& tick : day->m_ticks) {
                const int minute = static_cast<int>(SimLocalMillisOfDay(tick.m_nTime) / 60000);
                // Ticks of the closing minute fall in neither branch. Their prices are free here,
                // and the checks after the loop require the last one to be off the limit.
                if (minute >= h.from && minute < closing) {
                    ASSERT_EQ(tick.m_nPrice, limit) << minute;
                } else if (minute < h.from) {
                    before |= tick.m_nPrice != limit;
                }
            }
            EXPECT_EQ(before, h.from > 540);
            EXPECT_EQ(h.up ? day->m_daily.m_nHigh : day->m_daily.m_nLow, limit);
            EXPECT_NE(day->m_daily.m_nClose, limit);
            EXPECT_EQ(day->m_ticks.back().m_nPrice, day->m_daily.m_nClose);
            // The limit stored with the day must be the one the instrument derives from that day's
            // reference, so the checks above are not made against an arbitrary price.
            EXPECT_EQ(limit, h.up ? instrument.LimitUp(day->m_daily.m_nRef) : instrument.LimitDown(day->m_daily.m_nRef));
        }
    }
    // The two rows for 2377.TW stand on either side of the end of its state: at 530 it is still in
    // force and at 540 it is gone, so the end minute is exclusive. A state of 0 means none.
    const struct {
        const char* code;
        int minute;
        int state;
    } states[] = {{"2376.TW", 600, '2'}, {"2377.TW", 530, '7'}, {"2377.TW", 540, 0}, {"2301.TW", 700, '1'},
                  {"2330.TW", 600, 0}};
    for (const auto& s : states) {
        const CSimInstrument& instrument = market.GetInstrument(market.Find(s.code));
        EXPECT_EQ(SimStateAt(instrument.m_nState, instrument.m_nStateUntil, s.minute), s.state) << s.code << " " << s.minute;
    }
    // A state that ends needs the minute.
    EXPECT_EQ(SimStateAt('7', 540, -1), 0);
    // An end of 0 means the state has no end, so it holds even when the minute is given as -1, for
    // unknown.
    EXPECT_EQ(SimStateAt('2', 0, -1), '2');
}

TEST(SimUniverse, BadScenarios)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("universe.json");
    // Three ways to be wrong: a state of two characters, a limit word that is not known, and a
    // scenario that is a string where an object belongs. The rest of the document has the shape
    // that loads in the default-file test below, which leaves the scenario as the reason for
    // refusal.
    for (const char* scenario : {R"({"state": "77"})", R"({"limit": "sideways"})", R"("up")"}) {
        FILE* out = std::fopen(path.c_str(), "w");
        ASSERT_NE(out, nullptr);
        std::fprintf(out, R"({"tickTables": {"t": [[0, 1]]}, "sessions": {"s": [[540, 810]]}, "instruments": [)"
                          R"({"code": "1.TW", "name": "x", "kind": "stock", "decimals": 2, "ticks": "t", "limit": 10,)"
                          R"( "sessions": "s", "base": 1000, "scenario": %s}]})", scenario);
        std::fclose(out);
        CSimUniverse universe;
        std::string error;
        EXPECT_FALSE(universe.Load(path, &error)) << scenario;
        // The message must name the instrument, so that whoever edits a long file can find the
        // entry.
        EXPECT_NE(error.find("1.TW"), std::string::npos) << error;
    }
}

TEST(SimUniverse, TextTooDeepToReadIsRefusedWithItsReason)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("universe.json");
    // Two depths of nested arrays are tried. At both, Load must report through its return value
    // and the message, not by an exception reaching the caller.
    for (size_t nDepth : {1000u, 3000u}) {
        FILE* out = std::fopen(path.c_str(), "w");
        ASSERT_NE(out, nullptr);
        std::fprintf(out, R"({"instruments": %s})", std::string(nDepth, '[').c_str());
        std::fclose(out);
        CSimUniverse universe;
        std::string error;
        // Starting at true means that only a false returned by Load can satisfy the check below.
        bool bLoaded = true;
        ASSERT_NO_THROW(bLoaded = universe.Load(path, &error)) << nDepth;
        EXPECT_FALSE(bLoaded) << nDepth;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

// A universe of the user's own, in the data folder, is read as it was last written.
TEST(SimUniverse, TheDefaultFollowsItsFile)
{
    zultest::CTempFolder folder;
    const char* home = std::getenv("ZUL_HOME");
    // The value is copied because the pointer from getenv may no longer be valid after setenv
    // changes the variable.
    const std::string kept = home != nullptr ? home : "";
    ::setenv("ZUL_HOME", folder.Path().c_str(), 1);
    // The reset follows the change of the variable, so that a folder worked out earlier in this
    // process is not used again.
    ZulResetAppPaths();
    std::filesystem::create_directories(folder.File("simmarket"));
    // The second pass rewrites the same path with a name of another length, and a new CSimUniverse
    // must show it. Contents kept from the first pass would still say x.
    for (const char* name : {"x", "longer name"}) {
        FILE* out = std::fopen(folder.File("simmarket/universe.json").c_str(), "w");
        ASSERT_NE(out, nullptr);
        std::fprintf(out, R"({"tickTables": {"t": [[0, 1]]}, "sessions": {"s": [[540, 810]]}, "instruments": [)"
                          R"({"code": "1.TW", "name": "%s", "kind": "stock", "decimals": 2, "ticks": "t", "limit": 10,)"
                          R"( "sessions": "s", "base": 1000}]})", name);
        std::fclose(out);
        CSimUniverse universe;
        std::string error;
        ASSERT_TRUE(universe.LoadDefault(&error)) << error;
        ASSERT_EQ(universe.m_instruments.size(), 1u);
        EXPECT_STREQ(universe.m_instruments[0].m_strName, name);
    }
    // A variable that was not set is removed again, not set to an empty string, since the two can
    // be told apart. The paths are then reset once more so that later tests in this process do not
    // keep the temporary folder.
    if (home != nullptr)
        ::setenv("ZUL_HOME", kept.c_str(), 1);
    else
        ::unsetenv("ZUL_HOME");
    ZulResetAppPaths();
}

TEST(SimMarket, SameSeedSameMarketAcrossProcesses)
{
    // The run with the next seed shows that the digest does depend on the seed; without it, a
    // constant would pass the other comparisons.
    const ULONGLONG here = MarketDigest(kSeed);
    EXPECT_EQ(here, MarketDigest(kSeed));
    EXPECT_NE(here, MarketDigest(kSeed + 1));

    zultest::CTempFolder folder;
    const std::string path = folder.File("digest.txt");
    // A separate process has its own addresses and static state, so a result that leaned on
    // pointer values or on what earlier tests left behind could differ there. The arguments are in
    // the order the child reads them: seed, then path.
    const pid_t child = zultest::SpawnChild("WriteMarketDigest", {std::to_string(kSeed), path});
    ASSERT_EQ(zultest::WaitChild(child), 0);
    FILE* in = std::fopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    unsigned long long there = 0;
    EXPECT_EQ(std::fscanf(in, "%llu", &there), 1);
    std::fclose(in);
    EXPECT_EQ(there, here);
}

// Ticks fold into the minute bars, minute bars into the daily bar; every price
// on the grid, within the limits and the sessions.
TEST(SimMarket, EveryInstrumentsDayIsConsistent)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    for (const LONG date : {kToday, SimPrevTradingDay(kToday), 20230103}) {
        for (int symbol = 0; symbol < market.GetCount(); ++symbol) {
            const CSimInstrument& instrument = market.GetInstrument(symbol);
            const std::shared_ptr<const CSimDay> day = market.GetDay(symbol, date);
            // A breadth instrument is checked by its readings instead of ticks: one for each
            // session minute, with the risen, fallen and unchanged members adding up to the full
            // membership. No member may be left out or counted twice.
            if (instrument.m_nKind == SIM_KIND_BREADTH) {
                ASSERT_TRUE(day);
                EXPECT_EQ(day->m_breadth.size(), static_cast<size_t>(instrument.SessionMinutes()));
                for (const auto& [at, b] : day->m_breadth)
                    EXPECT_EQ(b.m_nUp + b.m_nDown + b.m_nUnchanged, static_cast<LONG>(instrument.m_members.size()));
                continue;
            }
            // Only an instrument with an underlying, such as a contract, may have no day on a
            // trading date. A missing day for anything else is a failure.
            if (!day) {
                EXPECT_TRUE(instrument.m_nUnderlying >= 0) << instrument.m_strCode;
                continue;
            }
            SCOPED_TRACE(std::string(instrument.m_strCode) + " " + std::to_string(date));
            // An option may go a whole day without a trade; other instruments may not. The
            // untraded option is skipped next, because folded.front() further down needs at least
            // one bar.
            ASSERT_FALSE(day->m_ticks.empty() && instrument.m_nKind != SIM_KIND_OPTION);
            if (day->m_ticks.empty())
                continue;
            CSimBar daily;
            ASSERT_TRUE(market.GetDailyBar(symbol, date, daily));
            // The daily bar asked for by itself and the one inside the full day must agree in all
            // compared fields.
            EXPECT_EQ(daily, day->m_daily);

            const LONGLONG ref = daily.m_nRef;
            const LONGLONG up = day->m_nLimitUp;
            const LONGLONG down = day->m_nLimitDown;
            // A limit percentage of 0 means no limit, so the reference need not lie strictly
            // between the two prices. The ticks are still held to them below, so both must hold
            // usable bounds even then.
            if (instrument.m_nLimitPercent != 0) {
                ASSERT_LT(ref, up);
                ASSERT_GT(ref, down);
            }
            std::vector<CSimBar> folded;
            LONGLONG previous = 0;
            for (const CSimTick& tick : day->m_ticks) {
                // Equal times are allowed, as several trades may share a millisecond; going
                // backwards is not, because the folding below relies on order.
                ASSERT_GE(tick.m_nTime, previous);
                previous = tick.m_nTime;
                ASSERT_EQ(SimLocalDate(tick.m_nTime), date);
                const int minute = static_cast<int>(SimLocalMillisOfDay(tick.m_nTime) / 60000);
                ASSERT_TRUE(instrument.InSession(minute)) << minute;
                ASSERT_TRUE(instrument.IsOnGrid(tick.m_nPrice)) << tick.m_nPrice;
                ASSERT_GT(tick.m_nPrice, 0);
                ASSERT_LE(tick.m_nPrice, up);
                ASSERT_GE(tick.m_nPrice, down);
                // An instrument with members, such as an index, may tick with no volume when its
                // value moves; others must trade at least 1.
                ASSERT_GE(tick.m_nVolume, instrument.m_members.empty() ? 1 : 0);
                // As ticks come in time order, comparing with the last bar is enough to see a new
                // minute. The new bar starts with volume 0 because the tick's volume is added
                // below for first and later ticks alike. A minute without ticks gets no bar.
                if (folded.empty() || folded.back().m_nTime != minute)
                    folded.push_back({date, minute, tick.m_nPrice, tick.m_nPrice, tick.m_nPrice, tick.m_nPrice, 0, ref});
                CSimBar& bar = folded.back();
                bar.m_nHigh = std::max(bar.m_nHigh, tick.m_nPrice);
                bar.m_nLow = std::min(bar.m_nLow, tick.m_nPrice);
                bar.m_nClose = tick.m_nPrice;
                bar.m_nVolume += tick.m_nVolume;
            }
            ASSERT_EQ(folded, day->m_minutes);
            // The daily bar carries time 0. Its close starts at 0 and is overwritten by each
            // minute in turn, so the last one remains.
            CSimBar fromMinutes{date, 0, folded.front().m_nOpen, folded.front().m_nHigh, folded.front().m_nLow, 0, 0, ref};
            for (const CSimBar& bar : folded) {
                fromMinutes.m_nHigh = std::max(fromMinutes.m_nHigh, bar.m_nHigh);
                fromMinutes.m_nLow = std::min(fromMinutes.m_nLow, bar.m_nLow);
                fromMinutes.m_nClose = bar.m_nClose;
                fromMinutes.m_nVolume += bar.m_nVolume;
            }
            EXPECT_EQ(fromMinutes, daily);
        }
    }
}

// Every instrument with a path of its own, from the anchor to years past
// today: each day's reference is the close before, every price on the grid and
// within the limits, and the walk stays near its base.
TEST(SimMarket, YearsOfDailyBarsOnTradingDaysOnly)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    // Ten years of 365 calendar days, which reaches into 2034.
    const LONG later = SimAddDays(kToday, 10 * 365);
    for (int symbol = 0; symbol < market.GetCount(); ++symbol) {
        const CSimInstrument& instrument = market.GetInstrument(symbol);
        // Derived instruments take their prices from others and breadth has no price, so the rules
        // of an independent walk do not apply to them.
        if (instrument.IsDerived() || instrument.m_nKind == SIM_KIND_BREADTH)
            continue;
        SCOPED_TRACE(instrument.m_strCode.GetString());
        std::vector<CSimBar> bars;
        ASSERT_TRUE(market.GetDailyBars(symbol, ShippedUniverse().m_nAnchor, later, bars));
        // 24 * 250 is 6000 bars, a floor for a span of over 24 years; a range cut short would fail
        // here while the per-bar checks still passed.
        EXPECT_GT(bars.size(), 24u * 250u);
        for (size_t i = 0; i < bars.size(); ++i) {
            const CSimBar& bar = bars[i];
            ASSERT_TRUE(SimIsTradingDay(bar.m_nDate));
            // The first bar has no predecessor to compare with. For the others the date must be
            // the very next trading day, so a gap fails as well as a wrong order.
            if (i > 0) {
                ASSERT_EQ(bar.m_nDate, SimNextTradingDay(bars[i - 1].m_nDate));
                ASSERT_EQ(bar.m_nRef, bars[i - 1].m_nClose);
            }
            ASSERT_LE(bar.m_nLow, std::min(bar.m_nOpen, bar.m_nClose));
            ASSERT_GE(bar.m_nHigh, std::max(bar.m_nOpen, bar.m_nClose));
            ASSERT_LE(bar.m_nHigh, instrument.LimitUp(bar.m_nRef));
            ASSERT_GE(bar.m_nLow, instrument.LimitDown(bar.m_nRef));
            for (const LONGLONG price : {bar.m_nOpen, bar.m_nHigh, bar.m_nLow, bar.m_nClose})
                ASSERT_TRUE(instrument.IsOnGrid(price));
            // The bounds are wide, a third to three times the base, but they apply on each day of
            // the span, so a walk that drifts away is caught wherever it happens.
            ASSERT_GT(bar.m_nClose, instrument.m_nBase / 3);
            ASSERT_LT(bar.m_nClose, instrument.m_nBase * 3);
        }
    }
    CSimBar bar;
    // The first date is a Saturday. The second is a Monday long before the history starts, so it
    // is refused for its age and not for its weekday.
    EXPECT_FALSE(market.GetDailyBar(market.Find("2330.TW"), 20240615, bar));
    EXPECT_FALSE(market.GetDailyBar(market.Find("2330.TW"), 20000103, bar));
}

// A day's past does not move with the day the market stands on: built on
// the day, the next, after a weekend or after New Year's Day, each symbol's
// day is the same, and the next trading day's reference is its close as it
// traded live.
TEST(SimMarket, ADayIsTheSameWhateverDayTheMarketStandsOn)
{
    // The first later date is the day after, which may itself be closed: 20270109 is a Saturday
    // and 20270101 a holiday. A market can thus stand on a day without trading and must still give
    // the same past.
    const struct {
        LONG day;
        std::vector<LONG> later;
    } days[] = {
        {20270108, {20270109, 20270111}},
        {20261231, {20270101, 20270104}},
        {20270105, {20270106, 20270108}},
        {kToday, {20240615, 20240617}},
    };
    for (const auto& d : days) {
        CSimMarket live(ShippedUniverse(), kSeed, d.day);
        // The near month's call nearest the index's reference, and its future.
        const CSimInstrument& tse = live.GetInstrument(live.Find("TSE.TW"));
        CSimBar tseBar;
        ASSERT_TRUE(live.GetDailyBar(live.Find("TSE.TW"), d.day, tseBar));
        // Brings the reference down to index points so that it can be compared with strikes: with
        // two decimals, 2200050 becomes 22000.5.
        const double points = static_cast<double>(tseBar.m_nRef) / std::pow(10.0, tse.m_nDecimals);
        const CSimInstrument* call = nullptr;
        for (int symbol = 0; symbol < live.GetCount(); ++symbol) {
            const CSimInstrument& contract = live.GetInstrument(symbol);
            if (contract.m_nKind != SIM_KIND_OPTION || !contract.m_bCall)
                continue;
            const auto gap = [points](const CSimInstrument& c) { return std::fabs(static_cast<double>(c.m_nStrike) - points); };
            // The earlier month wins first and the distance decides only within a month, so a
            // closer strike in a later month is not taken. On a tie the contract found first
            // stays.
            if (!call || contract.m_nMonth < call->m_nMonth || (contract.m_nMonth == call->m_nMonth && gap(contract) < gap(*call)))
                call = &contract;
        }
        ASSERT_TRUE(call);
        const std::string future = "FITX" + std::to_string(call->m_nMonth) + ".TF";
        const std::vector<std::string> codes = {"2330.TW", "1102.TW", "9910.TW", "TSE.TW", future, call->m_strCode.GetString(), "0700.HK"};
        for (const LONG later : d.later) {
            CSimMarket market(ShippedUniverse(), kSeed, later);
            for (const std::string& code : codes) {
                SCOPED_TRACE(std::to_string(d.day) + " on " + std::to_string(later) + " " + code);
                // Symbols are looked up by code in each market, because the list of contracts may
                // change with the day and the same number could then mean another instrument.
                const std::shared_ptr<const CSimDay> lived = live.GetDay(live.Find(code.c_str()), d.day);
                const int symbol = market.Find(code.c_str());
                ASSERT_GE(symbol, 0);
                const std::shared_ptr<const CSimDay> built = market.GetDay(symbol, d.day);
                ASSERT_TRUE(lived && built);
                ASSERT_FALSE(built->m_ticks.empty());
                EXPECT_EQ(built->m_daily.m_nClose, lived->m_daily.m_nClose);
                EXPECT_EQ(built->m_daily.m_nHigh, lived->m_daily.m_nHigh);
                EXPECT_EQ(built->m_daily.m_nLow, lived->m_daily.m_nLow);
                EXPECT_EQ(built->m_ticks.back().m_nPrice, lived->m_ticks.back().m_nPrice);
                EXPECT_EQ(built->m_ticks.back().m_nPrice, built->m_daily.m_nClose);
                CSimBar bar;
                ASSERT_TRUE(market.GetDailyBar(symbol, d.day, bar));
                EXPECT_EQ(bar, built->m_daily);
                // A contract's reference is the day's settlement, the same on either market.
                const std::shared_ptr<const CSimDay> next = market.GetDay(symbol, SimNextTradingDay(d.day));
                ASSERT_TRUE(next);
                // Without an underlying, the next reference is the close seen live. For a contract
                // it need not be the last trade, so the live market's own next day supplies the
                // expected value.
                const LONGLONG ref = market.GetInstrument(symbol).m_nUnderlying < 0
                    ? lived->m_daily.m_nClose
                    : live.GetDay(live.Find(code.c_str()), SimNextTradingDay(d.day))->m_daily.m_nRef;
                EXPECT_EQ(next->m_daily.m_nRef, ref);
            }
        }
    }
}

TEST(SimMarket, IndexFollowsItsMembers)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    const int index = market.Find("TSE.TW");
    const CSimInstrument& tse = market.GetInstrument(index);
    CSimBar bar;
    ASSERT_TRUE(market.GetDailyBar(index, kToday, bar));
    // The close is the members' closes weighted by their shares.
    double sum = 0, denominator = 0;
    for (size_t i = 0; i < tse.m_members.size(); ++i) {
        CSimBar member;
        ASSERT_TRUE(market.GetDailyBar(tse.m_members[i], kToday, member));
        // The index is its base times the sum of weight and close over the sum of weight and base.
        // If all members closed 10% above their bases, it would stand at 1.1 times its own. The
        // tolerance of 0.5 below is just the rounding to a whole price unit.
        sum += tse.m_weights[i] * static_cast<double>(member.m_nClose);
        denominator += tse.m_weights[i] * static_cast<double>(market.GetInstrument(tse.m_members[i]).m_nBase);
    }
    EXPECT_NEAR(static_cast<double>(bar.m_nClose), tse.m_nBase * sum / denominator, 0.5);

    // On a day the heaviest member moves most, the index moves its way.
    const int heaviest = market.Find("2330.TW");
    std::vector<CSimBar> index60, member60;
    market.GetDailyBars(index, 20240301, kToday, index60);
    market.GetDailyBars(heaviest, 20240301, kToday, member60);
    // Equal sizes allow the two series to be compared position by position.
    ASSERT_EQ(index60.size(), member60.size());
    int agree = 0;
    for (size_t i = 0; i < index60.size(); ++i)
        agree += (index60[i].m_nClose > index60[i].m_nRef) == (member60[i].m_nClose > member60[i].m_nRef);
    // Integer form of more than 60%: of 70 days, 42 give 420 against 420 and fail, while 43 pass.
    EXPECT_GT(agree * 10, static_cast<int>(index60.size()) * 6);

    // A future stays within a few percent of its index.
    const int future = market.Find("FITX202406.TF");
    CSimBar futureBar;
    ASSERT_TRUE(market.GetDailyBar(future, kToday, futureBar));
    // The index has two decimals and the future is in whole points, hence the 100. An index close
    // of 2200000 is 22000 points, so the future may be up to 660 away.
    EXPECT_NEAR(static_cast<double>(futureBar.m_nClose), bar.m_nClose / 100.0, bar.m_nClose / 100.0 * 0.03);
}

TEST(SimMarket, AnIndexsVolumeIsItsMembersTradedValueInTenThousands)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    struct {
        const char* code;
        // How many shares one unit of volume stands for. It differs between markets, and leaving
        // it out would make the traded value wrong by a factor of 1000.
        LONG sharesPerUnit;
    } cases[] = {{"TSE.TW", 1000}, {"TW50.TW", 1000}, {"OTC.TW", 1000}, {"HSI.HK", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const CSimInstrument& index = market.GetInstrument(market.Find(c.code));
        std::shared_ptr<const CSimDay> day = market.GetDay(market.Find(c.code), kToday);
        ASSERT_TRUE(day);
        double value = 0;
        for (int member : index.m_members) {
            const CSimInstrument& stock = market.GetInstrument(member);
            EXPECT_EQ(stock.SharesPerVolumeUnit(), c.sharesPerUnit);
            // Each trade is turned into money and then into ten thousands. A price of 100500 with
            // two decimals and a volume of 3 units of 1000 shares gives 1005 * 3000 = 3015000,
            // which counts as 301.5.
            for (const CSimTick& tick : market.GetDay(member, kToday)->m_ticks)
                value += static_cast<double>(tick.m_nPrice) * static_cast<double>(tick.m_nVolume) * c.sharesPerUnit
                    / std::pow(10.0, stock.m_nDecimals) / 10000.0;
        }
        LONGLONG volume = 0;
        for (const CSimTick& tick : day->m_ticks)
            volume += tick.m_nVolume;
        // The index prices a minute's trades at the minute's close.
        EXPECT_NEAR(static_cast<double>(volume), value, value * 0.01);
        EXPECT_EQ(day->m_daily.m_nVolume, volume);
        // The day's total must also fit a signed 32-bit integer.
        EXPECT_LT(volume, 2147483647LL);
    }
}

// An index's daily bars made side by side for a range are those of its days
// built whole one by one: across New Year's Day and weekends, from before the
// anchor, through days with members held at their limits, and
// for an index of two sessions a day.
TEST(SimMarket, AnIndexsRangeOfDailyBarsIsItsDaysBars)
{
    const struct {
        const char* code;
        LONG from;
        LONG to;
    } cases[] = {
        {"TSE.TW", 20231201, kToday}, {"TSE01.TW", 20240520, kToday}, {"TW50.TW", 20231220, 20240110},
        {"TSE.TW", 20091215, 20100210}, {"HSI.HK", 20231220, 20240131}, {"000001.SH", 20240101, 20240201},
    };
    // Two markets are used so that days built whole in one cannot serve the range asked of the
    // other; with a single market the comparison could be between a result and itself.
    CSimMarket ranged(ShippedUniverse(), kSeed, kToday);
    CSimMarket direct(ShippedUniverse(), kSeed, kToday);
    const CSimInstrument& tse = direct.GetInstrument(direct.Find("TSE.TW"));
    // Makes sure that the two shares held at their limits belong to the index. Otherwise the
    // ranges would pass without covering that case.
    for (const char* held : {"1102.TW", "9910.TW"})
        ASSERT_NE(std::find(tse.m_members.begin(), tse.m_members.end(), direct.Find(held)), tse.m_members.end());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int symbol = direct.Find(c.code);
        std::vector<CSimBar> bars;
        ASSERT_TRUE(ranged.GetDailyBars(symbol, c.from, c.to, bars));
        std::vector<CSimBar> built;
        // Walks calendar days and leaves it to GetDay to return nothing for closed days and for
        // those before the history starts, so the dates are not taken from the range under test.
        for (LONG date = c.from; date <= c.to; date = SimAddDays(date, 1)) {
            if (const std::shared_ptr<const CSimDay> day = direct.GetDay(symbol, date))
                built.push_back(day->m_daily);
        }
        ASSERT_GT(built.size(), 10u);
        // A range that starts too early is cut to the first day of history: from 20091215 the
        // first bar is 20100104.
        EXPECT_EQ(bars.front().m_nDate, std::max(SimTradingDayOnOrAfter(c.from), 20100104));
        std::string got, want;
        AppendBars(got, bars);
        AppendBars(want, built);
        // Comparing to a bool keeps the raw bytes out of the failure message.
        EXPECT_TRUE(got == want);
        // Asked again one day at a time, from what the range made.
        CSimBar bar;
        ASSERT_TRUE(ranged.GetDailyBar(symbol, bars.back().m_nDate, bar));
        EXPECT_EQ(bar.m_nClose, built.back().m_nClose);
        // New Year's Day lies inside some of the ranges just asked for, and must still be refused
        // instead of giving a neighbour's bar.
        EXPECT_FALSE(ranged.GetDailyBar(symbol, 20240101, bar));
    }
}

// History asked before the live day or in the middle of it, in one order or
// the other, gives the same bars and the same stream, byte for byte.
TEST(SimMarket, SameBytesWhateverTheOrderOfAsking)
{
    // Indices and contracts build every day of their range from their members: a short range.
    const std::vector<std::pair<const char*, LONG>> histories = {
        {"2330.TW", 20120102}, {"TSE.TW", 20240520},  {"0700.HK", 20150105},
        {"TWD.FX", 20100104},  {"FITX202406.TF", 20240527}, {"00878.TW", 20200102},
    };
    const LONGLONG dayStart = SimUtcMillis(kToday, 0);
    const LONGLONG noon = SimUtcMillis(kToday, 12 * 3600000LL);
    // The last millisecond of the local day, so the whole day's events fall within the pull.
    const LONGLONG dayEnd = SimUtcMillis(kToday, 86400000LL - 1);
    const auto history = [&](CSimMarket& market, size_t i) {
        std::vector<CSimBar> bars;
        EXPECT_TRUE(market.GetDailyBars(market.Find(histories[i].first), histories[i].second, kToday, bars));
        std::string bytes;
        AppendBars(bytes, bars);
        return bytes;
    };

    std::string first;
    {
        CSimMarket market(ShippedUniverse(), kSeed, kToday);
        for (size_t i = 0; i < histories.size(); ++i)
            first += history(market, i);
        // In this run the histories come first and the stream is then pulled in one go.
        CSimFeed feed(market, dayStart);
        std::vector<CSimEvent> events;
        feed.Pull(dayEnd, events);
        AppendEvents(first, events);
    }
    std::string second;
    {
        CSimMarket market(ShippedUniverse(), kSeed, kToday);
        CSimFeed feed(market, dayStart);
        std::vector<CSimEvent> events;
        // Here the stream is pulled up to noon, the histories are asked for in the middle, and the
        // rest follows. The event list is not cleared in between, so Pull has to append, with no
        // event lost or repeated at the join.
        feed.Pull(noon, events);
        std::vector<std::string> asked(histories.size());
        // Asks from the last history to the first but stores by position, so the bytes can be
        // joined in the order of the first run. The decrement inside the condition lets the
        // unsigned index reach 0 and then stop.
        for (size_t i = histories.size(); i-- > 0;)
            asked[i] = history(market, i);
        feed.Pull(dayEnd, events);
        for (const std::string& bytes : asked)
            second += bytes;
        AppendEvents(second, events);
    }
    // Two empty results would be equal too, so a minimum size is required before the comparison
    // means anything.
    ASSERT_GT(first.size(), 1000000u);
    EXPECT_TRUE(first == second);
}

// The prices carry no discounting, so call minus put equals forward minus strike, and at the money
// both are the same. For a forward of 100, one year and volatility 0.2, d1 is 0.1 and the price is
// 100 * (2 * N(0.1) - 1) = 7.9656. With no time left only the intrinsic value remains: 20 for the
// call struck at 80 and 0 for the put, without dividing by zero.
TEST(SimMarket, BlackPrices)
{
    struct {
        double forward, strike, years, volatility;
        BOOL call;
        double price;
    } cases[] = {
        {100, 100, 1, 0.2, TRUE, 7.9656},  {100, 100, 1, 0.2, FALSE, 7.9656}, {110, 100, 0.5, 0.3, TRUE, 14.7457},
        {100, 120, 0.25, 0.25, TRUE, 0.4401}, {100, 80, 0, 0.2, FALSE, 0},    {100, 80, 0, 0.2, TRUE, 20},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CSimMarket::BlackPrice(c.forward, c.strike, c.years, c.volatility, c.call), c.price, 1e-3)
            << c.forward << " " << c.strike;
}
