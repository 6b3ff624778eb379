/*
 * Runs one set of writes and reads against a profile store twice, once kept in the registry and
 * once in an ini file, and then checks the form each leaves behind. The fixture points ZUL_HOME at
 * a temporary folder, so the entries land there. RoundTrip ends by removing the section it wrote,
 * which lets the ini test compare the whole file afterwards.
 */
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/ProfileStore.h"
#include "platform/kernel/Registry.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

class ProfileStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The variable is set before the reset, so that paths worked out afterwards come from the
        // temporary folder.
        setenv("ZUL_HOME", m_folder.File("home").c_str(), 1);
        ZulResetAppPaths();
    }
    void TearDown() override
    {
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
    }

    zultest::CTempFolder m_folder;
};

// Writes and reads back each kind of entry; the same expectations hold in both stores.
void RoundTrip(CProfileStore& store)
{
    EXPECT_TRUE(store.WriteProfileString("Window", "Title", "報價"));
    EXPECT_TRUE(store.WriteProfileInt("Window", "Left", -20));
    BYTE bytes[] = {0x00, 0x5c, 0xff, 0x10};
    EXPECT_TRUE(store.WriteProfileBinary("Window", "Placement", bytes, sizeof(bytes)));

    EXPECT_EQ("報價", store.GetProfileString("window", "TITLE"));
    // -20 comes back as its unsigned bit pattern, 4294967276, and not as the default 7.
    EXPECT_EQ(static_cast<UINT>(-20), store.GetProfileInt("Window", "Left", 7));
    LPBYTE data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(store.GetProfileBinary("Window", "Placement", &data, &size));
    // The store hands over an array that the caller must free with delete[].
    std::unique_ptr<BYTE[]> owned(data);
    ASSERT_EQ(sizeof(bytes), size);
    EXPECT_EQ(0, std::memcmp(bytes, data, size));

    // Longer than a first read takes.
    const std::string longText(700, 'x');
    const std::string longBytes(600, '\x5c');
    EXPECT_TRUE(store.WriteProfileString("Window", "Long", longText.c_str()));
    EXPECT_TRUE(store.WriteProfileBinary("Window", "LongBlob", reinterpret_cast<LPBYTE>(const_cast<char*>(longBytes.data())),
                                         static_cast<UINT>(longBytes.size())));
    EXPECT_EQ(longText.c_str(), store.GetProfileString("Window", "Long"));
    ASSERT_TRUE(store.GetProfileBinary("Window", "LongBlob", &data, &size));
    owned.reset(data);
    EXPECT_EQ(longBytes, std::string(reinterpret_cast<const char*>(data), size));

    EXPECT_EQ("dflt", store.GetProfileString("Window", "Missing", "dflt"));
    EXPECT_EQ(7u, store.GetProfileInt("Nowhere", "Left", 7));
    EXPECT_FALSE(store.GetProfileBinary("Window", "Missing", &data, &size));
    // data still held the long blob's address, so null shows that the failed read cleared it;
    // owned still frees the blob.
    EXPECT_EQ(nullptr, data);

    EXPECT_TRUE(store.WriteProfileString("Window", "Title", nullptr));
    EXPECT_EQ("", store.GetProfileString("Window", "Title"));
    // A null entry name drops the section with all its entries, so Left falls back to the default.
    EXPECT_TRUE(store.WriteProfileString("Window", nullptr, nullptr));
    EXPECT_EQ(7u, store.GetProfileInt("Window", "Left", 7));
}

} // namespace

TEST_F(ProfileStoreTest, RegistryKeepsEntriesUnderCompanyAndApplication)
{
    CProfileStore store("zulKOR");
    store.SetRegistryKey("Mega Securities");
    RoundTrip(store);

    store.WriteProfileInt("Settings", "Count", 3);
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Mega Securities\\zulKOR\\Settings", 0,
                                          KEY_READ, &key));
    DWORD type = 0, value = 0, size = sizeof(value);
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueEx(key, "Count", nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);
    EXPECT_EQ(3u, value);

    // An entry of another type reads as missing.
    EXPECT_EQ("dflt", store.GetProfileString("Settings", "Count", "dflt"));
    RegCloseKey(key);
}

TEST_F(ProfileStoreTest, WithoutRegistryKeyUsesTheApplicationIni)
{
    CProfileStore store("zulKOR");
    RoundTrip(store);

    BYTE bytes[] = {0x12, 0xab};
    store.WriteProfileBinary("Data", "Raw", bytes, sizeof(bytes));
    store.WriteProfileInt("Data", "N", 5);
    std::ifstream in(m_folder.File("home/zulKOR.ini"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Each byte becomes two letters counted from A, low half first: 0x12 gives C (2) and B (1),
    // 0xab gives L (11) and K (10).
    EXPECT_EQ("[Data]\r\nRaw=CBLK\r\nN=5\r\n", text.str());
}
