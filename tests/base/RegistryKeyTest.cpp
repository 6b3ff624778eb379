/*
 * Checks CRegistryKey, which opens or creates a key in its constructor and reports through IsOpen
 * and GetLastError whether that worked. The tests cover a key that could not be opened, the
 * disposition reported on creation, values and enumeration, and both kinds of delete. Keys outlive
 * the objects that made them, so several tests create keys in an inner block, let the handles
 * close there and then work on the tree through a new object.
 */
#include "base/RegistryKey.h"
#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// The suite's keys live in the registry of its program folder.
class RegistryKeyTest : public zultest::CProgramFolderTest {
protected:
    // Asks the registry directly, so the answer does not depend on the class under test.
    static BOOL Exists(LPCTSTR lpszPath)
    {
        HKEY hKey = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, lpszPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return FALSE;
        RegCloseKey(hKey);
        return TRUE;
    }
};

} // namespace

TEST_F(RegistryKeyTest, AMissingKeyStaysClosedAndEveryCallFails)
{
    // 99 is neither of the two disposition codes, so finding it unchanged proves that a failed
    // open does not write the output.
    DWORD dwDisposition = 99;
    CRegistryKey key(HKEY_CURRENT_USER, "Software\\Missing", KEY_ALL_ACCESS, FALSE, REG_OPTION_NON_VOLATILE, nullptr,
        &dwDisposition);
    EXPECT_FALSE(key.IsOpen());
    EXPECT_EQ(key.GetHandle(), nullptr);
    EXPECT_NE(key.GetLastError(), ERROR_SUCCESS);
    EXPECT_EQ(dwDisposition, 99u);
    DWORD cb = 4;
    BYTE data[4] = {};
    EXPECT_FALSE(key.QueryValue("A", data, &cb));
    EXPECT_FALSE(key.SetValue("A", data, 4, REG_DWORD));
    // A closed key reports -1 values but 0 subkeys, so a subkey count of 0 alone does not tell a
    // closed key from one without children.
    EXPECT_EQ(key.GetValueCount(), -1);
    EXPECT_EQ(key.GetSubKeyCount(), 0u);
    EXPECT_FALSE(key.DeleteKey(TRUE));
}

TEST_F(RegistryKeyTest, CreateTellsANewKeyFromAnExistingOne)
{
    // The order of the rows matters: the first creates the key, the second asks to create it and
    // finds it, the third only opens what the first left.
    struct Case {
        BOOL bCreate;
        DWORD dwDisposition;
    } cases[] = {{TRUE, REG_CREATED_NEW_KEY}, {TRUE, REG_OPENED_EXISTING_KEY}, {FALSE, REG_OPENED_EXISTING_KEY}};
    for (const Case& c : cases) {
        DWORD dwDisposition = 0;
        CRegistryKey key(HKEY_CURRENT_USER, "Software\\Copy\\Source", KEY_ALL_ACCESS, c.bCreate,
            REG_OPTION_NON_VOLATILE, nullptr, &dwDisposition);
        EXPECT_TRUE(key.IsOpen());
        EXPECT_EQ(dwDisposition, c.dwDisposition);
    }
}

// The installation copies a tree value by value and then deletes the source.
TEST_F(RegistryKeyTest, ValuesRoundTripAndARecursiveDeleteTakesTheWholeTree)
{
    {
        // One call makes the intermediate keys A and B as well.
        CRegistryKey deep(HKEY_CURRENT_USER, "Software\\Tree\\A\\B\\C", KEY_ALL_ACCESS, TRUE);
        ASSERT_TRUE(deep.IsOpen());
        CRegistryKey side(HKEY_CURRENT_USER, "Software\\Tree\\D", KEY_ALL_ACCESS, TRUE);
        ASSERT_TRUE(side.IsOpen());
    }
    CRegistryKey tree(HKEY_CURRENT_USER, "Software\\Tree");
    ASSERT_TRUE(tree.IsOpen());
    const char szText[] = "Mus.cfg";
    DWORD dwNumber = 38970;
    // sizeof counts the terminating NUL, so 8 bytes are stored for the 7 characters.
    ASSERT_TRUE(tree.SetValue("Name", reinterpret_cast<const BYTE*>(szText), sizeof szText, REG_SZ));
    ASSERT_TRUE(tree.SetValue("Number", reinterpret_cast<const BYTE*>(&dwNumber), sizeof dwNumber, REG_DWORD));
    EXPECT_EQ(tree.GetValueCount(), 2);
    // Only the direct children A and D count, not B and C below A.
    EXPECT_EQ(tree.GetSubKeyCount(), 2u);

    char szRead[32] = {};
    DWORD cbRead = sizeof szRead;
    DWORD dwType = 0;
    ASSERT_TRUE(tree.QueryValue("Name", reinterpret_cast<BYTE*>(szRead), &cbRead, &dwType));
    EXPECT_STREQ(szRead, szText);
    EXPECT_EQ(dwType, static_cast<DWORD>(REG_SZ));

    char szName[64];
    DWORD cchName = sizeof szName;
    DWORD dwValue = 0;
    DWORD cbValue = sizeof dwValue;
    ASSERT_TRUE(tree.EnumValue(1, szName, &cchName, &dwType, reinterpret_cast<BYTE*>(&dwValue), &cbValue));
    EXPECT_STREQ(szName, "Number");
    EXPECT_EQ(dwValue, 38970u);
    // The call before replaced the capacity with the length of the name it returned, 6 for
    // "Number", so the capacity is set again before each enumeration.
    cchName = sizeof szName;
    EXPECT_TRUE(tree.EnumKey(0, szName, &cchName));
    cchName = sizeof szName;
    // With two subkeys the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(tree.EnumKey(2, szName, &cchName));
    EXPECT_EQ(tree.GetLastError(), ERROR_NO_MORE_ITEMS);

    EXPECT_TRUE(tree.DeleteKey(TRUE));
    // A successful delete also closes the object's own handle.
    EXPECT_FALSE(tree.IsOpen());
    EXPECT_FALSE(Exists("Software\\Tree"));
    EXPECT_TRUE(Exists("Software"));
}

TEST_F(RegistryKeyTest, ANonRecursiveDeleteLeavesAKeyWithSubKeys)
{
    {
        CRegistryKey child(HKEY_CURRENT_USER, "Software\\Kept\\Child", KEY_ALL_ACCESS, TRUE);
    }
    CRegistryKey kept(HKEY_CURRENT_USER, "Software\\Kept");
    EXPECT_FALSE(kept.DeleteKey(FALSE));
    // After the refused delete the object still holds its open key and can be used further.
    EXPECT_TRUE(kept.IsOpen());
    EXPECT_TRUE(Exists("Software\\Kept\\Child"));
}
