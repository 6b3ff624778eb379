#include "platform/kernel/AsideThread.h"
#include "platform/kernel/Sync.h"
#include "platform/kernel/Thread.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

cpu_set_t MainThreadCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    EXPECT_EQ(0, sched_getaffinity(getpid(), sizeof(cores), &cores));
    return cores;
}

cpu_set_t MyCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    EXPECT_EQ(0, sched_getaffinity(0, sizeof(cores), &cores));
    return cores;
}

std::vector<int> Listed(const cpu_set_t& cores)
{
    std::vector<int> listed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &cores))
            listed.push_back(cpu);
    return listed;
}

// Runs BODY on a thread of its own that may use only CORES, so that the
// main thread's cores, which the started threads go back to, stay whole.
template <class Body>
void OnCores(const std::vector<int>& cores, Body body)
{
    std::thread([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu : cores)
            CPU_SET(cpu, &set);
        ASSERT_EQ(0, sched_setaffinity(0, sizeof(set), &set));
        body();
    }).join();
}

DWORD WINAPI ReadCores(LPVOID parameter)
{
    *static_cast<cpu_set_t*>(parameter) = MyCores();
    return 0;
}

TEST(AsideThreadTest, AThreadBeginsOnAnotherCoreThenMayUseEveryCoreOfTheProcess)
{
    const std::vector<int> all = Listed(MainThreadCores());
    if (all.size() < 2)
        GTEST_SKIP() << "one core only";
    OnCores({all[0], all[1]}, [&] {
        pthread_attr_t attributes;
        ASSERT_EQ(0, pthread_attr_init(&attributes));
        ZulStartAside(attributes);
        cpu_set_t begin;
        CPU_ZERO(&begin);
        ASSERT_EQ(0, pthread_attr_getaffinity_np(&attributes, sizeof(begin), &begin));
        pthread_attr_destroy(&attributes);
        const std::vector<int> beginOn = Listed(begin);
        ASSERT_EQ(1u, beginOn.size());
        EXPECT_TRUE(beginOn[0] == all[0] || beginOn[0] == all[1]);

        cpu_set_t seen;
        CPU_ZERO(&seen);
        CAsideThread([&] { seen = MyCores(); }).join();
        EXPECT_EQ(all, Listed(seen));

        cpu_set_t seenByCreated;
        CPU_ZERO(&seenByCreated);
        HANDLE thread = CreateThread(NULL, 0, ReadCores, &seenByCreated, 0, NULL);
        ASSERT_NE(nullptr, thread);
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 10000));
        CloseHandle(thread);
        EXPECT_EQ(all, Listed(seenByCreated));
    });
}

TEST(AsideThreadTest, AStarterWithOneCoreStillStartsThreadsThatJoinDetachAndMove)
{
    const std::vector<int> all = Listed(MainThreadCores());
    OnCores({all[0]}, [&] {
        bool ran = false;
        CAsideThread first([&] { ran = true; });
        EXPECT_TRUE(first.joinable());
        CAsideThread moved = std::move(first);
        EXPECT_FALSE(first.joinable());
        moved.join();
        EXPECT_FALSE(moved.joinable());
        EXPECT_TRUE(ran);

        HANDLE done = CreateEvent(NULL, TRUE, FALSE, NULL);
        CAsideThread([done] { SetEvent(done); }).detach();
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(done, 10000));
        CloseHandle(done);
    });
}

} // namespace
