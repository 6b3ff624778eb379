/*
 * Checks that an object removed from the table on one thread is no longer found by another that
 * had found it earlier. The threads take turns through step, guarded by a mutex and a condition
 * variable: the second looks the object up and sets 1, the main thread removes it and sets 2, then
 * the second looks again.
 */
#include "platform/gdi/GdiRecord.h"

#include "platform/gdi/GdiObjects.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

class CPlainRecord : public CGdiRecord {
public:
    CPlainRecord() : CGdiRecord(OBJ_BRUSH) {}
};

// An object taken out of the table is gone for every thread that found it
// before, even while someone still holds it.
TEST(GdiRecord, ARemovedObjectIsFoundByNoThread)
{
    auto held = std::make_shared<CPlainRecord>();
    HGDIOBJ handle = ZulAddGdiObject(held);
    std::mutex lock;
    std::condition_variable changed;
    int step = 0;
    bool foundBefore = false;
    // Starts as true, so the test passes only if the second lookup really ran and found nothing.
    bool foundAfter = true;
    std::thread other([&] {
        foundBefore = ZulFindGdiObject(handle) == held;
        std::unique_lock<std::mutex> guard(lock);
        step = 1;
        changed.notify_all();
        changed.wait(guard, [&] { return step == 2; });
        foundAfter = ZulFindGdiObject(handle) != nullptr;
    });
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return step == 1; });
    }
    EXPECT_EQ(ZulFindGdiObject(handle), held);
    EXPECT_TRUE(ZulRemoveGdiObject(handle));
    EXPECT_EQ(ZulFindGdiObject(handle), nullptr);
    {
        std::lock_guard<std::mutex> guard(lock);
        step = 2;
    }
    changed.notify_all();
    other.join();
    EXPECT_TRUE(foundBefore);
    EXPECT_FALSE(foundAfter);
    EXPECT_FALSE(ZulRemoveGdiObject(handle));
}

} // namespace
