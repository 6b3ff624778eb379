#include "outside/miniKWApp/miniKWApp.h"

#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class MiniKWAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("ZUL_HOME", m_home.Path().c_str(), 1);
        ZulResetAppPaths();
    }

    void TearDown() override
    {
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
    }

    void WriteHotKeys(const std::string& text)
    {
        std::filesystem::create_directories(m_home.Path() + "/User/Data");
        std::ofstream(m_home.File("User/Data/minimode.xml")) << text;
    }

    zultest::CTempFolder m_home;
};

} // namespace

TEST_F(MiniKWAppTest, HotKeysComeFromTheUsersFile)
{
    int nKey = 0x70;
    EXPECT_FALSE(GetHotkey(nKey, 0, "\\User\\Data\\minimode.xml", true));
    EXPECT_EQ(nKey, 0x70);

    WriteHotKeys("<?xml version=\"1.0\" encoding=\"utf-8\"?><MiniMode><HotKey Which=\"0\" Key=\"120\"/>"
                 "<HotKey Which=\"1\" Key=\"300\"/></MiniMode>");
    ASSERT_TRUE(GetHotkey(nKey, 0, "\\User\\Data\\minimode.xml", true));
    EXPECT_EQ(nKey, 120);
    int nOther = 0x71;
    EXPECT_FALSE(GetHotkey(nOther, 1, "\\User\\Data\\minimode.xml", true));
    EXPECT_FALSE(GetHotkey(nOther, 2, "\\User\\Data\\minimode.xml", true));
    EXPECT_EQ(nOther, 0x71);
    EXPECT_TRUE(GetHotkey(nOther, 0, CString(m_home.File("User/Data/minimode.xml").c_str()), false));
    EXPECT_EQ(nOther, 120);
    EXPECT_FALSE(GetHotkey(nOther, 0, "", true));

    WriteHotKeys("<MiniMode><HotKey Which=\"0\" Key=\"120\"");
    EXPECT_FALSE(GetHotkey(nKey, 0, "\\User\\Data\\minimode.xml", true));
}
