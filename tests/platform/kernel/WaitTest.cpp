#include "platform/core/Clock.h"
#include "platform/kernel/Sync.h"
#include "platform/kernel/Thread.h"
#include "platform/kernel/TickCount.h"
#include "platform/kernel/WaitPump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Polls CONDITION for up to five seconds, so that a fault fails the test
// instead of hanging it.
template <class Condition>
bool Eventually(Condition condition)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Until COUNT threads are inside a wait for HANDLE.
void AwaitWaiters(HANDLE handle, int count)
{
    std::shared_ptr<CWaitableObject> object = GetKernelObjectOf<CWaitableObject>(handle);
    ASSERT_TRUE(object);
    EXPECT_TRUE(Eventually([&] {
        std::lock_guard<std::mutex> lock(CWaitableObject::WaitLock());
        return object->WaiterCount() == count;
    })) << "waiting threads: never " << count;
}

// Threads that each wait once for a handle and count how many got through.
struct CWaiters {
    std::atomic<int> released{0};
    std::vector<std::thread> threads;

    CWaiters(HANDLE handle, int count)
    {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([this, handle] {
                if (WaitForSingleObject(handle, 5000) == WAIT_OBJECT_0)
                    ++released;
            });
        AwaitWaiters(handle, count);
    }

    ~CWaiters()
    {
        for (auto& thread : threads)
            thread.join();
    }

    void AwaitReleased(int count)
    {
        EXPECT_TRUE(Eventually([&] { return released.load() >= count; })) << "released: never " << count;
    }
};

} // namespace

TEST(Wait, UnsignalledEventTimesOutAfterItsTime)
{
    HANDLE event = CreateEvent(NULL, TRUE, FALSE, NULL);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForSingleObject(event, 30), WAIT_TIMEOUT);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    CloseHandle(event);
}

TEST(Wait, AutoResetEventReleasesExactlyOneWaiterPerSet)
{
    HANDLE event = CreateEvent(NULL, FALSE, FALSE, NULL);
    {
        CWaiters waiters(event, 2);
        SetEvent(event);
        waiters.AwaitReleased(1);
        AwaitWaiters(event, 1);
        EXPECT_EQ(waiters.released.load(), 1);
        SetEvent(event);
        waiters.AwaitReleased(2);
    }
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(Wait, ManualResetEventReleasesAllAndStaysSet)
{
    HANDLE event = CreateEvent(NULL, TRUE, FALSE, NULL);
    {
        CWaiters waiters(event, 2);
        SetEvent(event);
        waiters.AwaitReleased(2);
    }
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    ResetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(Wait, PulseFreesOnlyThreadsAlreadyWaitingAndLeavesEventReset)
{
    struct Case {
        BOOL manualReset;
        int waiting;
        int freed;
    };
    for (Case c : {Case{TRUE, 2, 2}, Case{FALSE, 2, 1}}) {
        SCOPED_TRACE(c.manualReset ? "manual reset" : "auto reset");
        HANDLE event = CreateEvent(NULL, c.manualReset, FALSE, NULL);
        PulseEvent(event);
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
        {
            CWaiters waiters(event, c.waiting);
            PulseEvent(event);
            waiters.AwaitReleased(c.freed);
            AwaitWaiters(event, c.waiting - c.freed);
            EXPECT_EQ(waiters.released.load(), c.freed);
            EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
            SetEvent(event);
        }
        CloseHandle(event);
    }
}

TEST(Wait, AnyReturnsLowestSignalledIndexAndTakesOnlyThatOne)
{
    HANDLE events[3] = {CreateEvent(NULL, FALSE, FALSE, NULL), CreateEvent(NULL, FALSE, TRUE, NULL),
        CreateEvent(NULL, FALSE, TRUE, NULL)};
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 2);
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_TIMEOUT);
    for (HANDLE event : events)
        CloseHandle(event);
}

TEST(Wait, AllTakesNothingUntilEveryObjectIsReady)
{
    HANDLE objects[2] = {CreateEvent(NULL, FALSE, TRUE, NULL), CreateSemaphore(NULL, 0, 1, NULL)};
    EXPECT_EQ(WaitForMultipleObjects(2, objects, TRUE, 0), WAIT_TIMEOUT);
    std::atomic<DWORD> result{WAIT_FAILED};
    std::thread waiter([&] { result = WaitForMultipleObjects(2, objects, TRUE, 5000); });
    AwaitWaiters(objects[1], 1);
    // The event stayed set through both waits so far.
    EXPECT_EQ(WaitForSingleObject(objects[0], 0), WAIT_OBJECT_0);
    SetEvent(objects[0]);
    ReleaseSemaphore(objects[1], 1, NULL);
    waiter.join();
    EXPECT_EQ(result.load(), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(objects[0], 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(objects[1], 0), WAIT_TIMEOUT);
    for (HANDLE object : objects)
        CloseHandle(object);
}

namespace {
DWORD WINAPI TakeMutexAndEnd(LPVOID mutex)
{
    WaitForSingleObject(static_cast<HANDLE>(mutex), INFINITE);
    return 0;
}
} // namespace

TEST(Wait, MutexOfAnEndedThreadIsAbandonedOnce)
{
    // Our threads and threads we did not start both abandon what they hold.
    for (bool ours : {true, false}) {
        SCOPED_TRACE(ours ? "CreateThread" : "std::thread");
        HANDLE mutex = CreateMutex(NULL, FALSE, NULL);
        if (ours) {
            HANDLE thread = CreateThread(NULL, 0, TakeMutexAndEnd, mutex, 0, NULL);
            ASSERT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
            CloseHandle(thread);
        } else {
            std::thread(TakeMutexAndEnd, mutex).join();
        }
        HANDLE objects[2] = {CreateEvent(NULL, TRUE, FALSE, NULL), mutex};
        EXPECT_EQ(WaitForMultipleObjects(2, objects, FALSE, 0), WAIT_ABANDONED_0 + 1);
        EXPECT_TRUE(ReleaseMutex(mutex));
        EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
        EXPECT_TRUE(ReleaseMutex(mutex));
        CloseHandle(objects[0]);
        CloseHandle(mutex);
    }
}

TEST(Wait, BadArgumentsFailWithTheirCodes)
{
    HANDLE event = CreateEvent(NULL, TRUE, TRUE, NULL);
    HANDLE closed = CreateEvent(NULL, TRUE, TRUE, NULL);
    CloseHandle(closed);
    HANDLE twice[2] = {event, event};
    HANDLE withClosed[2] = {event, closed};
    HANDLE none[1] = {NULL};
    std::vector<HANDLE> tooMany(MAXIMUM_WAIT_OBJECTS + 1, event);
    struct Case {
        const char* name;
        DWORD count;
        const HANDLE* handles;
        BOOL waitAll;
        DWORD error;
    };
    const Case cases[] = {
        {"closed handle", 1, &closed, FALSE, ERROR_INVALID_HANDLE},
        {"closed among others", 2, withClosed, FALSE, ERROR_INVALID_HANDLE},
        {"null handle", 1, none, FALSE, ERROR_INVALID_HANDLE},
        {"no handles", 0, twice, FALSE, ERROR_INVALID_PARAMETER},
        {"more than the maximum", MAXIMUM_WAIT_OBJECTS + 1, tooMany.data(), FALSE, ERROR_INVALID_PARAMETER},
        {"one object twice, all", 2, twice, TRUE, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLastError(0);
        EXPECT_EQ(WaitForMultipleObjects(c.count, c.handles, c.waitAll, 0), WAIT_FAILED);
        EXPECT_EQ(GetLastError(), c.error);
    }
    // The same object twice is fine when any one will do.
    EXPECT_EQ(WaitForMultipleObjects(2, twice, FALSE, 0), WAIT_OBJECT_0);
    CloseHandle(event);
}

TEST(Wait, ClosingTheLastHandleDuringAWaitKeepsTheObjectAlive)
{
    HANDLE event = CreateEvent(NULL, TRUE, FALSE, NULL);
    HANDLE second = NULL;
    ASSERT_TRUE(DuplicateHandle(reinterpret_cast<HANDLE>(-1), event, reinterpret_cast<HANDLE>(-1), &second, 0,
        FALSE, DUPLICATE_SAME_ACCESS));
    std::atomic<DWORD> result{WAIT_FAILED};
    std::thread waiter([&] { result = WaitForSingleObject(event, 5000); });
    AwaitWaiters(event, 1);
    CloseHandle(event);
    SetEvent(second);
    CloseHandle(second);
    waiter.join();
    EXPECT_EQ(result.load(), WAIT_OBJECT_0);
}

namespace {
std::atomic<int> g_pumped{0};
void CALLBACK CountPump()
{
    ++g_pumped;
}
} // namespace

TEST(Wait, MainThreadRunsThePumpWhileItWaitsAndWorkersDoNot)
{
    g_pumped = 0;
    HANDLE event = CreateEvent(NULL, TRUE, FALSE, NULL);
    WAITPUMPPROC previous = SetWaitPump(CountPump);
    std::thread([event] { WaitForSingleObject(event, 30); }).join();
    EXPECT_EQ(g_pumped.load(), 0);
    EXPECT_EQ(WaitForSingleObject(event, 50), WAIT_TIMEOUT);
    EXPECT_GE(g_pumped.load(), 2);
    SetWaitPump(previous);
    CloseHandle(event);
}

namespace {
// Work the pump brings in for itself, as a paint that invalidates another window does.
void CALLBACK PumpThatFindsMoreWork()
{
    if (++g_pumped < 50)
        WakeWaitPump();
}
} // namespace

TEST(Wait, WorkThePumpBringsItselfRunsAtOnceNotAtTheEndOfTheSlice)
{
    g_pumped = 0;
    HANDLE event = CreateEvent(NULL, TRUE, FALSE, NULL);
    WAITPUMPPROC previous = SetWaitPump(PumpThatFindsMoreWork);
    EXPECT_EQ(WaitForSingleObject(event, 60), WAIT_TIMEOUT);
    // Ten-millisecond slices alone would have run it about six times.
    EXPECT_GE(g_pumped.load(), 50);
    SetWaitPump(previous);
    CloseHandle(event);
}

TEST(TickCount, CountersFollowTheProcessClockAndSleepTakesRealTime)
{
    LARGE_INTEGER frequency{};
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(frequency.QuadPart, 10000000);

    LARGE_INTEGER before{};
    QueryPerformanceCounter(&before);
    ULONGLONG ticks = GetTickCount64();
    auto start = std::chrono::steady_clock::now();
    Sleep(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    EXPECT_GE(GetTickCount64() - ticks, 20u);
    LARGE_INTEGER after{};
    QueryPerformanceCounter(&after);
    EXPECT_GE(after.QuadPart - before.QuadPart, 20 * frequency.QuadPart / 1000);

    ticks = GetTickCount64();
    CProcessClock::Advance(5000 * 1000LL);
    EXPECT_GE(GetTickCount64() - ticks, 5000u);
    CProcessClock::Reset();
}
