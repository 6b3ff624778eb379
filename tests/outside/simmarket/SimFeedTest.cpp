/*
 * Pulls the market's events from CSimFeed and checks that the stream depends neither on the size
 * of the pulls nor on where they start. The same stream then serves as the measure for other
 * parts: CSimBook::At must give the book it last showed, and a recording played back through
 * CSimReplayer must equal what was recorded. Pull appends the events up to the given moment and
 * goes on from there at the next call. The clock test stands apart and works on the process-wide
 * CProcessClock.
 */
#include "outside/simmarket/SimBook.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimClock.h"
#include "outside/simmarket/SimFeed.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimRecorder.h"
#include "outside/simmarket/SimReplayer.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include "platform/core/Clock.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const ULONGLONG kSeed = 77;
const LONG kDay = 20240614;

LONGLONG At(LONG date, int hour, int minute)
{
    return SimUtcMillis(date, (hour * 60 + minute) * 60000LL);
}

} // namespace

TEST(SimFeed, TimeOrderedAndIndependentOfPullSteps)
{
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    CSimFeed once(market, At(kDay, 8, 0));
    std::vector<CSimEvent> all;
    ASSERT_TRUE(once.Pull(At(kDay, 9, 30), all));
    ASSERT_FALSE(all.empty());

    CSimFeed stepped(market, At(kDay, 8, 0));
    std::vector<CSimEvent> pieces;
    // The odd offset and step keep the limits away from round times: 12345 and 1000 are multiples
    // of 5 and 777 is not, so no step ends on a whole second. The pull after the loop brings the
    // stream to the same end as the single pull.
    for (LONGLONG t = At(kDay, 8, 0) + 777; t < At(kDay, 9, 30); t += 12345)
        stepped.Pull(t, pieces);
    stepped.Pull(At(kDay, 9, 30), pieces);
    EXPECT_EQ(pieces, all);

    // Indexed by event kind, so SIM_EVENT_STATS has to stay the highest kind number.
    int kinds[SIM_EVENT_STATS + 1] = {};
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_LE(all[i].m_nTime, At(kDay, 9, 30));
        if (i > 0) {
            ASSERT_LE(all[i - 1].m_nTime, all[i].m_nTime);
        }
        ++kinds[all[i].m_nKind];
        if (all[i].m_nKind == SIM_EVENT_BOOK) {
            const CSimEvent& book = all[i];
            // A book comes directly after the trade that changed it, with no event of another
            // symbol between them. The stream therefore cannot open with a book, and the index i -
            // 1 relies on that.
            const CSimEvent& trade = all[i - 1];
            ASSERT_EQ(trade.m_nSymbol, book.m_nSymbol);
            // The trade stands at the best bid or the best offer, an option's
            // within its quote; levels step outwards.
            if (market.GetInstrument(book.m_nSymbol).m_nKind == SIM_KIND_OPTION) {
                ASSERT_LE(book.m_bid[0].m_nPrice, trade.m_nPrice);
                ASSERT_GE(book.m_ask[0].m_nPrice, trade.m_nPrice);
            } else {
                ASSERT_TRUE(book.m_bid[0].m_nPrice == trade.m_nPrice || book.m_ask[0].m_nPrice == trade.m_nPrice);
            }
            for (int level = 1; level < SIM_BOOK_LEVELS; ++level) {
                // A price of 0 marks an empty level. On the bid side a filled level behind an
                // empty one would fail, as no positive price is below 0.
                if (book.m_bid[level].m_nPrice) {
                    ASSERT_LT(book.m_bid[level].m_nPrice, book.m_bid[level - 1].m_nPrice);
                }
                if (book.m_ask[level].m_nPrice) {
                    ASSERT_GT(book.m_ask[level].m_nPrice, book.m_ask[level - 1].m_nPrice);
                }
            }
        }
    }
    EXPECT_GT(kinds[SIM_EVENT_TICK], 0);
    EXPECT_GT(kinds[SIM_EVENT_BOOK], 0);
    EXPECT_GT(kinds[SIM_EVENT_BREADTH], 0);
    EXPECT_GT(kinds[SIM_EVENT_NEWS], 0);
    EXPECT_GT(kinds[SIM_EVENT_STATS], 0);

    // Starting mid-morning gives the tail of the same stream.
    CSimFeed late(market, At(kDay, 9, 10));
    std::vector<CSimEvent> tail;
    late.Pull(At(kDay, 9, 30), tail);
    ASSERT_FALSE(tail.empty());
    // The late feed's events are compared with the last ones of the full stream, so what it gives
    // after 09:10 may not depend on having seen the morning's start.
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), all.end() - static_cast<std::ptrdiff_t>(tail.size())));
}

TEST(SimBook, AtAMomentIsTheBookTheFeedLastShowed)
{
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    const int symbol = market.Find("2330.TW");
    ASSERT_GE(symbol, 0);
    CSimEvent before;
    EXPECT_FALSE(CSimBook::At(market, symbol, At(kDay, 8, 59), before)) << "no book before the first trade";
    for (const LONGLONG moment : {At(kDay, 9, 5), At(kDay, 10, 17), At(kDay, 13, 29)}) {
        CSimFeed feed(market, At(kDay, 8, 0));
        std::vector<CSimEvent> events;
        ASSERT_TRUE(feed.Pull(moment, events));
        const CSimEvent* pShown = nullptr;
        // Keeps the last book of the symbol up to the moment. The pointer leads into events, which
        // must not grow while it is used.
        for (const CSimEvent& event : events)
            if (event.m_nKind == SIM_EVENT_BOOK && event.m_nSymbol == symbol)
                pShown = &event;
        ASSERT_NE(pShown, nullptr);
        CSimEvent book;
        ASSERT_TRUE(CSimBook::At(market, symbol, moment, book));
        for (int level = 0; level < SIM_BOOK_LEVELS; ++level) {
            EXPECT_EQ(book.m_bid[level], pShown->m_bid[level]) << level;
            EXPECT_EQ(book.m_ask[level], pShown->m_ask[level]) << level;
        }
    }
}

TEST(SimFeed, QuietOutsideSessionsAndOverWeekends)
{
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    CSimFeed feed(market, At(20240615, 0, 0));
    std::vector<CSimEvent> events;
    // Runs from midnight on Saturday to 08:44 on Monday, when news is the one kind of event
    // allowed.
    feed.Pull(At(20240617, 8, 44), events);
    for (const CSimEvent& event : events)
        EXPECT_EQ(event.m_nKind, SIM_EVENT_NEWS);
}

TEST(SimReplayer, ReplayEqualsTheLiveStream)
{
    zultest::CTempFolder folder;
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    CSimFeed feed(market, At(kDay, 8, 40));
    std::vector<CSimEvent> live;
    CSimRecorder recorder;
    ASSERT_TRUE(recorder.Open(folder.File("day.db"), market)) << recorder.GetError();
    // The steps of 300000 ms are five minutes, so seven chunks are recorded one after another, the
    // first of them reaching back to the feed's start at 08:40.
    for (LONGLONG t = At(kDay, 8, 50); t <= At(kDay, 9, 20); t += 300000) {
        std::vector<CSimEvent> chunk;
        feed.Pull(t, chunk);
        ASSERT_TRUE(recorder.Record(chunk)) << recorder.GetError();
        live.insert(live.end(), chunk.begin(), chunk.end());
    }
    recorder.Close();

    CSimReplayer replayer;
    ASSERT_TRUE(replayer.Open(folder.File("day.db"), market)) << replayer.GetError();
    std::vector<CSimEvent> replayed;
    // Replaying in two pulls shows that the second goes on where the first stopped: an event lost
    // or repeated at 09:00 would break the comparison with live.
    ASSERT_TRUE(replayer.Pull(At(kDay, 9, 0), replayed));
    const size_t first = replayed.size();
    ASSERT_TRUE(replayer.Pull(At(kDay, 9, 20), replayed));
    EXPECT_LT(first, replayed.size());
    EXPECT_EQ(replayed, live);

    EXPECT_FALSE(replayer.Open(folder.File("missing.db"), market));
    EXPECT_FALSE(replayer.GetError().empty());
}

TEST(SimClock, VirtualStepsAndWallTime)
{
    // At speed 0 time stands still between steps, and each step adds 5000 ms, so two steps make 10
    // seconds.
    CSimClock manual(At(kDay, 9, 0), 0, 5000);
    EXPECT_TRUE(manual.IsVirtual());
    manual.Step();
    manual.Step();
    EXPECT_EQ(manual.Now(), At(kDay, 9, 0) + 10000);
    EXPECT_EQ(manual.LocalDate(), kDay);
    EXPECT_EQ(manual.LocalMillisOfDay(), 9 * 3600000LL + 10000);

    // The process clock counts microseconds, hence the factor 1000, and is set to 23:59:59 Taipei
    // time. Advancing it by 2000000 is two seconds, which at speed 60 moves the fast clock by 120
    // seconds, from 09:00 to 09:02.
    CProcessClock::SetWall((At(kDay, 23, 59) + 59000) * 1000);
    CSimClock fast(At(kDay, 9, 0), 60, 0);
    CProcessClock::Advance(2000000);
    EXPECT_EQ(fast.Now(), At(kDay, 9, 2));
    CSimClock wall;
    EXPECT_FALSE(wall.IsVirtual());
    // Two seconds past 23:59:59 in Taipei is the next day.
    EXPECT_EQ(wall.LocalDate(), 20240615);
    // The process clock is shared by the whole program, so without this later tests would go on
    // with the time set here.
    CProcessClock::Reset();
}
