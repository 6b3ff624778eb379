#include "platform/kernel/Heap.h"

#include "platform/kernel/Error.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

long ResidentAnonymousKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0)
            return std::strtol(line.c_str() + 8, nullptr, 10);
    }
    return -1;
}

TEST(Heap, CompactingGivesBackWhatWasFreedBelowABlockStillInUse)
{
    // Small blocks come from the heap itself, not their own mappings, and the
    // one kept last stops the heap from shrinking on its own.
    std::vector<char*> blocks;
    for (int i = 0; i < 32 * 1024; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(1024)));
        std::memset(blocks.back(), 1, 1024);
    }
    char* kept = static_cast<char*>(std::malloc(1024));
    std::memset(kept, 1, 1024);
    for (char* block : blocks)
        std::free(block);
    long before = ResidentAnonymousKb();

    SetLastError(ERROR_INVALID_HANDLE);
    EXPECT_EQ(HeapCompact(GetProcessHeap(), 0), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    long after = ResidentAnonymousKb();
    std::free(kept);

    ASSERT_GT(before, 0);
    EXPECT_LT(after, before - 16 * 1024) << "before " << before << " kB, after " << after << " kB";
}

TEST(Heap, OnlyTheProcessHeapIsKnown)
{
    int other = 0;
    EXPECT_EQ(HeapCompact(&other, 0), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

} // namespace
