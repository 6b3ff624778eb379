/*
 * Checks the numbered lists of statistics that CSimMarketStats keeps for indices, shares and
 * futures. A list is a row of records, and a record maps field numbers to values, read with Get.
 * The statistics are filled by CatchUp up to a moment, by adding the feed's events one at a time,
 * or by the first and then the second, and must come out the same. Several tests read one finished
 * day shared by the program; those that watch figures change build their own market, statistics
 * and feed. Expected values come from other lists, from the day's ticks or from sums made over the
 * events.
 */
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimFeed.h"
#include "outside/simmarket/SimMarketStats.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

const ULONGLONG kSeed = 77;
const LONG kDay = 20240614;
const char* const kIndices[] = {"TSE.TW", "OTC.TW", "TSE23.TW", "TSE28.TW", "TW50.TW"};

LONGLONG At(LONG date, int hour, int minute)
{
    return SimUtcMillis(date, (hour * 60 + minute) * 60000LL);
}

// One market and its whole day's statistics, made once for the program.
struct CDay {
    // The statistics are built on the market, so the market has to be declared first: members are
    // constructed in the order of their declaration.
    CSimMarket m_market{ShippedUniverse(), kSeed, kDay};
    CSimMarketStats m_stats{m_market, kDay};
    CDay() { m_stats.CatchUp(At(kDay, 23, 0)); }
    const std::vector<CSimStatRecord>& List(const char* code, int nList) const
    {
        // GetList gives null when the symbol keeps no such list. Callers get an empty list
        // instead, so their checks on size fail without a null being read.
        const std::vector<CSimStatRecord>* list = m_stats.GetList(m_market.Find(code), nList);
        static const std::vector<CSimStatRecord> none;
        return list != nullptr ? *list : none;
    }
};

const CDay& WholeDay()
{
    // The first caller builds the day and the others reuse it. It is handed out as const, so that
    // one test cannot alter what the next one reads.
    static const std::unique_ptr<CDay> day = std::make_unique<CDay>();
    return *day;
}

} // namespace

TEST(SimMarketStats, IndicesKeepOneCumulativeRecordEverySessionMinute)
{
    const CDay& day = WholeDay();
    for (const char* code : kIndices) {
        SCOPED_TRACE(code);
        const CSimInstrument& index = day.m_market.GetInstrument(day.m_market.Find(code));
        for (int nList : CSimMarketStats::ListsOf(index)) {
            SCOPED_TRACE(nList);
            const std::vector<CSimStatRecord>& list = day.List(code, nList);
            // An index has a record for each minute of its session, whether or not its members
            // traded in it.
            ASSERT_EQ(static_cast<int>(list.size()), index.SessionMinutes());
            // The lists named here show how things stand at the minute, such as members up and
            // down or volumes waiting in the books, and may fall again. The others are running
            // totals of the day.
            const BOOL bCumulative = nList != 6 && nList != 8 && nList != 19 && nList != 20 && nList != 45;
            for (size_t i = 0; i < list.size(); ++i) {
                // Field 47 is the start of the minute in seconds from midnight: minute 540, which
                // is 09:00, gives 32400.
                EXPECT_EQ(list[i].Get(47), index.MinuteAt(static_cast<int>(i)) * 60);
                for (int f = 1; f < list[i].m_nCount; ++f)
                    EXPECT_GE(list[i].m_nValues[f], 0);
                if (!bCumulative || i == 0)
                    continue;
                for (int f = 1; f < list[i].m_nCount; ++f) {
                    const int field = list[i].m_nFields[f];
                    // Fields 117 and 118 are quotients of two running totals, so they can fall
                    // while both totals rise.
                    if (field != 117 && field != 118) {
                        EXPECT_GE(list[i].m_nValues[f], list[i - 1].m_nValues[f]) << "field " << field;
                    }
                }
            }
        }
        const std::vector<CSimStatRecord>& orders = day.List(code, 2);
        EXPECT_GT(orders.back().Get(40), 0);
        EXPECT_GT(orders.back().Get(97), 0);
    }
}

TEST(SimMarketStats, PartsNeverExceedTheirWholes)
{
    const CDay& day = WholeDay();
    for (const char* code : kIndices) {
        SCOPED_TRACE(code);
        const int members = static_cast<int>(day.m_market.GetInstrument(day.m_market.Find(code)).m_members.size());
        const auto& all = day.List(code, 33);
        for (size_t i = 0; i < all.size(); ++i) {
            const CSimStatRecord& r = all[i];
            // List 33, the figures of all members, repeats list 2 record for record.
            EXPECT_EQ(r, day.List(code, 2)[i]);
            // Fields 351 to 354 are parts of fields 40 to 43, each of the one in the same place.
            for (int f = 0; f < 4; ++f)
                EXPECT_LE(r.Get(351 + f), r.Get(40 + f));
            // The quotient is given in hundredths with its fraction cut off, and is 0 while
            // nothing has been counted. Totals of 500 and 300 give 50000 / 300 = 166. The product
            // is made in 64 bits because the totals themselves may come near the range of an int.
            EXPECT_EQ(r.Get(117), r.Get(41) > 0 ? static_cast<int>(100LL * r.Get(40) / r.Get(41)) : 0);
            EXPECT_EQ(r.Get(118), r.Get(43) > 0 ? static_cast<int>(100LL * r.Get(42) / r.Get(43)) : 0);
            // The member subsets: two halves by weight, the ten heaviest; and two trading periods.
            for (int field : {40, 41, 42, 43, 97, 98, 351, 352, 353, 354}) {
                EXPECT_EQ(day.List(code, 34)[i].Get(field) + day.List(code, 35)[i].Get(field), r.Get(field));
                // The opening and closing periods leave out the trading between them, so together
                // they are at most the whole, whereas the two halves above must add up to it
                // exactly.
                EXPECT_LE(day.List(code, 36)[i].Get(field) + day.List(code, 37)[i].Get(field), r.Get(field));
                EXPECT_LE(day.List(code, 63)[i].Get(field), r.Get(field));
            }
            const CSimStatRecord& sides = day.List(code, 4)[i];
            EXPECT_LE(sides.Get(54) + sides.Get(55), r.Get(97));
            const CSimStatRecord& breadth = day.List(code, 6)[i];
            // Each member is counted once as up, down or unchanged, including those that have not
            // traded yet. Fields 59 and 60 are subsets of the members up and of those down.
            EXPECT_EQ(breadth.Get(56) + breadth.Get(57) + breadth.Get(58), members);
            EXPECT_LE(breadth.Get(59), breadth.Get(56));
            EXPECT_LE(breadth.Get(60), breadth.Get(57));
            const CSimStatRecord& moves = day.List(code, 7)[i];
            // The amount dealt is split three ways without a remainder, and fields 63 and 64 are
            // parts of the first two shares.
            EXPECT_EQ(moves.Get(61) + moves.Get(62) + moves.Get(65), r.Get(97));
            EXPECT_LE(moves.Get(63), moves.Get(61));
            EXPECT_LE(moves.Get(64), moves.Get(62));
            // Lists 19 and 20 each cover a part of the books that list 8 covers in full, so none
            // of their four figures can be larger.
            for (int field = 72; field <= 75; ++field) {
                EXPECT_LE(day.List(code, 19)[i].Get(field), day.List(code, 8)[i].Get(field));
                EXPECT_LE(day.List(code, 20)[i].Get(field), day.List(code, 8)[i].Get(field));
            }
            EXPECT_LE(day.List(code, 8)[i].Get(73), day.List(code, 8)[i].Get(72));
        }
    }
}

TEST(SimMarketStats, ContinuousTradingIsTheWholeLessTheOpeningAndClosingPeriods)
{
    const CDay& day = WholeDay();
    for (const char* code : kIndices) {
        SCOPED_TRACE(code);
        const int members = static_cast<int>(day.m_market.GetInstrument(day.m_market.Find(code)).m_members.size());
        const auto& all = day.List(code, 33);
        const auto& opening = day.List(code, 36);
        const auto& closing = day.List(code, 37);
        const auto& sides = day.List(code, 4);
        const auto& inOut = day.List(code, 44);
        const auto& breadth = day.List(code, 6);
        const auto& continuous = day.List(code, 45);
        const size_t n = all.size();
        ASSERT_GT(n, 10u);
        // The opening is the first minute, the closing the last five: neither holds the rest of the day.
        EXPECT_GT(opening.front().Get(40), 0);
        EXPECT_GT(closing.back().Get(97), 0);
        // Record n - 6 is the last one before the closing period. In a session of 270 minutes that
        // is 264, or 13:24, and the closing takes 265 to 269. Anything dealt by then beyond the
        // opening's amount belongs to continuous trading.
        EXPECT_GT(all[n - 6].Get(97) - opening[n - 6].Get(97), 0);
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            for (int field : {40, 41, 42, 43, 97, 98}) {
                // The opening period is over with the first minute, so its totals are already
                // final in record 0 and stay the same in all later records.
                EXPECT_EQ(opening[i].Get(field), opening.back().Get(field)) << "field " << field;
                if (i + 6 < n) {
                    EXPECT_EQ(closing[i].Get(field), 0) << "field " << field;
                }
            }
            if (i == 0) {
                // Continuous trading has not begun: every member stands unchanged.
                EXPECT_EQ(continuous[i].Get(58), members);
                EXPECT_EQ(inOut[i].Get(14) + inOut[i].Get(15), 0);
                continue;
            }
            for (int field = 56; field <= 60; ++field) {
                // Up to record n - 6 the continuous list counts members as the ordinary breadth
                // list does. From the closing period on it stays as it was at n - 6, so price
                // moves in the last five minutes do not show.
                const CSimStatRecord& standing = i + 5 < n ? breadth[i] : continuous[n - 6];
                EXPECT_EQ(continuous[i].Get(field), standing.Get(field)) << "field " << field;
            }
            const int inside = i + 5 < n ? 1 : 0;
            // Compares what each minute adds, not the totals, because list 4 also holds the
            // opening minute and list 44 does not. If field 54 rises from 120 to 150 within
            // continuous trading, field 14 must rise by 30; in the closing minutes it must not
            // rise.
            EXPECT_EQ(inOut[i].Get(14) - inOut[i - 1].Get(14), inside * (sides[i].Get(54) - sides[i - 1].Get(54)));
            EXPECT_EQ(inOut[i].Get(15) - inOut[i - 1].Get(15), inside * (sides[i].Get(55) - sides[i - 1].Get(55)));
        }
    }
}

TEST(SimMarketStats, SameSeedSameListsFromAnyStart)
{
    const CDay& day = WholeDay();
    // Caught up to mid-morning, then fed the live stream as the quote server is.
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    CSimMarketStats late(market, kDay);
    late.CatchUp(At(kDay, 10, 17));
    // The feed starts at the very moment CatchUp ended. A gap between the two would lose events
    // and an overlap would count them twice.
    CSimFeed feed(market, At(kDay, 10, 17));
    std::vector<CSimEvent> events;
    // The pulls end at 11:00, 15:00, 19:00 and 23:00, the last being where the shared day was
    // caught up to as well.
    for (int hour = 11; hour <= 23; hour += 4) {
        // Pull appends, so events left over from the pull before would be added a second time.
        events.clear();
        feed.Pull(At(kDay, hour, 0), events);
        for (const CSimEvent& event : events)
            late.Add(event);
    }
    const int symbols[] = {market.Find("TSE.TW"), market.Find("TW50.TW"), market.Find("TSEADV.TW"),
        market.Find("000001.SH"), market.Find("2330.TW")};
    for (int symbol : symbols) {
        std::vector<int> lists = CSimMarketStats::ListsOf(market.GetInstrument(symbol));
        const std::vector<int>& trades = CSimMarketStats::TradeListsOf(market.GetInstrument(symbol));
        // Lists kept by the minute and lists kept at trades are announced separately; joined, they
        // cover the lists of an index as well as those of a share.
        lists.insert(lists.end(), trades.begin(), trades.end());
        for (int nList : lists) {
            ASSERT_NE(late.GetList(symbol, nList), nullptr);
            EXPECT_EQ(*late.GetList(symbol, nList), *day.m_stats.GetList(symbol, nList)) << symbol << " " << nList;
        }
    }
    CSimMarket other(ShippedUniverse(), kSeed + 1, kDay);
    CSimMarketStats otherStats(other, kDay);
    otherStats.CatchUp(At(kDay, 9, 30));
    // The other market is caught up only to 09:30, so it is compared with as many leading records
    // of the full day. A mere difference in length would otherwise pass for a different market.
    EXPECT_NE(*otherStats.GetList(symbols[0], 2), std::vector<CSimStatRecord>(day.List("TSE.TW", 2).begin(),
        day.List("TSE.TW", 2).begin() + static_cast<std::ptrdiff_t>(otherStats.GetList(symbols[0], 2)->size())));
}

TEST(SimMarketStats, SnapshotsAndTheMainlandSecondLine)
{
    const CDay& day = WholeDay();
    for (int nList : {11, 12, 13, 14, 15, 16, 17, 18, 23}) {
        const auto& list = day.List("TSEADV.TW", nList);
        ASSERT_EQ(list.size(), 1u) << nList;
        // These lists hold a single record that is renewed in place. After the session it stays at
        // 13:30, which is 48600 seconds.
        EXPECT_EQ(list[0].Get(47), 13 * 3600 + 30 * 60);
    }
    EXPECT_GT(day.List("TSEADV.TW", 11)[0].Get(48), 0);
    EXPECT_EQ(day.List("TSEADV.TW", 12)[0].Get(54), day.List("TSE.TW", 4).back().Get(54));
    // The same amount can stand under another field number in the snapshot: field 15 here is field
    // 55 of the index's own list.
    EXPECT_EQ(day.List("TSEADV.TW", 13)[0].Get(15), day.List("TSE.TW", 4).back().Get(55));
    EXPECT_EQ(day.List("TSEADV.TW", 14)[0].Get(73), day.List("TSE.TW", 8).back().Get(73));
    EXPECT_EQ(day.List("TSEADV.TW", 18)[0].Get(61), day.List("TSE.TW", 7).back().Get(61));
    EXPECT_GT(day.List("TSEADV.TW", 11)[0].Get(51), 0);
    // The snapshot is renewed every 5 seconds: its amount, in the index's own
    // volume unit (NT$10,000) as its charts read it, is that of the last 5,
    // at least what traded away from the reference in them.
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    CSimMarketStats stats(market, kDay);
    // One millisecond past 10:00:05, so the snapshot of that second is already made. The pull of
    // 5000 ms further on then takes in exactly one renewal, the one at 10:00:10.
    const LONGLONG start = At(kDay, 10, 0) + 5001;
    stats.CatchUp(start);
    const int adv = market.Find("TSEADV.TW");
    const int tse = market.Find("TSE.TW");
    EXPECT_EQ(stats.GetList(adv, 11)->at(0).Get(47), 10 * 3600 + 5);
    const int deal = stats.GetList(tse, 33)->back().Get(97);
    // Adds up the day's amounts traded above and below the reference. These are running totals, so
    // the value before and the value after must be subtracted to get what the five seconds added.
    const auto away = [&] { return stats.GetList(adv, 23)->at(0).Get(165) + stats.GetList(adv, 23)->at(0).Get(166); };
    const LONGLONG nAwayBefore = away();
    CSimFeed feed(market, start);
    std::vector<CSimEvent> events;
    feed.Pull(start + 5000, events);
    for (const CSimEvent& event : events)
        stats.Add(event);
    EXPECT_EQ(stats.GetList(adv, 11)->at(0).Get(47), 10 * 3600 + 10);
    // Both moments lie within the minute of 10:00, so the record of a minute still running has to
    // grow with its trades and cannot wait for the minute's end.
    EXPECT_GT(stats.GetList(tse, 33)->back().Get(97), deal);
    // One unit is allowed for, as the amounts are kept in whole units.
    EXPECT_GE(stats.GetList(adv, 11)->at(0).Get(51), away() - nAwayBefore - 1);
    EXPECT_GT(stats.GetList(adv, 11)->at(0).Get(51), 0);

    for (const char* code : {"000001.SH", "399001.SZ"}) {
        const CSimInstrument& mainland = day.m_market.GetInstrument(day.m_market.Find(code));
        // For the mainland indices list 11 is a line with one record a minute, not a single
        // snapshot. Its last value must lie within 5 percent of the index's close without being
        // equal to it, so it is a second line and no copy of the first.
        const auto& line = day.List(code, 11);
        ASSERT_EQ(static_cast<int>(line.size()), mainland.SessionMinutes()) << code;
        // GetDay cannot be called on a const market. The market behind the reference was not
        // created const, which is what makes the cast permissible.
        const std::shared_ptr<const CSimDay> own = const_cast<CSimMarket&>(day.m_market).GetDay(day.m_market.Find(code), kDay);
        ASSERT_TRUE(own);
        EXPECT_NEAR(line.back().Get(48), own->m_daily.m_nClose, own->m_daily.m_nClose * 0.05);
        EXPECT_NE(line.back().Get(48), own->m_daily.m_nClose);
    }
    EXPECT_EQ(day.m_market.Find("QVEI.TE"), -1);
    // An instrument that is in the market but keeps no such list yields null.
    EXPECT_EQ(day.m_stats.GetList(day.m_market.Find("0056.TW"), 2), nullptr);
}

// The index publishes one value a minute; the snapshot's moves with the
// members' trades between them and meets the published one at each minute's end.
TEST(SimMarketStats, TheSnapshotsIndexMovesBetweenTheIndexsMinutes)
{
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    CSimMarketStats stats(market, kDay);
    const int adv = market.Find("TSEADV.TW");
    const int tse = market.Find("TSE.TW");
    // Starting a millisecond after 10:00 leaves out the snapshot of 10:00:00. Up to and including
    // 10:05:00 there are then five minute ends, 10:01 to 10:05, and five minutes with snapshots in
    // between.
    const LONGLONG start = At(kDay, 10, 0) + 1;
    stats.CatchUp(start);
    CSimFeed feed(market, start);
    std::vector<CSimEvent> events;
    feed.Pull(At(kDay, 10, 5), events);
    LONGLONG published = 0;
    std::map<int, std::set<int>> valuesByMinute;
    int minuteEnds = 0;
    for (const CSimEvent& event : events) {
        // Each event is added before the snapshot is read, and the snapshot is read at once,
        // because the next renewal overwrites it. At a full minute the index's own tick must come
        // before the snapshot's event for the two values to agree.
        stats.Add(event);
        if (event.m_nKind == SIM_EVENT_TICK && event.m_nSymbol == tse)
            published = event.m_nPrice;
        if (event.m_nKind != SIM_EVENT_STATS || event.m_nSymbol != adv)
            continue;
        const CSimStatRecord& snapshot = stats.GetList(adv, 11)->at(0);
        const int seconds = snapshot.Get(47);
        if (seconds % 60 == 0) {
            EXPECT_EQ(snapshot.Get(48), published) << seconds;
            ++minuteEnds;
        } else {
            // Renewal every 5 seconds gives eleven snapshots between two minute ends, from :05 to
            // :55. The set keeps only distinct values, so at least three of them must differ.
            valuesByMinute[seconds / 60].insert(snapshot.Get(48));
        }
    }
    EXPECT_EQ(minuteEnds, 5);
    ASSERT_EQ(valuesByMinute.size(), 5u);
    for (const auto& [minute, values] : valuesByMinute)
        EXPECT_GE(values.size(), 3u) << minute;
}

// The sums kept as books and prices change are those of the members' books and prices at the time.
TEST(SimMarketStats, BookAndBreadthFiguresAreThoseOfTheMembersNow)
{
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    CSimMarketStats stats(market, kDay);
    const int tse = market.Find("TSE.TW");
    const std::vector<int>& members = market.GetInstrument(tse).m_members;
    std::map<int, CSimEvent> books;
    std::map<int, LONGLONG> last;
    // There is no CatchUp here: the feed starts at midnight and the statistics are built from the
    // events alone, the same ones the test keeps its own sums of.
    CSimFeed feed(market, SimUtcMillis(kDay, 0));
    std::vector<CSimEvent> events;
    feed.Pull(At(kDay, 10, 0), events);
    for (const CSimEvent& event : events) {
        stats.Add(event);
        // Later events replace earlier ones, so after the loop the maps hold each symbol's book
        // and price as of 10:00.
        if (event.m_nKind == SIM_EVENT_BOOK)
            books[event.m_nSymbol] = event;
        else if (event.m_nKind == SIM_EVENT_TICK)
            last[event.m_nSymbol] = event.m_nPrice;
    }
    LONGLONG five[2] = {}, best[2] = {};
    int up = 0, down = 0;
    for (int member : members) {
        const std::shared_ptr<const CSimDay> day = market.GetDay(member, kDay);
        ASSERT_TRUE(day);
        const auto price = last.find(member);
        if (price != last.end()) {
            // The comparison adds 1 or 0. A member at its reference counts on neither side, and
            // one that has not traded is passed over.
            up += price->second > day->m_daily.m_nRef;
            down += price->second < day->m_daily.m_nRef;
        }
        const auto book = books.find(member);
        if (book == books.end())
            continue;
        for (int level = 0; level < SIM_BOOK_LEVELS; ++level) {
            // A level whose price is 0 is empty, and its volume is left out of the sum.
            five[0] += book->second.m_bid[level].m_nPrice > 0 ? book->second.m_bid[level].m_nVolume : 0;
            five[1] += book->second.m_ask[level].m_nPrice > 0 ? book->second.m_ask[level].m_nVolume : 0;
        }
        best[0] += book->second.m_bid[0].m_nPrice > 0 ? book->second.m_bid[0].m_nVolume : 0;
        best[1] += book->second.m_ask[0].m_nPrice > 0 ? book->second.m_ask[0].m_nVolume : 0;
    }
    ASSERT_GT(five[0], 0);
    const CSimStatRecord& levels = stats.GetList(tse, 8)->back();
    const CSimStatRecord& top = stats.GetList(tse, 19)->back();
    // Although the events run to 10:00, the last record is the minute that began at 09:59, or
    // 35940 seconds.
    EXPECT_EQ(levels.Get(47), 9 * 3600 + 59 * 60);
    EXPECT_EQ(levels.Get(72), five[0]);
    EXPECT_EQ(levels.Get(74), five[1]);
    // List 19 counts the best level alone, where list 8 counts all the levels of the book.
    EXPECT_EQ(top.Get(72), best[0]);
    EXPECT_EQ(top.Get(74), best[1]);
    EXPECT_EQ(stats.GetList(tse, 6)->back().Get(56), up);
    EXPECT_EQ(stats.GetList(tse, 6)->back().Get(57), down);
}

TEST(SimMarketStats, SharesAndFuturesKeepTheirOwnOrdersAndDealsAtEachTrade)
{
    const CDay& day = WholeDay();
    // The same seed makes the same days.
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    int future = -1;
    for (int symbol = 0; symbol < market.GetCount() && future < 0; ++symbol) {
        const CSimInstrument& instrument = market.GetInstrument(symbol);
        // A contract of the product without a day on this date is passed over, since the checks
        // below read its ticks.
        if (instrument.m_nKind == SIM_KIND_FUTURE && instrument.m_strProduct == "FITX" && market.GetDay(symbol, kDay))
            future = symbol;
    }
    ASSERT_GE(future, 0);
    EXPECT_TRUE(CSimMarketStats::TradeListsOf(day.m_market.GetInstrument(day.m_market.Find("TSE.TW"))).empty());
    for (int symbol : {day.m_market.Find("2330.TW"), future}) {
        SCOPED_TRACE(symbol);
        // Each traded minute's record holds the day's deals up to its last trade.
        std::map<int, std::pair<LONGLONG, LONGLONG>> byMinute;
        LONGLONG volume = 0;
        LONGLONG count = 0;
        for (const CSimTick& tick : market.GetDay(symbol, kDay)->m_ticks) {
            volume += tick.m_nVolume;
            ++count;
            // The key is the start of the trade's minute in seconds: a trade at 09:00:42.500 is
            // 32442500 ms into the day, which gives minute 540 and the key 32400. A later trade in
            // the same minute overwrites the entry, so the totals after the last one remain.
            byMinute[static_cast<int>((tick.m_nTime - SimUtcMillis(kDay, 0)) / 60000) * 60] = {volume, count};
        }
        const std::vector<CSimStatRecord>* list = day.m_stats.GetList(symbol, 2);
        ASSERT_NE(list, nullptr);
        // Unlike an index, a share or a future has no record for a minute without a trade.
        ASSERT_EQ(list->size(), byMinute.size());
        size_t i = 0;
        // The map runs through its keys in ascending order, which is the time order of the list,
        // so both can be walked side by side.
        for (const auto& [minute, deals] : byMinute) {
            const CSimStatRecord& r = (*list)[i++];
            EXPECT_EQ(r.Get(47), minute);
            EXPECT_EQ(r.Get(97), deals.first);
            EXPECT_EQ(r.Get(98), deals.second);
            // Volume per deal in hundredths, with the fraction cut off: 250 in 40 deals gives
            // 25000 / 40 = 625.
            EXPECT_EQ(r.Get(119), 100 * deals.first / deals.second);
        }
        EXPECT_GT(list->back().Get(40), 0);
        EXPECT_GT(list->back().Get(42), 0);
        EXPECT_EQ(list->back().Get(117), 100 * list->back().Get(40) / list->back().Get(41));
    }
    // The future's inner value follows its index, in the future's price units.
    const CSimInstrument& contract = market.GetInstrument(future);
    const std::vector<CSimStatRecord>* inner = day.m_stats.GetList(future, SIM_LIST_INNERVALUE);
    ASSERT_NE(inner, nullptr);
    ASSERT_FALSE(inner->empty());
    const CSimTick& last = market.GetDay(contract.m_nUnderlying, kDay)->m_ticks.back();
    const int nIndexDecimals = market.GetInstrument(contract.m_nUnderlying).m_nDecimals;
    // Moves the index's price to the future's number of decimals. With two decimals on the index
    // and none on the future the factor is 0.01, so 2215034 becomes 22150.34 and is rounded to
    // 22150.
    const double scale = std::pow(10.0, contract.m_nDecimals - nIndexDecimals);
    EXPECT_EQ(inner->back().Get(47), static_cast<int>((last.m_nTime - SimUtcMillis(kDay, 0)) / 60000) * 60);
    EXPECT_EQ(inner->back().Get(48), std::llround(static_cast<double>(last.m_nPrice) * scale));
    // A share has no index to follow and so keeps no list of inner values.
    EXPECT_EQ(day.m_stats.GetList(day.m_market.Find("2330.TW"), SIM_LIST_INNERVALUE), nullptr);
}

// The index board's 委買金額 and 委賣金額 (40 and 42) sum its members' bids
// and asks: in the board's units of ten thousand they differ, as the market
// leans, by more than the draws of the books would by chance.
TEST(SimMarketStats, AnIndexsBidsAndAsksDifferAsTheMarketLeans)
{
    const CDay& day = WholeDay();
    for (const char* code : {"TSE.TW", "OTC.TW"}) {
        SCOPED_TRACE(code);
        const std::vector<CSimStatRecord>& flows = day.List(code, 2);
        ASSERT_FALSE(flows.empty());
        // The last record holds the totals of the whole day.
        const double dBids = flows.back().Get(40);
        const double dAsks = flows.back().Get(42);
        ASSERT_GT(dBids + dAsks, 0);
        // The gap must exceed 2 percent of the larger side: 1000 against 970 passes, as 30 is more
        // than 20, while 1000 against 990 does not.
        EXPECT_GT(std::fabs(dBids - dAsks), 0.02 * std::max(dBids, dAsks)) << dBids << " " << dAsks;
    }
}
