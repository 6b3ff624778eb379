#include "platform/kernel/CriticalSection.h"
#include "platform/kernel/Event.h"
#include "platform/kernel/MultiLock.h"
#include "platform/kernel/Mutex.h"
#include "platform/kernel/Semaphore.h"
#include "platform/kernel/SingleLock.h"
#include "platform/kernel/Sync.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

const HANDLE kThisProcess = reinterpret_cast<HANDLE>(-1);

// The result of a zero-time wait from another thread, which owns nothing here.
DWORD PollFromOtherThread(HANDLE handle)
{
    DWORD result = WAIT_FAILED;
    std::thread([&] { result = WaitForSingleObject(handle, 0); }).join();
    return result;
}

} // namespace

TEST(Handle, ClosedHandleFailsEverywhereAndIsNotReused)
{
    HANDLE event = CreateEvent(NULL, TRUE, FALSE, NULL);
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(CloseHandle(event));
    HANDLE next = CreateEvent(NULL, TRUE, FALSE, NULL);
    EXPECT_NE(next, event);

    SetLastError(0);
    EXPECT_FALSE(CloseHandle(event));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_FALSE(SetEvent(event));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // A handle of another kind is as good as none.
    SetLastError(0);
    EXPECT_FALSE(ReleaseMutex(next));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    CloseHandle(next);
}

TEST(Handle, DuplicateNamesTheSameObjectUntilEachIsClosed)
{
    HANDLE event = CreateEvent(NULL, TRUE, FALSE, NULL);
    HANDLE copy = NULL;
    ASSERT_TRUE(DuplicateHandle(kThisProcess, event, kThisProcess, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS));
    EXPECT_NE(copy, event);
    CloseHandle(event);
    EXPECT_TRUE(SetEvent(copy));
    EXPECT_EQ(WaitForSingleObject(copy, 0), WAIT_OBJECT_0);

    HANDLE moved = NULL;
    ASSERT_TRUE(DuplicateHandle(kThisProcess, copy, kThisProcess, &moved, 0, FALSE, DUPLICATE_CLOSE_SOURCE));
    EXPECT_FALSE(CloseHandle(copy));
    EXPECT_EQ(WaitForSingleObject(moved, 0), WAIT_OBJECT_0);
    CloseHandle(moved);
}

TEST(Mutex, OwnerTakesItRecursivelyAndOthersWaitForTheLastRelease)
{
    HANDLE mutex = CreateMutex(NULL, TRUE, NULL);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
    EXPECT_EQ(PollFromOtherThread(mutex), WAIT_TIMEOUT);

    bool releasedByOther = true;
    DWORD error = 0;
    std::thread([&] {
        releasedByOther = ReleaseMutex(mutex);
        error = GetLastError();
    }).join();
    EXPECT_FALSE(releasedByOther);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_NOT_OWNER));

    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_EQ(PollFromOtherThread(mutex), WAIT_TIMEOUT);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex));
    // Taken and kept by a thread that then ends: abandoned, not free.
    EXPECT_EQ(PollFromOtherThread(mutex), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED_0);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

TEST(Semaphore, CountsDownByWaitsAndUpToItsMaximum)
{
    HANDLE semaphore = CreateSemaphore(NULL, 2, 3, NULL);
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_TIMEOUT);

    LONG previous = -1;
    EXPECT_TRUE(ReleaseSemaphore(semaphore, 2, &previous));
    EXPECT_EQ(previous, 0);
    previous = -1;
    SetLastError(0);
    EXPECT_FALSE(ReleaseSemaphore(semaphore, 2, &previous));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
    EXPECT_EQ(previous, -1);
    EXPECT_TRUE(ReleaseSemaphore(semaphore, 1, &previous));
    EXPECT_EQ(previous, 2);
    EXPECT_FALSE(ReleaseSemaphore(semaphore, 0, NULL));
    CloseHandle(semaphore);

    const LONG badCounts[][2] = {{0, 0}, {-1, 1}, {2, 1}};
    for (const auto& counts : badCounts) {
        SetLastError(0);
        EXPECT_EQ(CreateSemaphore(NULL, counts[0], counts[1], NULL), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
}

TEST(Named, CreateAndOpenShareOneObjectPerNameAcrossKinds)
{
    SetLastError(ERROR_FILE_NOT_FOUND);
    HANDLE first = CreateEvent(NULL, TRUE, FALSE, "zul.test.event");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE second = CreateEvent(NULL, FALSE, FALSE, "Local\\zul.test.event");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    HANDLE opened = OpenEvent(EVENT_ALL_ACCESS, FALSE, "zul.test.event");
    ASSERT_NE(opened, nullptr);
    SetEvent(second);
    // Still the first one's manual-reset event: waits leave it set.
    EXPECT_EQ(WaitForSingleObject(opened, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);

    SetLastError(0);
    EXPECT_EQ(OpenMutex(MUTEX_ALL_ACCESS, FALSE, "zul.test.event"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_EQ(CreateSemaphore(NULL, 0, 1, "zul.test.event"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

    for (HANDLE handle : {first, second, opened})
        CloseHandle(handle);
    SetLastError(0);
    EXPECT_EQ(OpenEvent(EVENT_ALL_ACCESS, FALSE, "zul.test.event"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(Named, SecondCreateOfAMutexDoesNotTakeIt)
{
    HANDLE mutex = NULL;
    std::thread([&] { mutex = CreateMutex(NULL, FALSE, "zul.test.mutex"); }).join();
    HANDLE again = CreateMutex(NULL, TRUE, "zul.test.mutex");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(ReleaseMutex(again));
    EXPECT_EQ(PollFromOtherThread(again), WAIT_OBJECT_0);
    CloseHandle(again);
    CloseHandle(mutex);
}

TEST(CriticalSection, OwnerEntersRecursivelyOthersOnlyAfterTheLastLeave)
{
    CRITICAL_SECTION section;
    ASSERT_TRUE(InitializeCriticalSectionAndSpinCount(&section, 4000));
    auto tryFromOtherThread = [&] {
        BOOL entered = FALSE;
        std::thread([&] {
            entered = TryEnterCriticalSection(&section);
            if (entered)
                LeaveCriticalSection(&section);
        }).join();
        return entered;
    };
    EnterCriticalSection(&section);
    EXPECT_TRUE(TryEnterCriticalSection(&section));
    EXPECT_FALSE(tryFromOtherThread());
    LeaveCriticalSection(&section);
    EXPECT_FALSE(tryFromOtherThread());
    LeaveCriticalSection(&section);
    EXPECT_TRUE(tryFromOtherThread());
    EXPECT_EQ(SetCriticalSectionSpinCount(&section, 0), 4000u);
    DeleteCriticalSection(&section);
}

TEST(Interlocked, ReturnValuesAreWin32s)
{
    LONG volatile value = 5;
    EXPECT_EQ(InterlockedIncrement(&value), 6);
    EXPECT_EQ(InterlockedDecrement(&value), 5);
    EXPECT_EQ(InterlockedExchangeAdd(&value, 3), 5);
    EXPECT_EQ(InterlockedExchange(&value, 1), 8);
    EXPECT_EQ(InterlockedCompareExchange(&value, 9, 2), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(InterlockedCompareExchange(&value, 9, 1), 1);
    EXPECT_EQ(value, 9);

    LONGLONG volatile wide = 1LL << 40;
    EXPECT_EQ(InterlockedIncrement64(&wide), (1LL << 40) + 1);
    EXPECT_EQ(InterlockedExchangeAdd64(&wide, -1), (1LL << 40) + 1);
    EXPECT_EQ(InterlockedCompareExchange64(&wide, 0, 1LL << 40), 1LL << 40);
    EXPECT_EQ(wide, 0);

    int a = 0, b = 0;
    PVOID volatile pointer = &a;
    EXPECT_EQ(InterlockedCompareExchangePointer(&pointer, &b, &b), &a);
    EXPECT_EQ(InterlockedExchangePointer(&pointer, &b), &a);
    EXPECT_EQ(pointer, &b);
}

TEST(Interlocked, IncrementsFromManyThreadsAreNotLost)
{
    LONG volatile count = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i)
                InterlockedIncrement(&count);
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(count, 80000);
}

TEST(SyncClasses, SingleLockLetsGoWhenItEnds)
{
    CMutex mutex;
    CCriticalSection section;
    CSemaphore semaphore(1, 1);
    CSyncObject* objects[] = {&mutex, &section, &semaphore};
    for (CSyncObject* object : objects) {
        SCOPED_TRACE(object->GetRuntimeClass()->m_lpszClassName);
        // A critical section's Lock ignores time limits, so try it directly.
        auto otherCanTake = [object, &section] {
            BOOL taken = FALSE;
            std::thread([&] {
                if (object == &section) {
                    taken = TryEnterCriticalSection(section);
                    if (taken)
                        LeaveCriticalSection(section);
                } else {
                    CSingleLock other(object);
                    taken = other.Lock(0);
                }
            }).join();
            return taken;
        };
        {
            CSingleLock lock(object, TRUE);
            EXPECT_TRUE(lock.IsLocked());
            EXPECT_FALSE(otherCanTake());
        }
        EXPECT_TRUE(otherCanTake());
    }
}

TEST(SyncClasses, EventClassSetsPulsesAndShares)
{
    CEvent manual(FALSE, TRUE, "zul.test.cevent");
    CEvent same(FALSE, FALSE, "zul.test.cevent");
    EXPECT_FALSE(manual.Lock(0));
    EXPECT_TRUE(same.SetEvent());
    EXPECT_TRUE(manual.Lock(0));
    EXPECT_TRUE(manual.Lock(0));
    EXPECT_TRUE(manual.PulseEvent());
    EXPECT_FALSE(manual.Lock(0));
    CEvent initiallySet(TRUE);
    EXPECT_TRUE(initiallySet.Lock(0));
    EXPECT_FALSE(initiallySet.Lock(0));
}

TEST(SyncClasses, MultiLockTracksWhatItHolds)
{
    CEvent event(TRUE);
    CSemaphore semaphore(0, 2);
    CSyncObject* objects[] = {&event, &semaphore};
    {
        CMultiLock lock(objects, 2);
        EXPECT_EQ(lock.Lock(0, TRUE), WAIT_TIMEOUT);
        EXPECT_FALSE(lock.IsLocked(0));
        EXPECT_EQ(lock.Lock(0, FALSE), WAIT_OBJECT_0);
        EXPECT_TRUE(lock.IsLocked(0));
        EXPECT_FALSE(lock.IsLocked(1));
        EXPECT_TRUE(lock.Unlock());
        EXPECT_FALSE(lock.IsLocked(0));

        event.SetEvent();
        ReleaseSemaphore(semaphore, 1, NULL);
        EXPECT_EQ(lock.Lock(0, TRUE), WAIT_OBJECT_0);
        EXPECT_TRUE(lock.IsLocked(0));
        EXPECT_TRUE(lock.IsLocked(1));
        LONG previous = -1;
        EXPECT_TRUE(lock.Unlock(2, &previous));
        EXPECT_EQ(previous, 0);
        EXPECT_TRUE(lock.IsLocked(0));
        EXPECT_FALSE(lock.IsLocked(1));
        EXPECT_EQ(lock.Lock(0, FALSE), WAIT_OBJECT_0 + 1);
    }
}
