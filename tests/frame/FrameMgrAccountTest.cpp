/*
 * Checks how the frame manager copies user folders and window settings between their shared place
 * and the account's, TRUE towards the account and FALSE back. The account comes from the user ID
 * of the global g_pStockMgr, which the fixture points at its own hub; until a test sets an ID
 * there is no user. Folders are checked as files on disk and settings as registry values.
 */
#include "base/AppPaths.h"
#include "frame/FrameMgr.h"

#include "base/AppRegConfig.h"
#include "frame/MainFrame.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/Registry.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/FrameMgrDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const CString& strPath)
{
    // A file that cannot be opened reads as an empty text, so a comparison with a non-empty text
    // also proves that the file exists.
    std::ifstream in(ZulNativePath(strPath));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const CString& strPath, const std::string& strText)
{
    fs::path path = ZulNativePath(strPath);
    fs::create_directories(path.parent_path());
    std::ofstream(path) << strText;
}

// "<no key>" means that the whole settings key is gone, which is how a test sees that settings
// were moved and not copied.
CString ReadValue(const CString& strKey, LPCTSTR lpszName)
{
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, strKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return "<no key>";
    char szValue[64] = {};
    DWORD cb = sizeof szValue;
    DWORD dwType = 0;
    LSTATUS status = ::RegQueryValueEx(hKey, lpszName, NULL, &dwType, reinterpret_cast<BYTE*>(szValue), &cb);
    ::RegCloseKey(hKey);
    return status == ERROR_SUCCESS ? CString(szValue) : CString("<no value>");
}

void WriteValue(const CString& strKey, LPCTSTR lpszName, LPCTSTR lpszValue)
{
    HKEY hKey = NULL;
    ASSERT_EQ(::RegCreateKeyEx(HKEY_CURRENT_USER, strKey, 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL), ERROR_SUCCESS);
    ::RegSetValueEx(hKey, lpszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
        static_cast<DWORD>(strlen(lpszValue) + 1));
    ::RegCloseKey(hKey);
}

class FrameMgrAccountTest : public CFrameMgrDesktop {
protected:
    void SetUp() override
    {
        // The base must run first, since the hub is replaced only after the manager has dealt with
        // its own.
        CFrameMgrDesktop::SetUp();
        // The manager deletes the hub it started with: this one is the test's.
        g_pStockMgr = &m_hub;
    }
    void TearDown() override
    {
        // The hub is a member of the fixture, so the global pointer has to be cleared before the
        // fixture goes.
        g_pStockMgr = NULL;
        // Counting down keeps the remaining indexes valid if a destroyed window leaves the list:
        // with two windows it takes 1, then 0.
        for (int i = m_pMgr->GetMainFrameCount(); i-- > 0;)
            m_pMgr->GetMainFrameAt(i)->DestroyWindow();
        CFrameMgrDesktop::TearDown();
    }
    CStockMgr m_hub;
};

TEST_F(FrameMgrAccountTest, UserFoldersAndTheNamedDataFilesGoToTheAccountAndBack)
{
    CString strShared = GetAppPaths()->GetUserRoot();
    WriteText(strShared + "\\Page\\a.mup", "page");
    WriteText(strShared + "\\Favorite\\sub\\f.xml", "favourite");
    WriteText(strShared + "\\Data\\SysParam.xml", "shared");
    WriteText(strShared + "\\Data\\Other.xml", "other");

    // Without a user there is no account to copy to.
    auto entries = [&] {
        // Counts the direct entries of the shared root, where an account folder would show up as
        // one more.
        return std::distance(fs::directory_iterator(ZulNativePath(strShared)), fs::directory_iterator());
    };
    auto nBefore = entries();
    m_pMgr->CopyUserFolders(TRUE);
    EXPECT_EQ(entries(), nBefore);

    m_hub.SetUserID("A01");
    CString strAccount = strShared + "\\A01";
    m_pMgr->CopyUserFolders(TRUE);
    EXPECT_EQ(ReadText(strAccount + "\\Page\\a.mup"), "page");
    EXPECT_EQ(ReadText(strAccount + "\\Favorite\\sub\\f.xml"), "favourite");
    EXPECT_EQ(ReadText(strAccount + "\\Data\\SysParam.xml"), "shared");
    // Page and Favorite are copied with what they contain, but from Data just certain files go
    // along: SysParam.xml does, Other.xml does not.
    EXPECT_FALSE(fs::exists(ZulNativePath(strAccount + "\\Data\\Other.xml")));

    // The account's copy gets another text, so the copy back can be told from the shared file that
    // was there before. It also shows that an existing file is overwritten.
    WriteText(strAccount + "\\Data\\SysParam.xml", "account");
    m_pMgr->CopyUserFolders(FALSE);
    EXPECT_EQ(ReadText(strShared + "\\Data\\SysParam.xml"), "account");
}

TEST_F(FrameMgrAccountTest, WindowSettingsMoveToTheAccountOnceAndAreCopiedBack)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    CString strWindow = m_pMgr->GetMainFrameAt(0)->GetConfig()->GetKeyPath();
    CString strShared = strWindow + "\\Setting";
    // The account's settings lie beside the shared ones under the same window key, with the user
    // ID in front of the name.
    CString strAccount = strWindow + "\\A01-Setting";
    WriteValue(strShared, "Theme", "dark");

    // Without a user the shared settings stay where they are.
    m_pMgr->CopyFrameSettings(TRUE);
    EXPECT_EQ(ReadValue(strShared, "Theme"), "dark");

    m_hub.SetUserID("A01");
    m_pMgr->CopyFrameSettings(TRUE);
    EXPECT_EQ(ReadValue(strAccount, "Theme"), "dark");
    // The shared key is gone after the first copy, so this direction is a move.
    EXPECT_EQ(ReadValue(strShared, "Theme"), "<no key>");

    // An account that has settings keeps them.
    WriteValue(strShared, "Theme", "light");
    m_pMgr->CopyFrameSettings(TRUE);
    EXPECT_EQ(ReadValue(strAccount, "Theme"), "dark");
    EXPECT_EQ(ReadValue(strShared, "Theme"), "light");

    ::RegDeleteTree(HKEY_CURRENT_USER, strShared);
    // With the shared key deleted, "dark" can come only from the account, whose own value must
    // still be there afterwards.
    m_pMgr->CopyFrameSettings(FALSE);
    EXPECT_EQ(ReadValue(strShared, "Theme"), "dark");
    EXPECT_EQ(ReadValue(strAccount, "Theme"), "dark");
}

} // namespace
