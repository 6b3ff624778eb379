#include "outside/muUnData/muUnData.h"

#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

class MuUnData : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("ZUL_HOME", m_temp.Path().c_str(), 1);
        ZulResetAppPaths();
    }
    void TearDown() override
    {
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
    }
    std::set<std::string> Entries(const std::string& relative) const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_temp.File(relative)))
            names.insert(entry.path().filename().string());
        return names;
    }
    CString Windows(const std::string& relative) const
    {
        return ZulWindowsPath(m_temp.File(relative));
    }

    zultest::CTempFolder m_temp;
};

} // namespace

TEST_F(MuUnData, BuildsTheSharedTreeKeepingExistingSpelling)
{
    fs::create_directory(m_temp.File("log"));
    ASSERT_TRUE(gfnBuildUserFolders(NULL));
    EXPECT_EQ(Entries("User"),
              (std::set<std::string>{"Config", "Data", "Favorite", "Layout", "Page", "Recent", "Sound"}));
    EXPECT_EQ(Entries(""), (std::set<std::string>{"CommLog", "Download", "MsgRec", "OrderBucket", "Plugin",
                                                  "Strategy", "UID", "User", "log"}));
    EXPECT_TRUE(gfnBuildUserFolders("")) << "a second run finds everything in place";
}

TEST_F(MuUnData, BuildsAnAccountTreeBelowUser)
{
    ASSERT_TRUE(gfnBuildUserFolders("A1234567"));
    EXPECT_TRUE(fs::is_directory(m_temp.File("User/A1234567/Favorite")));
    EXPECT_TRUE(fs::is_directory(m_temp.File("Plugin")));
    EXPECT_FALSE(fs::exists(m_temp.File("User/Data")));
}

TEST_F(MuUnData, RefusesAccountsThatLeaveTheirFolder)
{
    const char* const bad[] = {"..", ".", "a/b", "a\\b", "..\\..\\etc", "c:x", "x.", "x ", "a\tb",
                               "a*", "0123456789012345678901234567890123456789012345678901234567890123456789"};
    for (const char* account : bad) {
        SetLastError(0);
        EXPECT_FALSE(gfnBuildUserFolders(account)) << account;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME)) << account;
    }
    EXPECT_TRUE(Entries("").empty()) << "nothing is created for a refused account";
    EXPECT_TRUE(gfnIsValidAccountFolder("王小明.01"));
}

TEST_F(MuUnData, BuildFoldersMakesEveryMissingFolderOfAPath)
{
    ASSERT_TRUE(gfnBuildFolders(Windows("System\\Page\\Deep\\")));
    EXPECT_TRUE(fs::is_directory(m_temp.File("System/Page/Deep")));
    EXPECT_TRUE(gfnBuildFolders(Windows("system\\page")));
    EXPECT_EQ(Entries(""), (std::set<std::string>{"System"}));

    std::ofstream(m_temp.File("file.txt")) << "x";
    EXPECT_FALSE(gfnBuildFolders(Windows("file.txt\\sub")));

    SetLastError(0);
    EXPECT_FALSE(gfnBuildFolders(Windows("System\\..\\..\\escape")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_PATHNAME));
    EXPECT_FALSE(fs::exists(m_temp.File("escape")));
    EXPECT_FALSE(gfnBuildFolders(""));
    EXPECT_FALSE(gfnBuildFolders(NULL));
    EXPECT_TRUE(gfnBuildFolders(Windows("a..b\\..c")));
}
