/*
 * Runs CFrameKeyMigration on a small registry tree below HKEY_CURRENT_USER and reads back what
 * reached the new path and what stayed at the old one. The helpers open the key, handle one value
 * and close the key again, so a test can mix writing and reading freely around Run. TearDown
 * deletes the whole branch, which keeps one test's keys out of the next.
 */
#include "frame/FrameKeyMigration.h"

#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Both paths end in a backslash and the digit 0, that is, in a subkey named 0 and not in a null
// character.
const char kOld[] = "Software\\Zul\\Terminal\\MU\\0";
const char kNew[] = "Software\\Zul\\Terminal\\zulKOR\\0";

class FrameKeyMigrationTest : public zultest::CProgramFolderTest {
protected:
    void TearDown() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, "Software\\Zul");
    }
    static void Put(const CString& strPath, LPCTSTR lpszName, DWORD dwType, const void* pData, DWORD cbData)
    {
        HKEY hKey = NULL;
        // RegCreateKeyEx also makes the missing keys on the way, so "BarState\\Bar0" needs no call
        // for its parent.
        ASSERT_EQ(::RegCreateKeyEx(HKEY_CURRENT_USER, strPath, 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL),
            ERROR_SUCCESS);
        ASSERT_EQ(::RegSetValueEx(hKey, lpszName, 0, dwType, static_cast<const BYTE*>(pData), cbData), ERROR_SUCCESS);
        ::RegCloseKey(hKey);
    }
    static void PutText(const CString& strPath, LPCTSTR lpszName, LPCTSTR lpszText)
    {
        // The size of a REG_SZ value includes the terminating null: "main" is stored as 5 bytes.
        Put(strPath, lpszName, REG_SZ, lpszText, static_cast<DWORD>(strlen(lpszText) + 1));
    }
    static void PutNumber(const CString& strPath, LPCTSTR lpszName, DWORD dwValue)
    {
        Put(strPath, lpszName, REG_DWORD, &dwValue, sizeof(dwValue));
    }
    static BOOL Exists(const CString& strPath)
    {
        HKEY hKey = NULL;
        if (::RegOpenKeyEx(HKEY_CURRENT_USER, strPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return FALSE;
        ::RegCloseKey(hKey);
        return TRUE;
    }
    // The two marker texts tell a missing key from a missing value in a failed comparison.
    static CString Text(const CString& strPath, LPCTSTR lpszName)
    {
        // A text that does not fit into the 64 bytes makes the query fail and is reported as "<no
        // value>".
        char szText[64] = {};
        DWORD cbData = sizeof(szText);
        HKEY hKey = NULL;
        if (::RegOpenKeyEx(HKEY_CURRENT_USER, strPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return "<no key>";
        LSTATUS status = ::RegQueryValueEx(hKey, lpszName, NULL, NULL, reinterpret_cast<BYTE*>(szText), &cbData);
        ::RegCloseKey(hKey);
        return status == ERROR_SUCCESS ? CString(szText) : CString("<no value>");
    }
};

// Texts and numbers move below the new path, "Setting" subkeys stay behind,
// and the old tree goes.
TEST_F(FrameKeyMigrationTest, MovesTheTreeButItsSettingSubkeysAndDeletesIt)
{
    PutText(kOld, "Name", "main");
    PutNumber(CString(kOld) + "\\BarState", "Count", 3);
    PutText(CString(kOld) + "\\BarState\\Bar0", "Title", "quotes");
    PutText(CString(kOld) + "\\Setting", "ColorSet", "2");

    EXPECT_TRUE(CFrameKeyMigration::Run(HKEY_CURRENT_USER, kOld, kNew));
    EXPECT_EQ(Text(kNew, "Name"), "main");
    EXPECT_EQ(Text(CString(kNew) + "\\BarState\\Bar0", "Title"), "quotes");
    HKEY hKey = NULL;
    // The number is queried directly because Text ignores the type, and here the type has to
    // survive the move as well.
    ASSERT_EQ(::RegOpenKeyEx(HKEY_CURRENT_USER, CString(kNew) + "\\BarState", 0, KEY_READ, &hKey), ERROR_SUCCESS);
    DWORD dwCount = 0;
    DWORD cbData = sizeof(dwCount);
    DWORD dwType = 0;
    EXPECT_EQ(::RegQueryValueEx(hKey, "Count", NULL, &dwType, reinterpret_cast<BYTE*>(&dwCount), &cbData),
        ERROR_SUCCESS);
    ::RegCloseKey(hKey);
    EXPECT_EQ(dwType, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(dwCount, 3u);
    EXPECT_FALSE(Exists(CString(kNew) + "\\Setting"));
    EXPECT_FALSE(Exists(kOld));

    // Nothing is left to move at the next start.
    EXPECT_FALSE(CFrameKeyMigration::Run(HKEY_CURRENT_USER, kOld, kNew));
}

// A value that cannot be moved keeps the whole old tree for another try;
// what could be moved has arrived all the same.
TEST_F(FrameKeyMigrationTest, KeepsTheOldTreeWhenAValueDidNotArrive)
{
    // A binary value is the kind that Run does not move; the text beside it arrives all the same.
    const BYTE layout[] = {1, 2, 3};
    PutText(kOld, "Name", "main");
    Put(CString(kOld) + "\\BarState", "Layout", REG_BINARY, layout, sizeof(layout));

    EXPECT_FALSE(CFrameKeyMigration::Run(HKEY_CURRENT_USER, kOld, kNew));
    EXPECT_EQ(Text(kNew, "Name"), "main");
    // The false result goes with an untouched old tree: "Name" is now at both paths, and a later
    // run can start from the complete source.
    EXPECT_TRUE(Exists(CString(kOld) + "\\BarState"));
    EXPECT_EQ(Text(kOld, "Name"), "main");
}

} // namespace
