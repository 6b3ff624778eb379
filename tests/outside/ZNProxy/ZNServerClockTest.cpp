#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNServerClock.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimClockSetting.h"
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
// its moments show; one started in a session, or at a start of its own,
// runs live. The quote server says so by the rule the brokerage reads from
// the same setting. The clock tells the other servers while it is
// published, and nothing once withdrawn.
TEST_F(ZNServerClockTest, AMarketStartedOutsideASessionReplaysAsTheBrokerageSays)
{
    const std::vector<CSimSession> sessions = {{9 * 60, 13 * 60 + 30}};
    const struct {
        const char* pszSetting;
        LONG nDate;
        int nMinute;
        BOOL bReplay;
    } cases[] = {
        {"Clock=session\nSpeed=0\n", 20270104, 9 * 60 + 45, FALSE},
        {"Clock=session\nSpeed=0\n", 20270105, 13 * 60 + 29, FALSE},
        {"Clock=session\nSpeed=0\n", 20270105, 13 * 60 + 31, TRUE},
        {"Clock=session\nSpeed=0\n", 20270105, 20 * 60, TRUE},
        {"Clock=session\nSpeed=0\n", 20270106, 8 * 60, TRUE},
        {"Clock=session\nSpeed=0\n", 20270109, 11 * 60, TRUE},
        {"Clock=session\nSpeed=0\n", 20270101, 10 * 60, TRUE},
        {"Clock=session\n", 20270105, 9 * 60 + 45, FALSE},
        {"Clock=wall\n", 20270109, 11 * 60, FALSE},
        {"Start=202701050930\n", 20270105, 20 * 60, FALSE},
        {"Start=202701050930\n", 20270109, 11 * 60, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszSetting) + std::to_string(c.nDate) + " " + std::to_string(c.nMinute));
        std::ofstream(File("mu.ini")) << "[SimMarket]\n" << c.pszSetting;
        const LONGLONG nWall = SimUtcMillis(c.nDate, c.nMinute * 60000LL);
        CProcessClock::SetWall(nWall * 1000);
        LONGLONG nStart = 0;
        double dSpeed = 1;
        BOOL bReplay = -1;
        ASSERT_TRUE(CZNServerClock::Plan(sessions, &nStart, &dSpeed, &bReplay));
        EXPECT_EQ(bReplay, c.bReplay);
        CSimClockSetting brokerage;
        ASSERT_TRUE(brokerage.Read(File("mu.ini").c_str()));
        EXPECT_EQ(brokerage.Replays(nWall, sessions), bReplay) << "the brokerage's reading";
        CZNServerClock clock;
        clock.Configure(nStart, dSpeed, bReplay);
        EXPECT_EQ(SimIsMarketReplaying(), c.bReplay);
        CZNServerClock::Withdraw();
        EXPECT_FALSE(SimIsMarketReplaying());
    }
}

} // namespace
