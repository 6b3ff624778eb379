/*
 * Writes registry values through one manager object and reads them back through another, so what
 * is compared has passed through the store and not through a member. The fixture points ZUL_HOME
 * at a temporary folder, giving each test an empty registry of its own. A manager must be given
 * its company and program names through SetRegistryKey before it can reach a key.
 */
#include "platform/kernel/AppPaths.h"
#include "platform/kit.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class XTRegistryManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable comes first: the reset makes the paths be worked out anew, and they must
        // then find the temporary folder.
        setenv("ZUL_HOME", m_folder.Path().c_str(), 1);
        ZulResetAppPaths();
    }
    void TearDown() override
    {
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
    }

    zultest::CTempFolder m_folder;
};

} // namespace

TEST_F(XTRegistryManagerTest, ReadsBackWhatItWroteUnderSoftwareKeyAndProfile)
{
    CXTRegistryManager writer(HKEY_CURRENT_USER);
    writer.SetRegistryKey("Mega Securities", "zulKOR");
    // Highest and lowest bit set, so a value cut short or clamped to a signed range would not come
    // back equal.
    DWORD dwFlags = 0x80000001;
    ASSERT_TRUE(writer.WriteProfileString("Settings", "Skin", "藍色"));
    ASSERT_TRUE(writer.WriteProfileInt("Settings", "Rows", -3));
    ASSERT_TRUE(writer.WriteProfileDword("Settings", "Flags", &dwFlags));

    CXTRegistryManager reader(HKEY_CURRENT_USER);
    reader.SetRegistryKey("Mega Securities", "zulKOR");
    EXPECT_EQ(reader.GetProfileString("Settings", "Skin", "x"), "藍色");
    // GetProfileInt returns an unsigned value; the cast brings back the sign of -3.
    EXPECT_EQ(static_cast<int>(reader.GetProfileInt("Settings", "Rows", 0)), -3);
    DWORD dwRead = 0;
    EXPECT_TRUE(reader.GetProfileDword("Settings", "Flags", &dwRead));
    EXPECT_EQ(dwRead, 0x80000001u);

    // Missing values: defaults, and FALSE with the DWORD untouched.
    dwRead = 7;
    EXPECT_FALSE(reader.GetProfileDword("Settings", "Nothing", &dwRead));
    EXPECT_FALSE(reader.GetProfileDword("Nowhere", "Flags", &dwRead));
    EXPECT_EQ(dwRead, 7u);
    EXPECT_EQ(reader.GetProfileString("Nowhere", "Skin", "預設"), "預設");
    // Skin exists but is a string, so the integer read falls back to its default.
    EXPECT_EQ(reader.GetProfileInt("Settings", "Skin", 9), 9u);

    CMap<CString, LPCTSTR, DWORD, DWORD&> types(10);
    CStringArray names;
    EXPECT_EQ(reader.EnumValues("Settings", &types, &names), 3);
    EXPECT_EQ(names.GetSize(), 3);
    DWORD dwType = 0;
    EXPECT_TRUE(types.Lookup("Skin", dwType));
    EXPECT_EQ(dwType, static_cast<DWORD>(REG_SZ));
    EXPECT_TRUE(types.Lookup("Flags", dwType));
    EXPECT_EQ(dwType, static_cast<DWORD>(REG_DWORD));
    EXPECT_LE(reader.EnumValues("Nowhere", &types, &names), 0);

    HKEY hKey = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
        RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Mega Securities\\zulKOR\\Settings", 0, KEY_READ, &hKey));
    RegCloseKey(hKey);
}

TEST_F(XTRegistryManagerTest, ReadsMakeNoKeysAndUnknownNamesReachNothing)
{
    CXTRegistryManager reader(HKEY_CURRENT_USER);
    reader.SetRegistryKey("Mega Securities", "zulKOR");
    EXPECT_EQ(reader.GetProfileString("Quiet", "Skin", "d"), "d");
    HKEY hKey = nullptr;
    // Even the company key must be absent: reading a missing section may not create the path
    // leading to it.
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Mega Securities", 0, KEY_READ, &hKey));

    // No application object names the keys here.
    CXTRegistryManager nameless(HKEY_CURRENT_USER);
    EXPECT_FALSE(nameless.WriteProfileString("Settings", "Skin", "x"));
    EXPECT_EQ(nameless.GetAppRegistryKey(), nullptr);
}
