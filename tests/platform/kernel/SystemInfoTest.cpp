#include "platform/kernel/SystemInfo.h"

#include "platform/kernel/Error.h"
#include "platform/kernel/Process.h"
#include "platform/kernel/Sync.h"
#include "platform/kernel/Thread.h"

#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(SystemInfo, MemoryStatusNeedsItsLength)
{
    MEMORYSTATUSEX status{};
    SetLastError(0);
    EXPECT_FALSE(GlobalMemoryStatusEx(&status));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    status.dwLength = sizeof(status);
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    EXPECT_GT(status.ullTotalPhys, 0u);
    EXPECT_LE(status.ullAvailPhys, status.ullTotalPhys);
    EXPECT_LE(status.dwMemoryLoad, 100u);
    EXPECT_GE(status.ullTotalPageFile, status.ullTotalPhys);
    EXPECT_GT(status.ullAvailVirtual, 0u);
    EXPECT_LE(status.ullAvailVirtual, status.ullTotalVirtual);
}

TEST(SystemInfo, NamesFollowWin32BufferRules)
{
    // GetComputerName counts without the NUL on success, with it when too small.
    DWORD size = 0;
    SetLastError(0);
    EXPECT_FALSE(GetComputerName(NULL, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BUFFER_OVERFLOW));
    ASSERT_GT(size, 1u);
    DWORD needed = size;
    char computer[256];
    EXPECT_TRUE(GetComputerName(computer, &size));
    EXPECT_EQ(size, needed - 1);
    EXPECT_EQ(std::strlen(computer), size);
    EXPECT_EQ(std::strchr(computer, '.'), nullptr);

    // GetUserName counts the NUL both ways.
    char user[UNLEN + 1];
    size = 1;
    SetLastError(0);
    EXPECT_FALSE(GetUserName(user, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    needed = size;
    size = sizeof(user);
    EXPECT_TRUE(GetUserName(user, &size));
    EXPECT_EQ(size, needed);
    EXPECT_EQ(std::strlen(user) + 1, size);
}

TEST(SystemInfo, PrioritiesKeepTheirValues)
{
    HANDLE process = GetCurrentProcess();
    EXPECT_EQ(GetPriorityClass(process), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
    EXPECT_TRUE(SetPriorityClass(process, HIGH_PRIORITY_CLASS));
    EXPECT_EQ(GetPriorityClass(process), static_cast<DWORD>(HIGH_PRIORITY_CLASS));
    EXPECT_FALSE(SetPriorityClass(process, 0x12345));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(SetPriorityClass(process, NORMAL_PRIORITY_CLASS));

    // The pseudo handle is each thread's own.
    EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST));
    int other = THREAD_PRIORITY_ERROR_RETURN;
    std::thread([&other] { other = GetThreadPriority(GetCurrentThread()); }).join();
    EXPECT_EQ(other, THREAD_PRIORITY_NORMAL);
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_HIGHEST);
    EXPECT_FALSE(SetThreadPriority(GetCurrentThread(), 7));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL));

    HANDLE closed = CreateEvent(NULL, TRUE, FALSE, NULL);
    CloseHandle(closed);
    SetLastError(0);
    EXPECT_EQ(GetThreadPriority(closed), THREAD_PRIORITY_ERROR_RETURN);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

} // namespace
