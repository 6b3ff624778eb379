#include "outside/ZNProxy/ZNBriefLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(ZNBriefLockTest, AFreeLockIsHeldAtOnceAndAHeldOneOnlyOnceItsHolderLetsGo)
{
    std::mutex lock;
    {
        const auto held = ZNLockBriefly(lock);
        EXPECT_TRUE(held.owns_lock());
    }
    // Holds past the spin and short of it: either way the caller gets the
    // lock, and only after the holder's last write.
    for (const auto hold : {std::chrono::microseconds(20), std::chrono::microseconds(5000)}) {
        std::atomic<bool> bTaken {false};
        int nWritten = 0;
        std::thread holder([&] {
            std::lock_guard<std::mutex> guard(lock);
            bTaken = true;
            std::this_thread::sleep_for(hold);
            nWritten = 1;
        });
        while (!bTaken)
            std::this_thread::yield();
        const auto held = ZNLockBriefly(lock);
        EXPECT_TRUE(held.owns_lock());
        EXPECT_EQ(nWritten, 1);
        holder.join();
    }
}
