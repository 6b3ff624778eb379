#include "outside/muUtil/RegConfig.h"

#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class RegConfigTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("ZUL_HOME", m_folder.File("home").c_str(), 1);
        setenv("ZUL_SHARE", m_folder.File("share").c_str(), 1);
        ZulResetAppPaths();
    }
    void TearDown() override
    {
        unsetenv("ZUL_HOME");
        unsetenv("ZUL_SHARE");
        ZulResetAppPaths();
    }

    zultest::CTempFolder m_folder;
};

} // namespace

TEST_F(RegConfigTest, SectionsHoldNumbersAndTexts)
{
    CRegConfig config;
    EXPECT_EQ(config.Load("Setting", "Missing", 7), 7);
    EXPECT_FALSE(config.Save("Setting", "X", 1));
    ASSERT_TRUE(config.Init(HKEY_CURRENT_USER, "Software\\Zul\\Terminal\\1"));
    EXPECT_TRUE(config.Save("Setting", "szKWHelpMode", -3));
    EXPECT_TRUE(config.Save("Setting", "szKWHelpState", "1:0,4:4"));
    EXPECT_TRUE(config.Save("Setting", "Number", "42"));

    CRegConfig again;
    ASSERT_TRUE(again.Init(HKEY_CURRENT_USER, "software\\zul\\terminal\\1"));
    EXPECT_EQ(again.Load("setting", "szKWHelpMode", 0), -3);
    EXPECT_EQ(again.Load("Setting", "szKWHelpState", ""), "1:0,4:4");
    EXPECT_EQ(again.Load("Setting", "Number", 0), 42);
    EXPECT_EQ(again.Load("Setting", "szKWHelpState", 5), 5);
    EXPECT_EQ(again.Load("Setting", "szKWHelpMode", ""), "-3");
    EXPECT_EQ(again.Load("Other", "szKWHelpMode", "none"), "none");
}
