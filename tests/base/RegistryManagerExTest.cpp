/*
 * Checks that CRegistryManagerEx stores profile values under Software, company, program and
 * section, and that EnumSectionValues reads such a section back. Every test points the program's
 * home at a fresh temporary folder, writes through a manager opened with KEY_WRITE and then reads
 * through a second one opened with KEY_READ. SetRegistryKey comes first on both, with the same two
 * names, since they decide which branch is used.
 */
#include "base/EnumSectionValues.h"
#include "base/RegistryManagerEx.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class RegistryManagerExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable changes before the reset, here and in TearDown, so that paths worked out
        // after the reset see the current value.
        setenv("ZUL_HOME", m_folder.Path().c_str(), 1);
        ZulResetAppPaths();
        HKEY hSoftware = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_CURRENT_USER, "Software", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_ALL_ACCESS, nullptr, &hSoftware, nullptr));
        RegCloseKey(hSoftware);
    }
    void TearDown() override
    {
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
    }

    // A new fixture object is built for each test, so each one gets a folder of its own.
    zultest::CTempFolder m_folder;
};

} // namespace

TEST_F(RegistryManagerExTest, WritersMakeTheSectionAndReadersFindWhatTheyWrote)
{
    {
        CRegistryManagerEx writer(HKEY_CURRENT_USER, KEY_WRITE);
        writer.SetRegistryKey("Mega Securities", "zulKOR");
        // The section does not exist yet; the writing manager creates it, and the caller has to
        // close the returned handle.
        HKEY hSection = writer.GetSectionKey("HelpPath");
        ASSERT_NE(hSection, nullptr);
        RegCloseKey(hSection);
        ASSERT_TRUE(writer.WriteProfileString("HelpPath", "A", "1"));
    }
    CRegistryManagerEx reader(HKEY_CURRENT_USER, KEY_READ);
    reader.SetRegistryKey("Mega Securities", "zulKOR");
    EXPECT_EQ(reader.GetProfileString("HelpPath", "A", ""), "1");
    HKEY hKey = nullptr;
    EXPECT_EQ(ERROR_SUCCESS,
        RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Mega Securities\\zulKOR\\HelpPath", 0, KEY_READ, &hKey));
    RegCloseKey(hKey);
}

TEST_F(RegistryManagerExTest, EnumSectionValuesReadsASectionIntoAMap)
{
    {
        CRegistryManagerEx writer(HKEY_CURRENT_USER, KEY_WRITE);
        writer.SetRegistryKey("Mega Securities", "zulKOR");
        ASSERT_TRUE(writer.WriteProfileString("HelpPath", "A", "1"));
        ASSERT_TRUE(writer.WriteProfileString("HelpPath", "B", "x"));
    }
    CRegistryManagerEx reader(HKEY_CURRENT_USER, KEY_READ);
    reader.SetRegistryKey("Mega Securities", "zulKOR");
    CMapStringToString map;
    EXPECT_EQ(EnumSectionValues(&reader, "HelpPath", &map), 2);
    EXPECT_EQ(map.GetCount(), 2);
    CString strValue;
    EXPECT_TRUE(map.Lookup("A", strValue));
    EXPECT_EQ(strValue, "1");
    EXPECT_TRUE(map.Lookup("B", strValue));
    EXPECT_EQ(strValue, "x");
    // Without a map the values are only counted, and the count is the same.
    EXPECT_EQ(EnumSectionValues(&reader, "HelpPath", nullptr), 2);

    CMapStringToString untouched;
    untouched.SetAt("kept", "1");
    // A missing section may give 0 or a negative result, so callers should test for a positive
    // count; the entries already in the map stay.
    EXPECT_LE(EnumSectionValues(&reader, "Missing", &untouched), 0);
    EXPECT_EQ(untouched.GetCount(), 1);
}
