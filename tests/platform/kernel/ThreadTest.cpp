#include "platform/kernel/Sync.h"
#include "platform/kernel/Thread.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

const HANDLE kThisProcess = reinterpret_cast<HANDLE>(-1);

struct CStart {
    HANDLE go = CreateEvent(NULL, TRUE, FALSE, NULL);
    DWORD seenId = 0;
    bool ran = false;
    ~CStart() { CloseHandle(go); }
};

DWORD WINAPI WaitForGoThenReturn(LPVOID parameter)
{
    auto* start = static_cast<CStart*>(parameter);
    start->seenId = GetCurrentThreadId();
    start->ran = true;
    WaitForSingleObject(start->go, INFINITE);
    return 42;
}

struct CSetOnDestroy {
    bool* flag;
    ~CSetOnDestroy() { *flag = true; }
};

DWORD WINAPI ExitInTheMiddle(LPVOID parameter)
{
    CSetOnDestroy unwound{static_cast<bool*>(parameter)};
    ExitThread(7);
}

unsigned __stdcall EndThreadEx(void* parameter)
{
    CSetOnDestroy unwound{static_cast<bool*>(parameter)};
    _endthreadex(9);
    return 0;
}

} // namespace

TEST(Thread, HandleIsSignalledAtExitWithTheExitCode)
{
    CStart start;
    DWORD id = 0;
    HANDLE thread = CreateThread(NULL, 0, WaitForGoThenReturn, &start, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);

    SetEvent(start.go);
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(start.seenId, id);
    EXPECT_EQ(GetThreadId(thread), id);
    // Still signalled for every later wait.
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    CloseHandle(thread);
}

TEST(Thread, SuspendedThreadRunsOnlyAfterResume)
{
    CStart start;
    SetEvent(start.go);
    HANDLE thread = CreateThread(NULL, 256 * 1024, WaitForGoThenReturn, &start, CREATE_SUSPENDED, NULL);
    EXPECT_EQ(WaitForSingleObject(thread, 30), WAIT_TIMEOUT);
    EXPECT_FALSE(start.ran);
    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(start.ran);
    EXPECT_EQ(ResumeThread(thread), 0u);
    CloseHandle(thread);
}

TEST(Thread, ExitThreadUnwindsAndSetsTheCode)
{
    bool exitUnwound = false;
    bool endUnwound = false;
    HANDLE exiting = CreateThread(NULL, 0, ExitInTheMiddle, &exitUnwound, 0, NULL);
    unsigned id = 0;
    auto ending = reinterpret_cast<HANDLE>(_beginthreadex(NULL, 0, EndThreadEx, &endUnwound, 0, &id));
    ASSERT_NE(ending, nullptr);
    EXPECT_NE(id, 0u);
    HANDLE both[2] = {exiting, ending};
    ASSERT_EQ(WaitForMultipleObjects(2, both, TRUE, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(exiting, &code);
    EXPECT_EQ(code, 7u);
    GetExitCodeThread(ending, &code);
    EXPECT_EQ(code, 9u);
    EXPECT_TRUE(exitUnwound);
    EXPECT_TRUE(endUnwound);
    CloseHandle(exiting);
    CloseHandle(ending);
}

TEST(Thread, IdsAreSmallStableAndDistinctOnEveryThread)
{
    DWORD main = GetCurrentThreadId();
    EXPECT_NE(main, 0u);
    EXPECT_EQ(GetCurrentThreadId(), main);
    std::set<DWORD> ids{main};
    for (int i = 0; i < 3; ++i) {
        DWORD id = 0;
        std::thread([&] { id = GetCurrentThreadId(); }).join();
        EXPECT_TRUE(ids.insert(id).second);
        CStart start;
        SetEvent(start.go);
        HANDLE thread = CreateThread(NULL, 0, WaitForGoThenReturn, &start, 0, &id);
        EXPECT_TRUE(ids.insert(id).second);
        WaitForSingleObject(thread, 5000);
        CloseHandle(thread);
    }
    EXPECT_LT(*ids.rbegin(), 0x10000u);
    EXPECT_GT(GetCurrentProcessId(), 0u);
}

TEST(Thread, CurrentThreadPseudoHandleBecomesARealWaitableHandle)
{
    HANDLE real = NULL;
    DWORD id = 0;
    HANDLE release = CreateEvent(NULL, TRUE, FALSE, NULL);
    std::thread foreign([&] {
        DuplicateHandle(kThisProcess, GetCurrentThread(), kThisProcess, &real, 0, FALSE, DUPLICATE_SAME_ACCESS);
        id = GetCurrentThreadId();
        WaitForSingleObject(release, INFINITE);
    });
    while (InterlockedCompareExchangePointer(reinterpret_cast<PVOID volatile*>(&real), NULL, NULL) == NULL)
        std::this_thread::yield();
    EXPECT_EQ(GetThreadId(real), id);
    EXPECT_EQ(WaitForSingleObject(real, 0), WAIT_TIMEOUT);
    SetEvent(release);
    foreign.join();
    EXPECT_EQ(WaitForSingleObject(real, 0), WAIT_OBJECT_0);
    CloseHandle(real);
    CloseHandle(release);
}

TEST(Thread, CallsOnOtherHandlesFail)
{
    HANDLE event = CreateEvent(NULL, TRUE, FALSE, NULL);
    DWORD code = 0;
    SetLastError(0);
    EXPECT_FALSE(GetExitCodeThread(event, &code));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ResumeThread(event), static_cast<DWORD>(-1));
    EXPECT_EQ(GetThreadId(event), 0u);
    CloseHandle(event);
    SetLastError(0);
    EXPECT_EQ(CreateThread(NULL, 0, NULL, NULL, 0, NULL), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}
