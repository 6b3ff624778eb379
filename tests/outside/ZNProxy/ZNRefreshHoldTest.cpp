#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(ZNRefreshHoldTest, AHeldRefreshWaitsUntilAborted)
{
    ZNSimHoldRefresh(TRUE);
    std::atomic<int> result {-1};
    std::thread worker([&] {
        DWORD done = 0;
        result = ZNRefreshSetting(0x7, &done, 0) ? 1 : 0;
    });
    while (ZNSimGetHeldRefreshCount() == 0)
        std::this_thread::yield();
    EXPECT_EQ(result, -1);
    ZNRefreshAbort();
    worker.join();
    EXPECT_EQ(result, 0);

    ZNSimHoldRefresh(FALSE);
    DWORD done = 0;
    EXPECT_TRUE(ZNRefreshSetting(0x7, &done, 0));
    EXPECT_EQ(done, 0x7u);
}
