/*
 * Runs CRegTreeCopy on small trees in the current-user registry and checks what reached the
 * destination and what is left of the source. Each test seeds keys through the fixture's writers,
 * runs Copy and reads both sides back through the Win32 calls, not through the class under test.
 * Copy(TRUE) also asks for the source to be deleted, Copy(FALSE) keeps it. The tests use
 * differently numbered key names, so none depends on what another one left.
 */
#include "base/RegTreeCopy.h"

#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class RegTreeCopyTest : public CHeadlessDesktop {
protected:
    // The length passed is strlen, so the value is stored without a terminating NUL and a reader
    // has to supply one, as GetString does. A failing ASSERT in here leaves only this helper; the
    // test itself goes on.
    void SetString(LPCTSTR lpszKey, LPCTSTR lpszName, LPCTSTR lpszValue)
    {
        HKEY hKey = NULL;
        ASSERT_EQ(::RegCreateKey(HKEY_CURRENT_USER, lpszKey, &hKey), ERROR_SUCCESS);
        ::RegSetValueEx(hKey, lpszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
            static_cast<DWORD>(strlen(lpszValue)));
        ::RegCloseKey(hKey);
    }
    void SetDword(LPCTSTR lpszKey, LPCTSTR lpszName, DWORD dwValue)
    {
        HKEY hKey = NULL;
        ASSERT_EQ(::RegCreateKey(HKEY_CURRENT_USER, lpszKey, &hKey), ERROR_SUCCESS);
        ::RegSetValueEx(hKey, lpszName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof(dwValue));
        ::RegCloseKey(hKey);
    }
    // The two marker texts let a test tell a key that is absent from a key that merely lacks the
    // value.
    CString GetString(LPCTSTR lpszKey, LPCTSTR lpszName)
    {
        HKEY hKey = NULL;
        if (::RegOpenKeyEx(HKEY_CURRENT_USER, lpszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return "<no key>";
        char szValue[256] = {};
        // One byte of the zeroed buffer is held back, so the text stays terminated even when the
        // stored value has no NUL.
        DWORD cbValue = sizeof(szValue) - 1;
        DWORD dwType = 0;
        LSTATUS nResult =
            ::RegQueryValueEx(hKey, lpszName, NULL, &dwType, reinterpret_cast<BYTE*>(szValue), &cbValue);
        ::RegCloseKey(hKey);
        return nResult == ERROR_SUCCESS ? CString(szValue) : CString("<no value>");
    }
    BOOL KeyExists(LPCTSTR lpszKey)
    {
        HKEY hKey = NULL;
        if (::RegOpenKeyEx(HKEY_CURRENT_USER, lpszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return FALSE;
        ::RegCloseKey(hKey);
        return TRUE;
    }
};

}

TEST_F(RegTreeCopyTest, LeafValuesLandSideBySideAndTheSourceGoes)
{
    // Settings has a subkey and Deep has none, so Lang and Count check the two sides of the rule
    // that only keys without subkeys give their values.
    SetString("Software\\Src1\\Settings", "Lang", "TW");
    SetDword("Software\\Src1\\Settings\\Deep", "Count", 7);
    SetString("Software\\Src1\\Other", "Server", "sim:");
    SetString("Software\\Src1\\Skip", "Secret", "x");
    SetString("Software\\Src1", "Top", "not copied");

    // The excluded name is written in lower case while the key is Skip, so the match has to ignore
    // case.
    CRegTreeCopy copy(HKEY_CURRENT_USER, "Software\\Src1", HKEY_CURRENT_USER, "Software\\Dst1", "skip");
    ASSERT_TRUE(copy.Copy(TRUE));
    EXPECT_EQ(GetString("Software\\Dst1", "Server"), "sim:");
    // Lang belongs to Settings, which is no leaf because of Deep; Top belongs to the root of the
    // copy, which has subkeys too.
    EXPECT_EQ(GetString("Software\\Dst1", "Lang"), "<no value>");
    EXPECT_EQ(GetString("Software\\Dst1", "Top"), "<no value>");
    EXPECT_EQ(GetString("Software\\Dst1", "Secret"), "<no value>");
    HKEY hKey = NULL;
    ASSERT_EQ(::RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Dst1", 0, KEY_READ, &hKey), ERROR_SUCCESS);
    DWORD dwValue = 0, cbValue = sizeof(dwValue), dwType = 0;
    EXPECT_EQ(::RegQueryValueEx(hKey, "Count", NULL, &dwType, reinterpret_cast<BYTE*>(&dwValue), &cbValue),
        ERROR_SUCCESS);
    ::RegCloseKey(hKey);
    EXPECT_EQ(dwType, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(dwValue, 7u);
    // The deletion takes the whole source, including the values that were not copied, but stops
    // below the parent key.
    EXPECT_FALSE(KeyExists("Software\\Src1"));
    EXPECT_TRUE(KeyExists("Software"));
}

TEST_F(RegTreeCopyTest, AnOccupiedDestinationTakesNothing)
{
    SetString("Software\\Src2", "Lang", "TW");
    SetString("Software\\Dst2", "Lang", "CN");
    CRegTreeCopy copy(HKEY_CURRENT_USER, "Software\\Src2", HKEY_CURRENT_USER, "Software\\Dst2");
    // Finding the destination already there counts as success, yet nothing is copied and the
    // source stays although TRUE was passed.
    EXPECT_TRUE(copy.Copy(TRUE));
    EXPECT_EQ(GetString("Software\\Dst2", "Lang"), "CN");
    EXPECT_EQ(GetString("Software\\Src2", "Lang"), "TW");

    // A source holding only values is copied value by value.
    CRegTreeCopy plain(HKEY_CURRENT_USER, "Software\\Src2", HKEY_CURRENT_USER, "Software\\New2");
    EXPECT_TRUE(plain.Copy(FALSE));
    EXPECT_EQ(GetString("Software\\New2", "Lang"), "TW");
    EXPECT_TRUE(KeyExists("Software\\Src2"));

    CRegTreeCopy missing(HKEY_CURRENT_USER, "", HKEY_CURRENT_USER, "Software\\New2");
    EXPECT_FALSE(missing.Copy(FALSE));
}

namespace {

// A destination that refuses texts.
class CRefusingCopy : public CRegTreeCopy {
public:
    using CRegTreeCopy::CRegTreeCopy;
    // Only texts are refused; numbers still take the inherited route.
    BOOL WriteString(LPCTSTR, LPCTSTR) override { return FALSE; }
};

}

TEST_F(RegTreeCopyTest, TheSourceStaysWhenAValueDidNotArrive)
{
    SetString("Software\\Src3\\A", "Lang", "TW");
    SetDword("Software\\Src3\\B", "Count", 3);
    CRefusingCopy copy(HKEY_CURRENT_USER, "Software\\Src3", HKEY_CURRENT_USER, "Software\\Dst3");
    // A's text fails while B holds just a number. One value that did not arrive is enough to keep
    // the whole source, B included.
    EXPECT_FALSE(copy.Copy(TRUE));
    EXPECT_EQ(GetString("Software\\Src3\\A", "Lang"), "TW");
    EXPECT_TRUE(KeyExists("Software\\Src3\\B"));
}
