#include "base/ServerClock.h"
#include "servers/ServerGroupChangeSvcImpl.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "platform/core/Clock.h"
#include "tests/servers/QuoteFeedFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ServerServicesTest : public CQuoteFeedTest {
protected:
    void SetUp() override
    {
        CQuoteFeedTest::SetUp();
        StartFeedModule();
    }

    static void SetLocal(int nDate, int nTime)
    {
        CTime tLocal(nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100, nTime % 100);
        CProcessClock::SetWall(static_cast<LONGLONG>(tLocal.GetTime()) * 1000000);
    }
    static time_t Local(int nDate, int nTime)
    {
        return CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100, nTime % 100)
            .GetTime();
    }
};

} // namespace

TEST_F(ServerServicesTest, TheGroupsComeFromTheLoginSessionAndAMoveSwapsTheFeed)
{
    CServerGroupChangeSvcImpl svc;
    IServerGroupChangeSvc& groups = svc;
    EXPECT_EQ(groups.CurrentServerGroupID(), "") << "no login, no group";
    EXPECT_TRUE(groups.OtherServerGroupIDs().empty());

    ASSERT_TRUE(MUSLogin(m_hSink, "feeduser", "secret", "127.0.0.1", "mussvr", "", ""));
    EXPECT_EQ(groups.CurrentServerGroupID(), MUS_SIM_GROUP_ID);
    EXPECT_EQ(groups.CurrentServerGroupName(), MUS_SIM_GROUP_NAME);
    EXPECT_EQ(groups.OtherServerGroupIDs(), std::vector<CString>{MUS_SIM_GROUP2_ID});
    EXPECT_EQ(groups.OtherServerGroupNames(), std::vector<CString>{MUS_SIM_GROUP2_NAME});

    EXPECT_TRUE(groups.HandleChangeServerGroup(MUS_SIM_GROUP2_ID));
    PumpUntilIdle();
    EXPECT_EQ(groups.CurrentServerGroupID(), MUS_SIM_GROUP2_ID);
    EXPECT_EQ(groups.OtherServerGroupNames(), std::vector<CString>{MUS_SIM_GROUP_NAME});
    MUSLogout(m_hSink);
}

// The simulated server's clock stands still here, so what moves between
// syncs is the local clock carrying the last offset.
TEST_F(ServerServicesTest, TheClockSyncsEveryFiveMinutesAndRunsOnTheOffsetBetween)
{
    SetLocal(20240131, 80000);
    ASSERT_TRUE(ZNSetServerTime(20240131, 93005));
    CServerClock clock;
    EXPECT_EQ(clock.GetTime(FALSE), Local(20240131, 93005));

    ASSERT_TRUE(ZNSetServerTime(20240131, 100000));
    CProcessClock::Advance(10 * 1000000LL);
    EXPECT_EQ(clock.GetTime(FALSE), Local(20240131, 93015)) << "not read again within five minutes";
    EXPECT_EQ(clock.GetTime(TRUE), Local(20240131, 100000)) << "forced";

    ASSERT_TRUE(ZNSetServerTime(20240131, 110000));
    CProcessClock::Advance(299 * 1000000LL);
    EXPECT_EQ(clock.GetTime(FALSE), Local(20240131, 100459));
    CProcessClock::Advance(1000000LL);
    EXPECT_EQ(clock.GetTime(FALSE), Local(20240131, 110000)) << "300 s after the sync";

    ASSERT_TRUE(ZNSetServerTime(20240131, 120000));
    SetLocal(20240131, 70000);
    EXPECT_EQ(clock.GetTime(FALSE), Local(20240131, 120000)) << "the local clock went back";

    clock.Reset();
    ASSERT_TRUE(ZNSetServerTime(20240131, 93005));
    clock.Sync();
    EXPECT_EQ(clock.GetTime(FALSE), Local(20240131, 93005));
}
