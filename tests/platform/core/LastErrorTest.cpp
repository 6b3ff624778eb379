#include "platform/core/LastError.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Each thread keeps its own code, as Win32's does: a worker's failure never
// shows up as the caller's.
TEST(LastErrorTest, IsKeptPerThread)
{
    SetLastError(ERROR_ACCESS_DENIED);
    DWORD workerStart = 1;
    DWORD workerEnd = 0;
    std::thread worker([&] {
        workerStart = GetLastError();
        SetLastError(ERROR_FILE_NOT_FOUND);
        workerEnd = GetLastError();
    });
    worker.join();
    EXPECT_EQ(workerStart, static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(workerEnd, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

} // namespace
