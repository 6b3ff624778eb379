#include "outside/ZNProxy/ZNProxy.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"
#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

#include <fstream>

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

} // namespace
