#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNServerClock.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/Clock.h"
#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class ZNServerClockTest : public zultest::CProgramFolderTest {};

// Nothing configured the clock: mu.ini's setting chooses it. Started on a
// Tuesday evening, the market starts at that morning's open.
TEST_F(ZNServerClockTest, AMarketStartedOutsideASessionStartsAtTheLatestOpen)
{
    std::ofstream(File("mu.ini")) << "[SimMarket]\nClock=session\nSpeed=0\n";
    CProcessClock::SetWall((SimUtcMillis(20240102, 20 * 3600000LL)) * 1000);
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    EXPECT_EQ(ZNGetServerDate(), 20240102);
    EXPECT_EQ(ZNGetServerTime(), 90000);
    ZNFini();
}

// A market started outside a session replays the latest one, whatever hour
// its moments show; one started in a session runs live. The clock tells the
// other servers while it is published, and nothing once withdrawn.
TEST_F(ZNServerClockTest, AMarketStartedOutsideASessionReplays)
{
    std::ofstream(File("mu.ini")) << "[SimMarket]\nClock=session\nSpeed=0\n";
    const std::vector<CSimSession> sessions = {{9 * 60, 13 * 60 + 30}};
    const struct {
        LONG nDate;
        int nMinute;
        BOOL bReplay;
    } cases[] = {
        {20270104, 9 * 60 + 45, FALSE},
        {20270105, 13 * 60 + 29, FALSE},
        {20270105, 13 * 60 + 31, TRUE},
        {20270105, 20 * 60, TRUE},
        {20270106, 8 * 60, TRUE},
        {20270109, 11 * 60, TRUE},
        {20270101, 10 * 60, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nDate) + " " + std::to_string(c.nMinute));
        CProcessClock::SetWall(SimUtcMillis(c.nDate, c.nMinute * 60000LL) * 1000);
        LONGLONG nStart = 0;
        double dSpeed = 1;
        ASSERT_TRUE(CZNServerClock::Plan(sessions, &nStart, &dSpeed));
        EXPECT_EQ(CZNServerClock::IsReplay(nStart, sessions), c.bReplay);
        CZNServerClock clock;
        clock.Configure(nStart, dSpeed, CZNServerClock::IsReplay(nStart, sessions));
        EXPECT_EQ(SimIsMarketReplaying(), c.bReplay);
        CZNServerClock::Withdraw();
        EXPECT_FALSE(SimIsMarketReplaying());
    }
    EXPECT_FALSE(CZNServerClock::IsReplay(0, sessions)) << "the wall clock itself";
}

} // namespace
