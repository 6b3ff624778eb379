/*
 * Checks how the bar's settings come through the registry, mode attributes and a copy. The fixture
 * points the application paths at a temporary folder before it opens the registry. The registry
 * test saves one object, rewrites values by hand and loads them into another; the second test sets
 * values from XML, copies the object and reads the defaults left by an empty element.
 */
#include "panes/reports/MatchReportBarData.h"

#include "base/AppRegConfig.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class MatchReportBarDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The variables come first, then the path reset, then the registry, so that Init already
        // finds the temporary folder.
        setenv("ZUL_HOME", m_folder.File("home").c_str(), 1);
        setenv("ZUL_SHARE", m_folder.File("share").c_str(), 1);
        ZulResetAppPaths();
        ASSERT_TRUE(m_config.CRegConfig::Init(HKEY_CURRENT_USER, "Software\\Zul\\Terminal\\1"));
    }
    void TearDown() override
    {
        m_config.Close();
        unsetenv("ZUL_HOME");
        unsetenv("ZUL_SHARE");
        ZulResetAppPaths();
    }

    // Declared before m_config, so the folder is destroyed after it.
    zultest::CTempFolder m_folder;
    CAppRegConfig m_config;
};

TEST_F(MatchReportBarDataTest, TheRegistryKeepsTheTypesRowsAndFontsAndReadsOnlyTheBIDsAccounts)
{
    CMatchReportBarData data;
    CUIntArray types;
    types.Add(2);
    data.SetDisType(&types);
    data.SetRows(7);
    data.SetFontSize(16);
    data.SetTextFontFace("Text");
    ASSERT_TRUE(data.SaveToRegistry(&m_config));
    EXPECT_EQ(m_config.LoadString("Setting", "DisType", "?"), "2");
    EXPECT_EQ(m_config.LoadString("Setting", "Accounts", "?"), "?") << "no BID without a login";

    m_config.SaveString("Setting", "BID", "5650");
    // Entries that begin with the BID 5650 are read, with it cut off: 56501234567 gives 1234567.
    // The empty entry, 1111111 and the one starting with 9800 are dropped.
    m_config.SaveString("Setting", "Accounts", "56501234567,,1111111,98002222222,56503333333");
    // Type 3 and the empty entry are dropped, which leaves 1 and 2.
    m_config.SaveString("Setting", "DisType", "1,3,,2");
    CMatchReportBarData read;
    ASSERT_TRUE(read.LoadFromRegistry(&m_config));
    EXPECT_EQ(read.GetBID(), "5650");
    CStringArray accounts;
    ASSERT_TRUE(read.GetAccounts(&accounts));
    ASSERT_EQ(accounts.GetSize(), 2);
    EXPECT_EQ(accounts[0], "1234567");
    EXPECT_EQ(accounts[1], "3333333");
    CUIntArray readTypes;
    read.GetDisType(&readTypes);
    ASSERT_EQ(readTypes.GetSize(), 2);
    EXPECT_EQ(readTypes[0], 1u);
    EXPECT_EQ(readTypes[1], 2u);
    EXPECT_EQ(read.GetRows(), 7);
    EXPECT_EQ(read.GetFontSize(), 16);
    EXPECT_EQ(read.GetTextFontFace(), "Text");

    // A value beyond either end gives MIN_ROWS; 11 is not clamped to an upper bound.
    for (int nRows : { 2, 11 }) {
        m_config.SaveInt("Setting", "MatchRows", nRows);
        ASSERT_TRUE(read.LoadFromRegistry(&m_config));
        EXPECT_EQ(read.GetRows(), CMatchReportBarData::MIN_ROWS) << nRows;
    }
    EXPECT_FALSE(read.SaveToRegistry(nullptr));
    EXPECT_FALSE(read.LoadFromRegistry(nullptr));
}

TEST_F(MatchReportBarDataTest, TheAttributesAndACopyCarryTheAccountsTypesAndRows)
{
    CMatchReportBarData data;
    ASSERT_TRUE(LoadModeXml(data, "<Mode MatchRows=\"5\" DisType=\"1\" />"));
    EXPECT_EQ(data.GetRows(), 5);
    CUIntArray types;
    data.GetDisType(&types);
    ASSERT_EQ(types.GetSize(), 1);
    CStringArray accounts;
    accounts.Add("1234567");
    data.SetAccounts(&accounts);

    CMatchReportBarData copy;
    copy.CopyFrom(&data);
    // Copying an object onto itself must leave its values as they are.
    copy.CopyFrom(&copy);
    EXPECT_EQ(copy.GetRows(), 5);
    CStringArray copied;
    ASSERT_TRUE(copy.GetAccounts(&copied));
    ASSERT_EQ(copied.GetSize(), 1);
    EXPECT_EQ(copied[0], "1234567");

    CMatchReportBarData fresh;
    ASSERT_TRUE(LoadModeXml(fresh, "<Mode />"));
    EXPECT_EQ(fresh.GetRows(), CMatchReportBarData::MIN_ROWS);
    fresh.GetDisType(&types);
    ASSERT_EQ(types.GetSize(), 2) << "both types until set";
}

}
