#include "platform/kernel/ChangeNotification.h"

#include "platform/core/LastError.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/KernelObject.h"
#include "platform/kernel/Sync.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class ChangeNotificationTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(m_temp.File("sub/deeper")); }

    HANDLE Watch(BOOL bSubtree, DWORD dwFilter)
    {
        HANDLE h = FindFirstChangeNotification(ZulWindowsPath(m_temp.Path()), bSubtree, dwFilter);
        EXPECT_NE(h, INVALID_HANDLE_VALUE);
        return h;
    }

    zultest::CTempFolder m_temp;
};

const DWORD kSoon = 2000;
const DWORD kQuiet = 150;

} // namespace

TEST_F(ChangeNotificationTest, EachFilterWakesOnItsOwnKindOfChange)
{
    HANDLE hNames = Watch(FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    HANDLE hWrites = Watch(FALSE, FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE);
    HANDLE hFolders = Watch(FALSE, FILE_NOTIFY_CHANGE_DIR_NAME);
    std::ofstream(m_temp.File("a.log")) << "x";
    EXPECT_EQ(WaitForSingleObject(hNames, kSoon), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(hWrites, kSoon), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(hFolders, kQuiet), static_cast<DWORD>(WAIT_TIMEOUT));

    // Signalled until armed again.
    EXPECT_EQ(WaitForSingleObject(hNames, 0), WAIT_OBJECT_0);
    ASSERT_TRUE(FindNextChangeNotification(hNames));
    EXPECT_EQ(WaitForSingleObject(hNames, kQuiet), static_cast<DWORD>(WAIT_TIMEOUT));

    std::filesystem::rename(m_temp.File("sub"), m_temp.File("renamed"));
    EXPECT_EQ(WaitForSingleObject(hFolders, kSoon), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(hNames, kQuiet), static_cast<DWORD>(WAIT_TIMEOUT));
    for (HANDLE h : {hNames, hWrites, hFolders})
        EXPECT_TRUE(FindCloseChangeNotification(h));
    EXPECT_FALSE(FindNextChangeNotification(hNames));
}

TEST_F(ChangeNotificationTest, TheSubtreeFlagReachesFoldersBelowAndNewOnes)
{
    HANDLE hFlat = Watch(FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    HANDLE hTree = Watch(TRUE, FILE_NOTIFY_CHANGE_FILE_NAME);
    std::ofstream(m_temp.File("sub/deeper/a.txt")) << "x";
    EXPECT_EQ(WaitForSingleObject(hTree, kSoon), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(hFlat, kQuiet), static_cast<DWORD>(WAIT_TIMEOUT));

    ASSERT_TRUE(FindNextChangeNotification(hTree));
    std::filesystem::create_directories(m_temp.File("sub/new"));
    // The folder's creation itself is no file name change; what lands in it is.
    WaitForSingleObject(hTree, kQuiet);
    ASSERT_TRUE(FindNextChangeNotification(hTree));
    std::ofstream(m_temp.File("sub/new/b.txt")) << "y";
    EXPECT_EQ(WaitForSingleObject(hTree, kSoon), WAIT_OBJECT_0);
    FindCloseChangeNotification(hFlat);
    FindCloseChangeNotification(hTree);
}

TEST_F(ChangeNotificationTest, AMissingFolderOrAnEmptyFilterIsRefused)
{
    EXPECT_EQ(FindFirstChangeNotification(ZulWindowsPath(m_temp.File("none")), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME),
        INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(FindFirstChangeNotification(ZulWindowsPath(m_temp.Path()), FALSE, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    HANDLE hEvent = CreateEvent(NULL, FALSE, FALSE, NULL);
    EXPECT_FALSE(FindCloseChangeNotification(hEvent));
    CloseHandle(hEvent);
}
